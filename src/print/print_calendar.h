#pragma once

#include "print/print_state.h"

namespace soramina {

class Canvas;

// The date band under the chart at layout.top: for weekly bars a grey quarter guide across the
// chart and the month number at the first bar of January, April, July and October, and the
// two-digit year in grey at the first bar of each new year. A bar without a date ends the
// band. The fore colour stays as the last label set it.
void PrintCalendar(Canvas& printer, const PrintState& state);

} // namespace soramina
