#pragma once

#include "data/bar_series.h"
#include "engine/checked_arithmetic.h"

namespace soramina {

// A slot of a bar array, reading 0 outside the slots that exist (a window that starts before
// slot 0 when fewer bars are stored than shown).
template <typename T> T SlotAt(const SlotArray<T>& values, int slot)
{
    return slot >= 0 && slot <= kBarSlots ? values[std::size_t(slot)] : T {};
}

// The first slot from `from` on whose raw close is not 0; kBarSlots + 1 when there is none.
inline int FirstSlotWithClose(const BarSeries& bars, int from = 1)
{
    int slot = from < 0 ? 0 : from;
    while (slot <= kBarSlots && bars.close[std::size_t(slot)] == 0)
        ++slot;
    return slot;
}

} // namespace soramina
