/*
 * Checks reading and writing the driver file in the program directory, and reading COMTYPE.TBL
 * from the data directory, on files laid out by HostFixture. The driver's first field, plain or
 * quoted and decoded from the Japanese code page, gives the data directory. A write replaces the
 * file whole, keeps the existing name's case and leaves the old file untouched when it fails. The
 * host type is the first field rounded half to even into a 16-bit number. The start-up messages
 * share a closing reinstall request.
 */
#include "data/install_paths.h"

#include "support/host_fixture.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace soramina {
namespace {

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// bytes is written as the driver file; status and dataDir are what ReadDriverFile must return for
// those bytes.
struct DriverCase
{
    const char* name;
    QByteArray bytes;
    DriverStatus status;
    QString dataDir;
};

TEST(ReadDriverFile, TakesTheFirstField)
{
    // Only the first line counts: a blank first line reads as Empty even when a path follows on
    // the second line.
    const DriverCase cases[] = {
        {"one line", "/host/data/\r\n", DriverStatus::Ok, "/host/data/"},
        {"field stops at a comma", "/host/data/,x\r\n", DriverStatus::Ok, "/host/data/"},
        {"quoted", "\"/host/da,ta/\"\r\n", DriverStatus::Ok, "/host/da,ta/"},
        {"leading blanks dropped", "   /host/data/\r\nsecond\r\n", DriverStatus::Ok, "/host/data/"},
        {"no trailing separator kept as is", "/host/data", DriverStatus::Ok, "/host/data"},
        {"Japanese directory", "/\x83\x5c\x83\x89/\r\n", DriverStatus::Ok,
            QStringLiteral("/ソラ/")},
        {"empty file", "", DriverStatus::Empty, ""},
        {"blank first line", "\r\n/host/data/\r\n", DriverStatus::Empty, ""},
        {"blanks only", "   ", DriverStatus::Empty, ""},
    };
    for (const DriverCase& c : cases) {
        SCOPED_TRACE(c.name);
        HostFixture host;
        host.writeDriver(c.bytes);
        const DriverRead read = ReadDriverFile(host.programDir());
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.dataDir, c.dataDir);
    }
}

TEST(ReadDriverFile, MissingAndOtherCaseNames)
{
    HostFixture host;
    EXPECT_EQ(ReadDriverFile(host.programDir()).status, DriverStatus::Missing);
    // A file named "DRIVER" is still found, so the lookup ignores the case of the name.
    host.writeProgramFile(QStringLiteral("DRIVER"), "/elsewhere/\r\n");
    const DriverRead read = ReadDriverFile(host.programDir());
    EXPECT_EQ(read.status, DriverStatus::Ok);
    EXPECT_EQ(read.dataDir, QStringLiteral("/elsewhere/"));
}

TEST(ReadDriverFile, ADirectoryInItsPlaceIsNoDataDirectory)
{
    HostFixture host;
    // A directory named driver must not be read as a data directory; any status except Ok passes.
    ASSERT_TRUE(QDir(host.programDir()).mkdir(QStringLiteral("driver")));
    EXPECT_NE(ReadDriverFile(host.programDir()).status, DriverStatus::Ok);
}

TEST(WriteDriverFile, WritesOneLineInTheJapaneseCodePage)
{
    HostFixture host;
    // The old content is longer and has a second line, so the checks below show the file is
    // replaced whole, not overwritten in place.
    host.writeDriver("/old/directory/that/was/longer/\r\nsecond line\r\n");
    QString error;
    ASSERT_TRUE(WriteDriverFile(host.programDir(), QStringLiteral("/新しい/data/"), &error))
        << error.toStdString();
    // One line in the code page ending in CR LF, and the bytes read back as the same directory
    // below.
    EXPECT_EQ(ReadBytes(host.programDir() + QStringLiteral("/driver")),
        QByteArray("/\x90\x56\x82\xb5\x82\xa2/data/\r\n"));
    const DriverRead read = ReadDriverFile(host.programDir());
    EXPECT_EQ(read.dataDir, QStringLiteral("/新しい/data/"));
    // No temporary or backup file remains next to the driver.
    EXPECT_EQ(
        QDir(host.programDir()).entryList(QDir::Files), QStringList {QStringLiteral("driver")});
}

TEST(WriteDriverFile, QuotesADirectoryThatAPlainFieldWouldCut)
{
    // dir is the directory to write and bytes the exact file content expected; every case must
    // also read back as dir.
    const struct
    {
        const char* name;
        QString dir;
        QByteArray bytes;
    } cases[] = {
        {"comma", QStringLiteral("/host/my,data/"), "\"/host/my,data/\"\r\n"},
        {"line break", QStringLiteral("/host/a\nb/"), "\"/host/a\nb/\"\r\n"},
        {"leading blank", QStringLiteral(" host/"), "\" host/\"\r\n"},
        {"quote inside stays plain", QStringLiteral("/host/\"x/"), "/host/\"x/\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HostFixture host;
        QString error;
        ASSERT_TRUE(WriteDriverFile(host.programDir(), c.dir, &error)) << error.toStdString();
        EXPECT_EQ(ReadBytes(host.programDir() + QStringLiteral("/driver")), c.bytes);
        EXPECT_EQ(ReadDriverFile(host.programDir()).dataDir, c.dir);
    }

    HostFixture host;
    host.writeDriver("/old/\r\n");
    QString error;
    // A directory that starts with a quote and contains a comma is refused with an error text, and
    // the old file is left as it was.
    EXPECT_FALSE(WriteDriverFile(host.programDir(), QStringLiteral("\"quoted, twice\"/"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadBytes(host.programDir() + QStringLiteral("/driver")), QByteArray("/old/\r\n"));
}

TEST(WriteDriverFile, ReplacesTheFileUnderItsOwnCase)
{
    HostFixture host;
    // An existing "Driver" is rewritten under that name, no second "driver" appears, and a null
    // error pointer is accepted.
    host.writeProgramFile(QStringLiteral("Driver"), "/old/\r\n");
    ASSERT_TRUE(WriteDriverFile(host.programDir(), QStringLiteral("/new/"), nullptr));
    EXPECT_EQ(
        QDir(host.programDir()).entryList(QDir::Files), QStringList {QStringLiteral("Driver")});
    EXPECT_EQ(ReadBytes(host.programDir() + QStringLiteral("/Driver")), QByteArray("/new/\r\n"));
}

TEST(WriteDriverFile, LeavesTheOldFileWhenItCannotWrite)
{
    HostFixture host;
    host.writeDriver("/old/\r\n");
    QString error;
    // This directory cannot be written: the call fails with an error text, and the old file stays.
    EXPECT_FALSE(WriteDriverFile(host.programDir(), QStringLiteral("/caf\u00e9\u2212/"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadBytes(host.programDir() + QStringLiteral("/driver")), QByteArray("/old/\r\n"));

    // A program directory that does not exist also makes the write fail.
    EXPECT_FALSE(WriteDriverFile(
        host.programDir() + QStringLiteral("/no/such/dir"), QStringLiteral("/x/"), &error));
}

// bytes is written as COMTYPE.TBL; hostType is expected to be 0 whenever the status is NoNumber.
struct HostTypeCase
{
    const char* name;
    QByteArray bytes;
    HostTypeStatus status;
    std::int16_t hostType;
};

TEST(ReadHostType, ReadsTheFirstFieldAsAWholeNumber)
{
    // Numbers round half to even, so 4.5 gives 4 and 5.5 gives 6. 32767 is accepted and 32768
    // refused, the range of the 16-bit field. An empty first field is refused even when a number
    // follows on the next line.
    const HostTypeCase cases[] = {
        {"four", "4\r\n", HostTypeStatus::Ok, 4},
        {"three", "3", HostTypeStatus::Ok, 3},
        {"zero", "0\r\n", HostTypeStatus::Ok, 0},
        {"more fields", " 7,abc\r\n", HostTypeStatus::Ok, 7},
        {"trailing blanks", "4   \r\n", HostTypeStatus::Ok, 4},
        {"half to even down", "4.5", HostTypeStatus::Ok, 4},
        {"half to even up", "5.5", HostTypeStatus::Ok, 6},
        {"negative", "-2", HostTypeStatus::Ok, -2},
        {"largest", "32767", HostTypeStatus::Ok, 32767},
        {"empty file", "", HostTypeStatus::NoNumber, 0},
        {"empty field", "\r\n4\r\n", HostTypeStatus::NoNumber, 0},
        {"text", "abc\r\n", HostTypeStatus::NoNumber, 0},
        {"too large", "32768", HostTypeStatus::NoNumber, 0},
        {"not finite", "inf", HostTypeStatus::NoNumber, 0},
    };
    for (const HostTypeCase& c : cases) {
        SCOPED_TRACE(c.name);
        HostFixture host;
        host.writeHostType(c.bytes);
        const HostTypeRead read = ReadHostType(host.dataDir());
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.hostType, c.hostType);
    }
}

TEST(ReadHostType, FindsTheFileWithoutRegardToCaseAndOnlyBehindASeparator)
{
    HostFixture host;
    // Without the file the status is CannotOpen, not NoNumber.
    EXPECT_EQ(ReadHostType(host.dataDir()).status, HostTypeStatus::CannotOpen);
    QFile file(host.dataDir() + QStringLiteral("ComType.TBL"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("4\r\n");
    file.close();
    // "ComType.TBL" is found as COMTYPE.TBL, so the case of the name does not matter.
    EXPECT_EQ(ReadHostType(host.dataDir()).hostType, 4);
    QString withoutSeparator = host.dataDir();
    withoutSeparator.chop(1);
    // The file name is appended directly to the directory, so a directory without its trailing
    // separator names a different file and cannot be opened.
    EXPECT_EQ(ReadHostType(withoutSeparator).status, HostTypeStatus::CannotOpen);
}

TEST(IndexCodeForHostType, PicksTheIndexOfTheHost)
{
    // 0 and 4 give 1004, while 3 and -1 give 1001; the results are compared as floats.
    EXPECT_EQ(IndexCodeForHostType(0), 1004.0f);
    EXPECT_EQ(IndexCodeForHostType(4), 1004.0f);
    EXPECT_EQ(IndexCodeForHostType(3), 1001.0f);
    EXPECT_EQ(IndexCodeForHostType(-1), 1001.0f);
}

TEST(StartUpMessages, AreTheSystemsTexts)
{
    // The missing host type message is checked as fixed text, while the other three must only end
    // with its closing reinstall request.
    EXPECT_EQ(HostTypeMissingMessage(),
        QStringLiteral(
            "ComType.TBL "
            "ファイルがありません。\r\n\r\nソラミナのインストールをやり直してください。"));
    for (const QString& message :
        {DriverEmptyMessage(), DriverUnreadableMessage(), HostTypeNoNumberMessage()})
        EXPECT_TRUE(message.endsWith(
            QStringLiteral("\r\n\r\nソラミナのインストールをやり直してください。")));
}

} // namespace
} // namespace soramina
