#pragma once

#include "print/print_state.h"

namespace soramina {

class Canvas;

// A series as printed segments between the slot centres of consecutive shown bars, each
// pitch long, in palette colour lineColor, from the first bar with `start` bars of data behind
// it; segments touching a value above 2^31 are left out. topValue is the value at the top
// edge of the chart being printed.
void PrintLinePlot(Canvas& printer, const PrintState& state, int start, const BarArray& series,
    float topValue, LineStyle style);

} // namespace soramina
