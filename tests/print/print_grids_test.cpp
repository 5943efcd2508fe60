/*
 * Checks that PrintTrendGrid and PrintIndexGrid set the layout's value scale and draw dotted
 * guides, with labels, at the expected levels. Each case builds a fresh PrintFixture with a chart
 * frame from top 1000 to 4000 and takes a PrintState from it. It prints through the fixture's
 * recording printer and reads back the dotted lines of width 1 and the text ops, in the order they
 * were drawn.
 */
#include "print/print_grids.h"

#include "print_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace soramina {
namespace {

// p is the value at the chart's bottom and q the one at its top, since guides are placed down from
// q. levels lists the expected guide values in the order they are drawn.
struct TrendGridCase
{
    float p;
    float q;
    std::vector<int> levels;
};

TEST(PrintTrendGridTest, StepFollowsTheBoundOfLargerMagnitudeTheBottomOnATie)
{
    // Worked case {-21, 21}: the scale is 3000 / 42 ≈ 71.43, so guide 20 sits at 1000 + 1 × 71.43
    // ≈ 1071.43. {2, 4} expects no guide at all.
    const TrendGridCase cases[] = {
        {-21, 21, {-20, -15, -10, -5, 0, 5, 10, 15, 20}}, // tie: the bottom decides, step 5
        {-15.75f, 18, {-15, -10, -5, 0, 5, 10, 15}},
        {-12.6f, 48, {-10, 0, 10, 20, 30, 40}},
        {-36, 6, {-25, -20, -15, -10, -5, 0, 5}}, // a negative bound keeps step 5
        {2, 4, {}},
    };
    for (const TrendGridCase& c : cases) {
        PrintFixture f;
        f.layout.top = 1000;
        f.layout.height = 3000;
        PrintState state = f.state();
        PrintTrendGrid(f.printer, state, c.p, c.q);
        // The scale is the frame height over the value span, computed in double and compared at
        // float precision.
        EXPECT_FLOAT_EQ(f.layout.valueScale, float(3000 / (double(c.q) - c.p)));

        const std::vector<CanvasOp> guides = f.lines(LineStyle::Dotted, 1);
        ASSERT_EQ(guides.size(), c.levels.size()) << c.p << " " << c.q;
        for (std::size_t i = 0; i < guides.size(); ++i) {
            // The expected y is the frame top plus the level's distance below q, times the scale.
            // For example, in case {-15.75, 18} the scale is 3000 / 33.75 ≈ 88.89, so level 15
            // lies at 1000 + 3 × 88.89 ≈ 1266.67.
            const double y = 1000 + (double(c.q) - c.levels[i]) * f.layout.valueScale;
            EXPECT_NEAR(guides[i].y1, y, 0.01);
            EXPECT_EQ(guides[i].color, QColor(0, 128, 0));
            const QString text = QString::number(c.levels[i]);
            const std::vector<CanvasOp> label
                = f.textsNamed(c.levels[i] < 0 ? text : QLatin1Char(' ') + text);
            ASSERT_EQ(label.size(), 1u) << c.levels[i];
            EXPECT_FLOAT_EQ(label[0].x1, 1300);
            // Above its guide, kept 30 twips inside the frame lines at the top and bottom.
            f.printer.setFont(label[0].font);
            // The lowest label top allowed is the frame bottom (1000 + 3000), less the label's
            // height in its own font, less 30.
            const double lowest = 4000 - double(f.printer.textHeight()) - 30;
            // A label is wanted 100 above its guide, clamped between 1030 and the lowest top
            // allowed. This matters for guides near the top or bottom.
            EXPECT_NEAR(label[0].y1, std::clamp(y - 100, 1030.0, lowest), 0.01);
        }
    }
}

TEST(PrintIndexGridTest, GuidesStrictlyInsideTheRange)
{
    PrintFixture f;
    f.layout.top = 1000;
    f.layout.height = 3000;
    PrintState state = f.state();
    PrintIndexGrid(f.printer, state, 0, 100, 20);
    const std::vector<CanvasOp> guides = f.lines(LineStyle::Dotted, 1);
    // From 0 to 100 in steps of 20, only 20, 40, 60 and 80 are drawn. The first one is 80, at 1000
    // + 20 × (3000 / 100).
    ASSERT_EQ(guides.size(), 4u); // 0 and 100 lie on the bounds
    EXPECT_FLOAT_EQ(guides[0].y1, 1000 + 80 * 30);
    EXPECT_NEAR(f.layout.plotLeft, 1250 + 800 * 9130 / 21196.8, 0.01);
}

} // namespace
} // namespace soramina
