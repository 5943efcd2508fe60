#pragma once

#include <array>
#include <cstdint>

namespace soramina {

// Number of bar slots; bars live in slots 1..kBarSlots (oldest first), slot 0 reads 0.
inline constexpr int kBarSlots = 300;

template <typename T> using SlotArray = std::array<T, kBarSlots + 1>;

// The weekly bars of the loaded market index.
struct BarSeries
{
    SlotArray<float> open {};
    SlotArray<float> high {};
    SlotArray<float> low {};
    SlotArray<float> close {};
    SlotArray<double> volume {};
    SlotArray<std::int16_t> splitPercent {};
    SlotArray<float> adjOpen {};
    SlotArray<float> adjHigh {};
    SlotArray<float> adjLow {};
    SlotArray<float> adjClose {};
    SlotArray<float> dateShort {}; // YYMMDD as read
    SlotArray<std::int32_t> dateLong {}; // YYYYMMDD
    float lastBar = 0; // newest slot with data, 0 while none was found
    float firstBar = 0; // first slot with a non-zero close, 301 when none
};

} // namespace soramina
