#include "chart/bar_pitch.h"

#include <gtest/gtest.h>

namespace soramina {
namespace {

TEST(FindBarPitch, TakesTheLargestOddPitchThatStillFitsTheSlots)
{
    const struct
    {
        float width;
        float offset;
        int largest;
        std::int16_t wanted;
        std::int16_t before;
        std::int16_t expected;
    } cases[] = {
        {21197, 800, 301, 150, 0, 135}, // 20397 / 137 rounds to 149
        {1200, 800, 301, 150, 0, 1}, // pitch 3 gives 133 slots
        {45800, 800, 301, 150, 77, 77}, // 45000 / 301 rounds (half to even) to 150
        {45800, 800, 301, 150, 0, 301}, // nothing found yet: the largest pitch tried
        {45800, 800, 101, 150, 0, 101},
        {21197, 800, 301, 0, 42, 42}, // no slots wanted: nothing searched
        {12600, 600, 301, 150, 0, 79}, // 12000 / 81 rounds to 148, / 79 to 152
        {15750, 800, 301, 150, 0, 99}, // 14950 / 101 = 148.02, / 99 = 151.01
    };
    for (const auto& c : cases) {
        std::int16_t pitch = c.before;
        FindBarPitch(c.width, c.offset, c.largest, c.wanted, pitch);
        EXPECT_EQ(pitch, c.expected) << c.width << " " << c.offset << " " << c.largest;
    }
}

TEST(FindBarPitch, RoundsTheSlotCountHalfToEven)
{
    // 451.5 / 3 = 150.5 counts as 150 slots, too few for 151; 454.5 / 3 = 151.5 counts as 152.
    std::int16_t pitch = 0;
    FindBarPitch(800 + 451.5f, 800, 5, 151, pitch);
    EXPECT_EQ(pitch, 1);
    FindBarPitch(800 + 454.5f, 800, 5, 151, pitch);
    EXPECT_EQ(pitch, 3);
}

} // namespace
} // namespace soramina
