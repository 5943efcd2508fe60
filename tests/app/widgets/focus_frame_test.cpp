// A sighted keyboard user sees which chart or picture button has the focus: a frame whose
// contrast against the form's background (and a chart's white) is at least 3:1.
#include "app/widgets/focus_frame.h"
#include "app/widgets/form_style.h"
#include "app/widgets/picture_box.h"
#include "app/widgets/picture_button.h"

#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace soramina {
namespace {

// The contrast ratio of two colours as the web's accessibility guidelines define it.
double RelativeLuminance(const QColor& colour)
{
    // Turns a 0..1 sRGB channel into linear light: a straight line at or below 0.03928 and a 2.4
    // power curve above it.
    const auto linear
        = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    // Weights the linear channels by how bright each looks, green most, so white gives 1 and black
    // gives 0.
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
        + 0.0722 * linear(colour.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double x = RelativeLuminance(a);
    const double y = RelativeLuminance(b);
    // Divides the lighter value by the darker, each plus 0.05, so the ratio runs from 1 for equal
    // colours to 21 for white on black (1.05 / 0.05).
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

TEST(FocusFrame, TheFocusedChartAndButtonShowAFrameSeenAgainstTheForm)
{
    QWidget form;
    ApplyFormBackColor(form);
    form.resize(400, 200);
    auto* box = new PictureBox(&form);
    box->setGeometry(10, 10, 200, 100);
    box->setFocusPolicy(Qt::StrongFocus);
    box->canvas().setBackColor(Qt::white);
    box->canvas().clear();
    QPixmap face(60, 30);
    face.fill(QColor(230, 230, 120));
    auto* button = new PictureButton(QStringLiteral("戻る"), face, QPixmap(), &form);
    button->setGeometry(250, 10, 120, 60);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    for (QWidget* widget : {static_cast<QWidget*>(box), static_cast<QWidget*>(button)}) {
        // Points on the left edge (two columns deep), the bottom row and the second column from
        // the right; the frame must cover each of them.
        const QPoint edges[] = {{0, widget->height() / 2}, {1, widget->height() / 2},
            {widget->width() / 2, widget->height() - 1}, {widget->width() - 2, 5}};
        widget->clearFocus();
        const QImage unfocused = widget->grab().toImage();
        // Before focus the inner left point is not the frame colour, so the frame appears only
        // with focus.
        EXPECT_NE(unfocused.pixelColor(edges[1]), kFocusFrameColor);
        widget->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(widget->hasFocus());
        const QImage focused = widget->grab().toImage();
        for (const QPoint& at : edges)
            EXPECT_EQ(focused.pixelColor(at), kFocusFrameColor) << at.x() << "," << at.y();
    }
    // Both ratios must reach 3:1: one against the form and one against a chart's white background.
    EXPECT_GE(ContrastRatio(kFocusFrameColor, kFormBackColor), 3.0);
    EXPECT_GE(ContrastRatio(kFocusFrameColor, Qt::white), 3.0);
}

} // namespace
} // namespace soramina
