#pragma once

#include "app/app_state.h"
#include "app/menu/main_screen.h"
#include "app/screen_router.h"
#include "app/support/test_services.h"
#include "support/host_fixture.h"

#include <QSizeF>
#include <gtest/gtest.h>

#include <optional>

namespace soramina {

inline const QSizeF kFullHd(28800, 16200); // 1920 x 1080 pixels

// A router with its own state and services, started with `dir` as the working directory, which
// stays current while it lives.
struct StartedRouter
{
    explicit StartedRouter(const QString& dir, QSizeF screen = kFullHd)
        : workingDir(dir)
        , router(state, test.services(), screen)
    {
        router.start();
    }

    ScopedCurrentDir workingDir;
    AppState state;
    TestServices test;
    ScreenRouter router;
};

// A router started in the program directory of a host installation.
class RouterTest : public ::testing::Test
{
protected:
    void start(QSizeF screen = kFullHd)
    {
        workingDir.emplace(fixture.programDir());
        router.emplace(state, test.services(), screen);
        router->start();
    }

    // On a demo-like installation, straight to the main screen.
    void startAtMainScreen(QSizeF screen = kFullHd)
    {
        fixture.writeInstallation();
        start(screen);
        router->showMainScreen();
        main = router->mainScreen();
        ASSERT_NE(main, nullptr);
    }

    HostFixture fixture;
    AppState state;
    TestServices test;
    std::optional<ScopedCurrentDir> workingDir;
    std::optional<ScreenRouter> router;
    MainScreen* main = nullptr;
};

} // namespace soramina
