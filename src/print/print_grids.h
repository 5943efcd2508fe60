#pragma once

#include "print/print_state.h"

#include <QRectF>

#include <optional>

namespace soramina {

// Labels of the guides stand inside the chart, clear of its frame lines; a label that would run
// into the chart's title (its rectangle on the page, when given) stands right of it instead.

class Canvas;

// The value scale of an index chart from bottom value p to top value q, the page x of the bar
// slots, and a dotted guide with its label at every multiple of the step r (up to 10 r)
// strictly between p and q, in the printer's fore colour.
void PrintIndexGrid(Canvas& printer, PrintState& state, float p, float q, float r,
    const std::optional<QRectF>& title = std::nullopt);

// The same for a trend chart: guides in dark green at the multiples of 5 or 10 (up to five
// either side of 0) strictly between p and q. The step is 10 when the bound of larger
// magnitude (the bottom on a tie) is 20 or more, 5 otherwise.
void PrintTrendGrid(Canvas& printer, PrintState& state, float p, float q,
    const std::optional<QRectF>& title = std::nullopt);

} // namespace soramina
