// The viewer in a program folder whose name the system holds in another code page.
#include "app/app_state.h"
#include "app/menu/main_screen.h"
#include "app/screen_router.h"
#include "app/support/router_test.h"
#include "app/support/test_services.h"
#include "support/host_fixture.h"
#include "support/raw_folder.h"

#include <QFile>
#include <gtest/gtest.h>

#include <optional>

namespace soramina {
namespace {

// Members are destroyed in reverse order of declaration, so router goes before inside and folder.
class ForeignFolderName : public ::testing::Test
{
protected:
    // Starts the router in the program folder renamed to Shift_JIS bytes.
    void startRenamed()
    {
        folder.emplace(fixture.programDir(), kShiftJisFolderName);
        ASSERT_TRUE(folder->renamed());
        inside.emplace(folder->path());
        ASSERT_TRUE(inside->entered());
        // The router is made only after the renamed folder is the current directory, so it starts
        // from there.
        router.emplace(state, test.services(), kFullHd);
        router->start();
    }

    HostFixture fixture;
    AppState state;
    TestServices test;
    std::optional<RenamedFolder> folder;
    std::optional<ScopedRawCurrentDir> inside;
    std::optional<ScreenRouter> router;
};

TEST_F(ForeignFolderName, TheViewerStartsWithItsDataAndPictures)
{
    // The installation and picture are written before startRenamed renames the program folder.
    fixture.writeInstallation();
    QFile gif(SORAMINA_BUILD_DIR "/demo/bgimaged.gif");
    ASSERT_TRUE(gif.open(QIODevice::ReadOnly));
    fixture.writeProgramFile("bgimaged.gif", gif.readAll());
    startRenamed();
    router->showMainScreen();
    ASSERT_NE(router->mainScreen(), nullptr);
    // The program folder is held as the relative path ".", not by its name.
    EXPECT_EQ(state.paths.programDir, ".");
    EXPECT_EQ(state.market.bars.lastBar, 300);
    EXPECT_FALSE(state.pictures.read("./bgimaged.gif").image.isNull());
    // On failure, every error is printed, joined by '|'.
    EXPECT_TRUE(test.messenger.errors.isEmpty()) << test.messenger.errors.join('|').toStdString();
}

TEST_F(ForeignFolderName, AMissingDriverNamesTheFolderAsItIsHeld)
{
    // With no installation written, the start is expected to report exactly one error.
    startRenamed();
    ASSERT_EQ(test.messenger.errors.size(), 1);
    EXPECT_TRUE(test.messenger.errors.front().contains(kShiftJisFolderShown + "/driver"))
        << test.messenger.errors.front().toStdString();
    // U+FFFD is Unicode's replacement character, so its absence shows that the name's bytes were
    // decoded without loss.
    EXPECT_FALSE(test.messenger.errors.front().contains(QChar(0xFFFD)));
}

} // namespace
} // namespace soramina
