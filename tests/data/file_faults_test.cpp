// The files of an installation under the faults a machine produces: a full disk, read-only
// directories, a directory, a FIFO or an endless device where a file should be. Each case runs
// in a child process under a time limit, so that a reader that blocks fails instead of hanging.
#include "data/install_paths.h"
#include "data/market_data.h"
#include "support/child_process.h"
#include "support/host_fixture.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace soramina {
namespace {

// Gives "<unreadable>" when the file cannot be opened, so a before and after comparison still has
// a value to compare.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Hidden and system entries are included, so a temporary file left behind by a failed write shows
// up as a difference.
QStringList Entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

std::string Text(const QString& text)
{
    return text.toStdString();
}

// spoil damages the fixture before the write, limits constrains the child that writes, and reason
// is the exact error text expected back.
struct WriteFault
{
    const char* name;
    std::function<void(HostFixture&)> spoil;
    ChildLimits limits;
    QString reason;
};

TEST(DriverWriteFaults, KeepTheOldFileAndSayWhyInJapanese)
{
    // The new driver line "/new/host/data/\r\n" is 17 bytes, so a limit of 4 cannot hold it, while
    // the limit of 64 in the next test can.
    ChildLimits fullDisk;
    fullDisk.fileSizeLimit = 4;
    ChildLimits obeying;
    obeying.obeyPermissions = true;
    // In every case the write must fail with its reason, keep the old driver bytes and add no
    // entry to the program directory.
    const WriteFault cases[] = {
        {"full disk (file size limit)", [](HostFixture&) {}, fullDisk,
            QStringLiteral("ファイルが大きすぎます。")},
        {"read-only program directory",
            [](HostFixture& h) {
                // Owner and group keep read and execute, but nobody may write, so no new file can
                // be created in the directory.
                QFile::setPermissions(h.programDir(),
                    QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                        | QFileDevice::ExeGroup);
            },
            obeying, QStringLiteral("アクセスする権限がありません。")},
        {"read-only driver",
            [](HostFixture& h) {
                // The file becomes read-only for everyone while its directory stays writable.
                QFile::setPermissions(h.programDir() + QStringLiteral("/driver"),
                    QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
            },
            obeying, QStringLiteral("アクセスする権限がありません。")},
        {"directory as driver",
            [](HostFixture& h) {
                // Replaces the driver file with a directory of the same name; the default limits
                // are enough here.
                QFile::remove(h.programDir() + QStringLiteral("/driver"));
                QDir(h.programDir()).mkdir(QStringLiteral("driver"));
            },
            {}, QStringLiteral("通常のファイルではありません。")},
    };
    for (const WriteFault& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each case keeps one case's damage out of the next.
        HostFixture host;
        host.writeDriver("/old/host/data/\r\n");
        c.spoil(host);
        // The snapshot is taken after spoiling, so the comparison checks only what the write
        // itself changed.
        const QByteArray before = ReadBytes(host.programDir() + QStringLiteral("/driver"));
        const QStringList entries = Entries(host.programDir());
        // The string the lambda returns becomes child.output: "written" on success, otherwise the
        // error text.
        const ChildResult child = RunInChild(
            [&] {
                QString error;
                if (WriteDriverFile(host.programDir(), QStringLiteral("/new/host/data/"), &error))
                    return std::string("written");
                return Text(error);
            },
            c.limits);
        // A child stopped by a signal has not finished, and this ends the test.
        ASSERT_TRUE(child.finished) << "signal " << child.signal;
        EXPECT_EQ(child.output, Text(c.reason));
        EXPECT_EQ(ReadBytes(host.programDir() + QStringLiteral("/driver")), before);
        EXPECT_EQ(Entries(host.programDir()), entries);
        // Gives the owner write access back on the program directory, which the read-only case
        // took away.
        QFile::setPermissions(host.programDir(),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

TEST(DriverWriteFaults, AWriteThatFitsIsOnDiskAndReadsBack)
{
    HostFixture host;
    host.writeDriver("/old/host/data/\r\n");
    ChildLimits roomForIt;
    roomForIt.fileSizeLimit = 64;
    const ChildResult child = RunInChild(
        [&] {
            QString error;
            return WriteDriverFile(host.programDir(), QStringLiteral("/new/host/data/"), &error)
                ? std::string("written")
                : Text(error);
        },
        roomForIt);
    ASSERT_TRUE(child.finished);
    EXPECT_EQ(child.output, "written");
    EXPECT_EQ(ReadDriverFile(host.programDir()).dataDir, QStringLiteral("/new/host/data/"));
    // Only the driver file remains, so a successful write leaves no temporary file behind.
    EXPECT_EQ(Entries(host.programDir()), QStringList {QStringLiteral("driver")});
}

// Where each reader looks, and what it reports in the child.
struct ReaderCase
{
    // name labels the case, path gives the file the test damages, and read runs the reader on the
    // fixture and returns its report.
    const char* name;
    QString (*path)(const HostFixture&);
    std::string (*read)(const HostFixture&);
    std::string expected; // the start of what the reader reports
};

// Any status other than Unreadable or Missing, Empty included, is reported as "read" followed by
// the directory.
std::string DriverReport(const HostFixture& h)
{
    const DriverRead read = ReadDriverFile(h.programDir());
    return read.status == DriverStatus::Unreadable ? "unreadable"
        : read.status == DriverStatus::Missing     ? "missing"
                                                   : "read " + Text(read.dataDir);
}

std::string HostTypeReport(const HostFixture& h)
{
    const HostTypeRead read = ReadHostType(h.dataDir());
    // Every status other than Ok collapses into "not read".
    return read.status == HostTypeStatus::Ok ? "read" : "not read";
}

std::string DatesReport(const HostFixture& h)
{
    // A fresh MarketData is used, and only the returned message is reported.
    MarketData market;
    return Text(LoadBarDates(h.dataDir(), market).message);
}

std::string PricesReport(const HostFixture& h)
{
    MarketData market;
    // This is the same code the price file path in kReaders uses, so the reader opens the damaged
    // file.
    market.indexCode = 1004;
    return Text(LoadBarPrices(h.dataDir(), market).message);
}

// dataDir() is joined directly to the file names, which relies on it ending in a separator.
const ReaderCase kReaders[] = {
    {"driver", [](const HostFixture& h) { return h.programDir() + QStringLiteral("/driver"); },
        DriverReport, "unreadable"},
    {"COMTYPE.TBL",
        [](const HostFixture& h) { return h.dataDir() + QStringLiteral("COMTYPE.TBL"); },
        HostTypeReport, "not read"},
    {"date file", [](const HostFixture& h) { return h.dataDir() + QStringLiteral("date.wek"); },
        DatesReport, Text(QStringLiteral("日付ファイルを読み込めません。\r\n通常のファイルではありません。"))},
    {"price file",
        [](const HostFixture& h) { return PriceFilePath(h.dataDir(), DataPeriod::Week, 1004); },
        PricesReport, Text(QStringLiteral("株価ファイルを読み込めません。\r\n通常のファイルではありません。"))},
};

TEST(ReaderFaults, WhatIsNotAFileIsToldAtOnce)
{
    for (const ReaderCase& reader : kReaders) {
        // Every reader is tried against every kind in kNotAFileKinds.
        for (const NotAFile kind : kNotAFileKinds) {
            SCOPED_TRACE(std::string(reader.name) + " as " + NameOf(kind));
            HostFixture host;
            host.writeInstallation();
            const QString path = reader.path(host);
            // The real file has to be removed first so that the other kind of entry can take its
            // path.
            ASSERT_TRUE(QFile::remove(path));
            ASSERT_TRUE(PlaceNotAFile(path, kind));
            ChildLimits quick;
            // Five seconds is ample for a reader that reports at once. A reader that blocks is
            // stopped, and child.finished is then false.
            quick.timeoutSeconds = 5;
            const ChildResult child = RunInChild([&] { return reader.read(host); }, quick);
            ASSERT_TRUE(child.finished) << "signal " << child.signal;
            // Only a prefix is compared, because only the start of each report is fixed.
            EXPECT_EQ(child.output.substr(0, reader.expected.size()), reader.expected)
                << child.output;
        }
    }
}

TEST(ReaderFaults, AFileThatCannotBeReadIsNotCalledMissing)
{
    ChildLimits obeying;
    obeying.obeyPermissions = true;
    for (const ReaderCase& reader : kReaders) {
        SCOPED_TRACE(reader.name);
        HostFixture host;
        host.writeInstallation();
        // Removing every permission leaves the file in place but unopenable, which must not be
        // reported as missing.
        ASSERT_TRUE(QFile::setPermissions(reader.path(host), QFileDevice::Permissions()));
        const ChildResult child = RunInChild([&] { return reader.read(host); }, obeying);
        ASSERT_TRUE(child.finished) << "signal " << child.signal;
        std::string expected = reader.expected;
        const std::string notRegular = Text(QStringLiteral("通常のファイルではありません。"));
        // For the date and price readers, the not-regular reason is swapped for the permission
        // reason. The driver and COMTYPE.TBL expectations contain no such text and stay
        // "unreadable" and "not read".
        if (const std::size_t at = expected.find(notRegular); at != std::string::npos)
            expected.replace(at, notRegular.size(), Text(QStringLiteral("アクセスする権限がありません。")));
        EXPECT_EQ(child.output.substr(0, expected.size()), expected) << child.output;
    }
}

} // namespace
} // namespace soramina
