/*
 * Checks how a chosen file leads to the host's data folder. LocatedDirectory keeps the folder of a
 * file named COMTYPE.TBL in any letter case, and LocateHostData checks that folder and its host
 * type before it writes the folder into `driver` in the program folder. Each test builds its
 * installation with HostFixture and seeds `driver` with "/nowhere/", so that comparing the bytes
 * afterwards shows whether a refused choice left it alone.
 */
#include "app/startup/host_locator.h"

#include "data/install_paths.h"
#include "support/host_fixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>

namespace soramina {
namespace {

TEST(HostLocator, LocatedDirectoryIsTheChosenFilesDirectory)
{
    // The folder keeps its trailing slash, the name matches in any case, and only the exact name
    // counts, so a .bak copy is refused.
    EXPECT_EQ(LocatedDirectory("/opt/Common/HOST/ComType.TBL"), QString("/opt/Common/HOST/"));
    EXPECT_EQ(LocatedDirectory("/data/comtype.tbl"), QString("/data/"));
    EXPECT_EQ(LocatedDirectory("/COMTYPE.TBL"), QString("/"));
    EXPECT_EQ(LocatedDirectory("/data/readme.txt"), std::nullopt);
    EXPECT_EQ(LocatedDirectory("/data/COMTYPE.TBL.bak"), std::nullopt);
}

// An unreadable or missing `driver` gives an empty array, which never equals the seeded bytes.
QByteArray DriverBytes(const HostFixture& fixture)
{
    QFile file(fixture.programDir() + "/driver");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(HostLocator, GoodChoiceRewritesDriver)
{
    HostFixture fixture;
    fixture.writeInstallation();
    fixture.writePrices(1001, HostFixture::SteadyBars(300));
    fixture.writeDriver("/nowhere/\r\n");
    fixture.writeHostType("3\r\n");
    const HostLocation location
        = LocateHostData(fixture.programDir(), fixture.dataDir() + "ComType.TBL");
    ASSERT_TRUE(location.ok) << location.message.toStdString();
    EXPECT_EQ(location.dataDir, fixture.dataDir());
    EXPECT_EQ(location.hostType, 3);
    // `driver` now names the data folder in local 8-bit encoding, ended by CRLF as the seeded file
    // was.
    EXPECT_EQ(DriverBytes(fixture), fixture.dataDir().toLocal8Bit() + "\r\n");
}

TEST(HostLocator, RefusedChoicesLeaveDriverAlone)
{
    HostFixture fixture;
    fixture.writeDriver("/nowhere/\r\n");
    // The host type file holds no number, so the fourth choice below is refused.
    fixture.writeHostType("x\r\n");
    QDir(fixture.dataDir()).mkdir("empty");
    QFile other(fixture.dataDir() + "other.txt");
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));

    // The choices are an empty path, a file of another name, COMTYPE.TBL in a folder where it does
    // not exist, and the file whose text is "x".
    const QString choices[] = {
        QString(), fixture.dataDir() + "other.txt", fixture.dataDir() + "empty/COMTYPE.TBL",
        fixture.dataDir() + "COMTYPE.TBL", // holds no number
    };
    for (const QString& choice : choices) {
        const HostLocation location = LocateHostData(fixture.programDir(), choice);
        EXPECT_FALSE(location.ok) << choice.toStdString();
        EXPECT_FALSE(location.message.isEmpty()) << choice.toStdString();
    }
    EXPECT_EQ(DriverBytes(fixture), QByteArray("/nowhere/\r\n"));
}

TEST(HostLocator, DriverThatCannotBeWrittenIsRefused)
{
    HostFixture fixture;
    fixture.writeInstallation();
    const HostLocation location
        = LocateHostData(fixture.programDir() + "/missing", fixture.dataDir() + "COMTYPE.TBL");
    EXPECT_FALSE(location.ok);
    EXPECT_TRUE(location.message.startsWith("driver")) << location.message.toStdString();
}

// A folder is checked as a start checks it before `driver` names it: one whose date or price
// file does not load is refused with the file named, and `driver` stays as it was, so that the
// next start asks again instead of failing after the confirmation screen.
TEST(HostLocator, DataFilesAreCheckedBeforeDriverIsWritten)
{
    struct Case
    {
        const char* what;
        std::function<void(HostFixture&)> spoil;
        QString names;
    };
    // Each case spoils one part of an otherwise good installation. The third case switches the
    // host type to 3, so the check looks for w1001. The fourth case writes 149 bars, and the
    // message must name 150.
    const Case cases[] = {
        {"date file missing", [](HostFixture& h) { QFile::remove(h.dataDir() + "date.wek"); },
            "date.wek"},
        {"price file missing", [](HostFixture& h) { QFile::remove(h.dataDir() + "w/1/w1004"); },
            "w1004"},
        {"price file of the other index", [](HostFixture& h) { h.writeHostType("3\r\n"); },
            "w1001"},
        {"too few bars", [](HostFixture& h) { h.writePrices(1004, HostFixture::SteadyBars(149)); },
            "150"},
    };
    for (const Case& c : cases) {
        HostFixture fixture;
        fixture.writeInstallation();
        fixture.writeDriver("/nowhere/\r\n");
        c.spoil(fixture);
        const HostLocation location
            = LocateHostData(fixture.programDir(), fixture.dataDir() + "COMTYPE.TBL");
        EXPECT_FALSE(location.ok) << c.what;
        EXPECT_TRUE(location.message.contains(c.names))
            << c.what << ": " << location.message.toStdString();
        // A refused folder is still reported, so the caller knows which folder failed.
        EXPECT_EQ(location.refusedDir, fixture.dataDir()) << c.what;
        EXPECT_EQ(DriverBytes(fixture), QByteArray("/nowhere/\r\n")) << c.what;
    }
}

} // namespace
} // namespace soramina
