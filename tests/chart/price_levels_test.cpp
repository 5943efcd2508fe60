#include "chart/price_levels.h"

#include <gtest/gtest.h>

namespace soramina {
namespace {

TEST(PriceLevels, StepIsAFifthOfTheRangeCutToItsLeadingDigit)
{
    const struct
    {
        float top;
        float bottom;
        float step;
    } cases[] = {
        {34650, 23750, 2000}, // 10900 / 5 = 2180, to hundreds 2200, cut to 2000
        {1200, 1000, 50}, // a range below 250 rounds to no hundreds
        {1700, 1000, 100}, // 700
        {10000, 1000, 1000}, // 9000: 1800 cut to 1000
        {150000, 20000, 20000}, // 130000: 26000 cut to 20000
        {1249.9f, 1000, 50}, // 249.9 / 500 + .5 stays below 1
        {1250, 1000, 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PriceLevelStep(c.top, c.bottom), c.step) << c.top << " " << c.bottom;
}

TEST(PriceLevels, StartIsTheBottomRoundedDownOrToTheCoarseStep)
{
    const struct
    {
        float top;
        float bottom;
        float start;
    } cases[] = {
        {34650, 23750, 20000},
        {5000, 2375, 2000},
        {800, 475, 400},
        {80, 47.5f, 40},
        {20000, 5, 0}, // below 10: coarse step 2000 for a top above 10000
        {6000, 9.5f, 0}, // range 5990.5 -> step 1000
        {40, 9.5f, 10}, // range 30.5 -> step 5: 5 * floor(1.9 + .5)
        {9.9f, 9.5f, 10}, // range .4 -> step 1
        {9.9f, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PriceLevelStart(c.top, c.bottom), c.start) << c.top << " " << c.bottom;
}

} // namespace
} // namespace soramina
