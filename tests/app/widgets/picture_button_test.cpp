/*
 * Checks PictureButton, a button drawn from a normal face picture and a pressed face picture. The
 * tests cover which key presses click it, that its size follows its face, that it shows the
 * pressed face while down, and that it draws a black default frame only after
 * setDefaultFrame(true).
 */
#include "app/widgets/picture_button.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace soramina {
namespace {

// A 40 x 20 picture of one colour; its size becomes the button's size hint below.
QPixmap Filled(QColor colour)
{
    QPixmap pixmap(40, 20);
    pixmap.fill(colour);
    return pixmap;
}

// The colour of a pixel of the button as drawn now.
QColor PixelOf(PictureButton& button, QPoint at)
{
    return button.grab().toImage().pixelColor(at);
}

TEST(PictureButton, SpaceReturnAndEnterPressItOtherKeysAndRepeatsDoNot)
{
    const struct
    {
        const char* name;
        int key;
        bool autoRepeat;
        int clicks;
    } cases[] = {
        {"Space", Qt::Key_Space, false, 1},
        {"Return", Qt::Key_Return, false, 1},
        {"Enter", Qt::Key_Enter, false, 1},
        {"a held Return", Qt::Key_Return, true, 0},
        {"Escape", Qt::Key_Escape, false, 0},
        {"a letter", Qt::Key_A, false, 0},
    };
    // A new button for each case, so no press state carries over from one case to the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PictureButton button(QStringLiteral("印刷"), Filled(Qt::red), Filled(Qt::blue));
        QSignalSpy clicks(&button, &QAbstractButton::clicked);
        // The auto-repeat flag marks a key held down; a held Return must not click.
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, QString(), c.autoRepeat);
        QKeyEvent release(QEvent::KeyRelease, c.key, Qt::NoModifier, QString(), c.autoRepeat);
        // The events are sent straight to the button, so no window or focus is needed.
        QApplication::sendEvent(&button, &press);
        QApplication::sendEvent(&button, &release);
        EXPECT_EQ(clicks.count(), c.clicks);
    }
}

TEST(PictureButton, WearsItsPressedFaceWhileDownAndTheDefaultFrameOnlyWhenAsked)
{
    PictureButton button(QStringLiteral("印刷"), Filled(Qt::red), Filled(Qt::blue));
    button.resize(button.sizeHint());
    EXPECT_EQ(button.size(), QSize(40, 20));
    EXPECT_EQ(button.accessibleName(), QStringLiteral("印刷"));
    EXPECT_EQ(PixelOf(button, {20, 10}), QColor(Qt::red));
    // The edge pixel keeps the face colour as long as no default frame is asked for.
    EXPECT_EQ(PixelOf(button, {0, 10}), QColor(Qt::red));

    button.setDown(true);
    EXPECT_EQ(PixelOf(button, {20, 10}), QColor(Qt::blue));
    button.setDown(false);

    button.setDefaultFrame(true);
    EXPECT_TRUE(button.hasDefaultFrame());
    // With the frame on, the edge turns black while the centre keeps the normal face.
    EXPECT_EQ(PixelOf(button, {0, 10}), QColor(Qt::black));
    EXPECT_EQ(PixelOf(button, {20, 10}), QColor(Qt::red));
    button.setDefaultFrame(false);
    EXPECT_EQ(PixelOf(button, {0, 10}), QColor(Qt::red));
}

} // namespace
} // namespace soramina
