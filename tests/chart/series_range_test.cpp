/*
 * Tests SeriesRange, which writes padded top and bottom values for a series over the shown bars,
 * from the first shown bar with a close up to lastBar. Extremes are pushed away from zero by 5%. A
 * positive maximum is multiplied by 1.05 and a positive minimum by 0.95; for negatives it is the
 * reverse. A top of zero becomes 1 and a bottom of zero becomes -1. Zeros before the first
 * non-zero value are skipped, but a later zero counts.
 */
#include "chart/series_range.h"

#include "support/weekly_bars.h"

#include <gtest/gtest.h>

#include <functional>

namespace soramina {
namespace {

struct RangeCase
{
    const char* name;
    std::function<float(int bar)> value; // the series at the bar
    float top;
    float bottom;
};

TEST(SeriesRangeTest, PadsTheExtremesOfTheShownBarsAwayFromZero)
{
    const RangeCase cases[] = {
        {"positive", [](int i) { return float(10 + (i - 151) / 15); }, float(19 * 1.05),
            float(10 * 0.95)},
        {"negative", [](int i) { return float(-12 + (i - 151) / 16); }, float(-3 * 0.95),
            float(-12 * 1.05)},
        {"across zero", [](int i) { return i == 200 ? 1.5f
                                        : i == 250  ? -3.2f
                                                    : 0.5f; },
            float(1.5 * 1.05), float(-3.2 * 1.05)},
        {"top at zero", [](int i) { return i < 290 ? -5.0f : 0.0f; }, 1, float(-5 * 1.05)},
        {"all zero", [](int) { return 0.0f; }, 1, -1},
        {"bars before the window do not count", [](int i) { return i < 151 ? 99.0f : 2.0f; },
            float(2 * 1.05), float(2 * 0.95)},
        {"leading zeros are skipped", [](int i) { return i < 160 ? 0.0f : 4.0f; }, float(4 * 1.05),
            float(4 * 0.95)},
        {"a later zero counts", [](int i) { return i == 280 ? 0.0f : 4.0f; }, float(4 * 1.05), -1},
        {"only the last bar", [](int i) { return i == 300 ? 8.0f : 0.0f; }, float(8 * 1.05),
            float(8 * 0.95)},
    };
    const BarSeries bars = WeeklyBarSeries(300);
    ChartSurface surface;
    surface.firstShownBar = 151;
    for (const RangeCase& c : cases) {
        // The series is zeroed each time so no case inherits values.
        BarArray series {};
        for (int i = 1; i <= 300; ++i)
            series[std::size_t(i)] = c.value(i);
        float top = 0;
        float bottom = 0;
        SeriesRange(surface, bars, series, top, bottom);
        EXPECT_FLOAT_EQ(top, c.top) << c.name;
        EXPECT_FLOAT_EQ(bottom, c.bottom) << c.name;
    }
}

TEST(SeriesRangeTest, StartsAtTheFirstShownBarWithACloseAndNeverPassesLastBar)
{
    BarSeries bars = WeeklyBarSeries(120);
    ChartSurface surface;
    surface.firstShownBar = -29; // 120 bars, 150 shown
    BarArray series {};
    for (int i = 1; i <= 120; ++i)
        series[std::size_t(i)] = float(i);
    // Slot 121 lies past lastBar 120, so 1000 must not become the top.
    series[121] = 1000; // beyond lastBar
    float top = 0;
    float bottom = 0;
    SeriesRange(surface, bars, series, top, bottom);
    EXPECT_FLOAT_EQ(top, float(120 * 1.05));
    // Slots from -29 to 0 hold no close, so the range starts at slot 1 and the bottom is 1 * 0.95.
    EXPECT_FLOAT_EQ(bottom, float(1 * 0.95));

    for (int i = 1; i <= 120; ++i)
        bars.close[std::size_t(i)] = 0;
    SeriesRange(surface, bars, series, top, bottom);
    // With no close anywhere no bar counts, and the result is the fallback 1 and -1.
    EXPECT_FLOAT_EQ(top, 1);
    EXPECT_FLOAT_EQ(bottom, -1);
}

} // namespace
} // namespace soramina
