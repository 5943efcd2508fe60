#pragma once

#include "data/bar_series.h"

namespace soramina {

// A bar series in memory: the 300 weekly dates of HostFixture::WeeklyDates (the last one
// 2023-11-24) and `count` steady bars in slots 1..count (open 1000 + slot, high + 10, low - 10,
// close + 5, volume 100 + slot), adjusted prices equal to the raw ones; lastBar = count,
// firstBar = 1.
BarSeries WeeklyBarSeries(int count = kBarSlots);

// The YYMMDD number of a date.
float DateShort(int year, int month, int day);

} // namespace soramina
