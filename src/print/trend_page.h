#pragma once

#include "print/page_header.h"
#include "print/print_state.h"

namespace soramina {

class Canvas;

// The trend chart page: header, the last bar's readout, the strategy index chart and below it
// the major trend curve chart, each with title, date band and frame, in the full-width layout
// whatever the trend screen shows; then the document ends. Sets the chart surface to the
// full-width values and leaves layout.top at the second chart.
void PrintTrendPage(Canvas& printer, PrintState& state, const HeaderPictures& pictures);

} // namespace soramina
