#pragma once

#include "print/page_header.h"
#include "print/print_state.h"

#include <cstdint>

namespace soramina {

class Canvas;

// What the main page takes from the main screen.
struct MainPageSources
{
    const BarArray& index; // the main screen's index pair
    const BarArray& smoothed;
    std::uint8_t smoothShown = 0;
    float cursorBar = 0;
    QString readoutText; // the text in the main screen's readout box
};

// The strategy index chart page: header, index grid with solid 80/50/35 levels, the index
// line (and the smoothed line when shown), date band, readout line, title, zone texts, cursor
// line and frame; then the document ends. The lines and the cursor line stand on the screen
// chart's slots at page scale.
void PrintMainPage(Canvas& printer, PrintState& state, const MainPageSources& sources,
    const HeaderPictures& pictures);

} // namespace soramina
