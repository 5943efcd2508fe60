#include "app/widgets/returning_screen.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace soramina {
namespace {

// Escape and the close box do what the back button does: the screen asks to return and stays
// open until the navigation hides it; other keys ask nothing.
TEST(ReturningScreen, EscapeAndTheCloseBoxAskToReturnAndCloseNothing)
{
    ReturningScreen screen;
    screen.show();
    QSignalSpy returns(&screen, &ReturningScreen::returnRequested);

    QTest::keyClick(&screen, Qt::Key_A);
    QTest::keyClick(&screen, Qt::Key_Return);
    EXPECT_EQ(returns.count(), 0);

    QTest::keyClick(&screen, Qt::Key_Escape);
    EXPECT_EQ(returns.count(), 1);
    EXPECT_TRUE(screen.isVisible());

    EXPECT_FALSE(screen.close());
    EXPECT_EQ(returns.count(), 2);
    EXPECT_TRUE(screen.isVisible());
}

} // namespace
} // namespace soramina
