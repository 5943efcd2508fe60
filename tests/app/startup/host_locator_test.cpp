#include "app/startup/host_locator.h"

#include "data/install_paths.h"
#include "support/host_fixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace soramina {
namespace {

TEST(HostLocator, LocatedDirectoryIsTheChosenFilesDirectory)
{
    EXPECT_EQ(LocatedDirectory("/opt/Common/HOST/ComType.TBL"), QString("/opt/Common/HOST/"));
    EXPECT_EQ(LocatedDirectory("/data/comtype.tbl"), QString("/data/"));
    EXPECT_EQ(LocatedDirectory("/COMTYPE.TBL"), QString("/"));
    EXPECT_EQ(LocatedDirectory("/data/readme.txt"), std::nullopt);
    EXPECT_EQ(LocatedDirectory("/data/COMTYPE.TBL.bak"), std::nullopt);
}

QByteArray DriverBytes(const HostFixture& fixture)
{
    QFile file(fixture.programDir() + "/driver");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(HostLocator, GoodChoiceRewritesDriver)
{
    HostFixture fixture;
    fixture.writeDriver("/nowhere/\r\n");
    fixture.writeHostType("3\r\n");
    const HostLocation location
        = LocateHostData(fixture.programDir(), fixture.dataDir() + "ComType.TBL");
    ASSERT_TRUE(location.ok) << location.message.toStdString();
    EXPECT_EQ(location.dataDir, fixture.dataDir());
    EXPECT_EQ(location.hostType, 3);
    EXPECT_EQ(DriverBytes(fixture), fixture.dataDir().toLocal8Bit() + "\r\n");
}

TEST(HostLocator, RefusedChoicesLeaveDriverAlone)
{
    HostFixture fixture;
    fixture.writeDriver("/nowhere/\r\n");
    fixture.writeHostType("x\r\n");
    QDir(fixture.dataDir()).mkdir("empty");
    QFile other(fixture.dataDir() + "other.txt");
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));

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
    fixture.writeHostType("4\r\n");
    const HostLocation location
        = LocateHostData(fixture.programDir() + "/missing", fixture.dataDir() + "COMTYPE.TBL");
    EXPECT_FALSE(location.ok);
    EXPECT_TRUE(location.message.startsWith("driver")) << location.message.toStdString();
}

} // namespace
} // namespace soramina
