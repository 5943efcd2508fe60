/*
 * A default BarSeries starts zeroed, including dateLong at index kBarSlots, so that index is
 * valid.
 */
#include "data/bar_series.h"

#include <gtest/gtest.h>

namespace soramina {
namespace {

TEST(BarSeries, StartsEmpty)
{
    const BarSeries bars;
    EXPECT_EQ(bars.close[0], 0.0f);
    EXPECT_EQ(bars.dateLong[kBarSlots], 0);
    EXPECT_EQ(bars.lastBar, 0.0f);
}

} // namespace
} // namespace soramina
