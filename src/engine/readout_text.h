#pragma once

#include "data/bar_series.h"
#include "data/market_data.h"

#include <QString>

namespace soramina {

// The strategy index as the readouts show it: its decimal text cut after the first digit behind
// the point (63.47 -> "63.4", .25 -> ".2"); a whole number stays whole.
QString IndexText(float index);

// The volume as the readouts show it (labelled 万株): its decimal text without the last
// character (123456 -> "12345", 1234.5 -> "1234.").
QString VolumeText(double volume);

// The readout line of the last bar above the main chart, with the date texts of the loaded
// series (the month keeps its leading zero: 01).
QString LastBarReadout(const BarSeries& bars, int bar, const DateTexts& date, float index);

// The readout line of the bar under the cursor, its date taken from dateLong (month and day
// without leading zero) and the smoothed index after "SM:".
QString CursorReadout(const BarSeries& bars, int bar, float index, float smoothed);

// What a screen reader reads of the weekly candle chart: the week of its last candle and that
// candle's prices ("2023年1月5日の週  始値15012.5円  高値15230円  安値14980.25円  終値15101円").
QString CandleReadout(const BarSeries& bars, int bar);

// What a screen reader reads of the weekly volume chart: the week of its last bar and that
// bar's volume as the readout line gives it ("2023年1月5日の週  週出来高 2431.万株").
QString VolumeReadout(const BarSeries& bars, int bar);

// What a screen reader reads of the trend curve chart: the bar's date and the curve's value
// there, cut as the index is ("2023年1月5日   大勢曲線 -3.4").
QString TrendReadout(const BarSeries& bars, int bar, float trend);

} // namespace soramina
