#include "chart/pen_guard.h"

#include "platform/recording_canvas.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace soramina {
namespace {

struct Pen
{
    int width;
    LineStyle style;
    QColor color;
};

// Whatever a drawing changes, and however it leaves (the end of its scope or an exception),
// the canvas's pen is as it was before.
TEST(PenGuard, PutsBackWidthStyleAndColourOnEveryWayOut)
{
    const Pen before[] = {
        {1, LineStyle::Solid, Qt::black},
        {1, LineStyle::Dotted, QColor(0, 64, 0)},
        {3, LineStyle::Solid, QColor(255, 0, 0)},
    };
    for (const Pen& pen : before) {
        for (const bool throws : {false, true}) {
            RecordingCanvas canvas;
            canvas.setLineWidth(pen.width);
            canvas.setLineStyle(pen.style);
            canvas.setForeColor(pen.color);
            try {
                const PenGuard guard(canvas);
                canvas.setLineWidth(2);
                canvas.setLineStyle(
                    pen.style == LineStyle::Solid ? LineStyle::Dotted : LineStyle::Solid);
                canvas.setForeColor(Qt::blue);
                if (throws)
                    throw std::runtime_error("drawing failed");
            } catch (const std::runtime_error&) { }
            EXPECT_EQ(canvas.lineWidth(), pen.width) << throws;
            EXPECT_EQ(canvas.lineStyle(), pen.style) << throws;
            EXPECT_EQ(canvas.foreColor(), pen.color) << throws;
        }
    }
}

} // namespace
} // namespace soramina
