/*
 * Tests ShownVolumeRange and DrawVolumeBox on the indicator canvas, which the fixture makes the
 * chart box for these tests. Every bar starts with a volume of 1,000,000. Tests raise single bars
 * to set the highest volume. DrawVolumeBox is expected to set the value scale from 1.1 times the
 * highest volume down to zero. It then writes four level labels at x 0 in the order top, half,
 * three quarters and quarter, adds a title, draws dotted guides and draws one box per shown bar
 * from zero up to its volume.
 */
#include "chart/volume_box.h"

#include "chart/palette.h"
#include "chart_fixture.h"

#include <gtest/gtest.h>

namespace soramina {
namespace {

using Kind = CanvasOp::Kind;

// The indicator box is also the chart box while the volume is drawn.
class VolumeBox : public ::testing::Test, protected ChartFixture
{
protected:
    VolumeBox()
    {
        surface.chart = &indicator;
        surface.firstShownBar = 151;
        weeklyDates(1, 300, QDate(2023, 7, 7));
        for (int slot = 1; slot <= 300; ++slot)
            bar(slot, 100, 110, 90, 105, 1000000);
    }

    std::vector<QString> labels() const
    {
        std::vector<QString> result;
        for (const CanvasOp& op : indicator.ops(Kind::Text)) {
            if (op.x1 == 0)
                result.push_back(op.text);
        }
        return result;
    }
};

TEST_F(VolumeBox, RangeOfTheShownVolumes)
{
    bars.volume[180] = 36400000;
    // Slot 190 sets the lowest shown volume, and slot 100 lies before the window, so its volume of
    // 1 is ignored.
    bars.volume[190] = 250000;
    bars.volume[100] = 1; // before the window
    const VolumeRange range = ShownVolumeRange(surface, bars);
    EXPECT_EQ(range.highest, 36400000);
    EXPECT_EQ(range.lowest, 250000);
}

TEST_F(VolumeBox, LevelsTitleAndBars)
{
    bars.volume[180] = 36400000;
    indicator.setFont({QStringLiteral("ＭＳ Ｐゴシック"), 8.25, false});
    DrawVolumeBox(surface, bars);

    EXPECT_EQ(surface.valueTop, float(1.1 * 36400000));
    EXPECT_EQ(surface.valueBottom, 0);
    EXPECT_EQ(indicator.scaleTop(), surface.valueTop);
    const auto texts = indicator.ops(Kind::Text);
    ASSERT_EQ(texts.size(), 5u);
    // For a highest volume of 36.4M the levels run top, half, three quarters, quarter: 40M, 20M,
    // 30M, 10M, each label drawn at its level.
    const float levels[] = {40000000, 20000000, 30000000, 10000000};
    const char* shown[] = {" 4E+07 ", " 2E+07 ", " 3E+07 ", " 1E+07 "};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(texts[k].text, QString::fromLatin1(shown[k]));
        EXPECT_EQ(texts[k].y1, levels[k]);
        EXPECT_EQ(texts[k].color, QColor(0, 70, 0));
        EXPECT_EQ(texts[k].font.pointSize, 8.25); // the box's own font
    }
    EXPECT_EQ(texts[4].text, QStringLiteral("出来高"));
    EXPECT_EQ(texts[4].x1, 2500);
    // The title sits at 1.07 times the highest volume, below the 1.1 top.
    EXPECT_EQ(texts[4].y1, float(1.07 * 36400000));
    EXPECT_EQ(texts[4].font.face, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(texts[4].font.pointSize, 10);

    // Four guide levels with 291 dots each.
    EXPECT_EQ(indicator.ops(Kind::Point).size(), 4u * 291);
    const auto volumeBars = indicator.ops(Kind::Box);
    ASSERT_EQ(volumeBars.size(), 150u);
    EXPECT_EQ(volumeBars.front().x1, 800);
    EXPECT_EQ(volumeBars.front().y1, 0);
    EXPECT_EQ(volumeBars.front().x2, 935);
    EXPECT_EQ(volumeBars.front().y2, 1000000);
    // Bar 180 is the 30th shown bar, index 29.
    EXPECT_EQ(volumeBars[29].y2, 36400000);
    EXPECT_EQ(volumeBars.front().color, PaletteColor(9));
    EXPECT_EQ(indicator.lineStyle(), LineStyle::Solid);
}

TEST_F(VolumeBox, LevelsForLargeAndSmallVolumes)
{
    const struct
    {
        double highest;
        std::vector<QString> labels;
    } cases[] = {
        // The largest level lies above the box (1.1 * M = 1.65E+08) and is not seen.
        {150000000, {" 2E+08 ", " 1E+08 ", " 1.5E+08 ", " 5E+07 "}},
        // Past 2^31 the levels are as round as below it.
        {5000000000.0, {" 5E+09 ", " 2.5E+09 ", " 3.75E+09 ", " 1.25E+09 "}},
        {7, {" 7 ", " 4 ", " 6 ", " 5 "}},
        {123, {" 100 ", " 50 ", " 75 ", " 25 "}},
    };
    for (const auto& c : cases) {
        // Recorded ops are cleared so labels() sees only this case.
        indicator.forget();
        for (int slot = 1; slot <= 300; ++slot)
            bars.volume[std::size_t(slot)] = slot == 200 ? c.highest : 1;
        DrawVolumeBox(surface, bars);
        EXPECT_EQ(labels(), c.labels) << c.highest;
    }
}

TEST_F(VolumeBox, NoVolumeDrawsNothing)
{
    for (double& volume : bars.volume)
        volume = 0;
    DrawVolumeBox(surface, bars);
    // With no volume at all nothing is recorded and valueTop is left at 0.
    EXPECT_TRUE(indicator.ops().empty());
    EXPECT_EQ(surface.valueTop, 0);
}

} // namespace
} // namespace soramina
