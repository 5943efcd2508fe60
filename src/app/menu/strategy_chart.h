#pragma once

#include "app/app_state.h"

namespace soramina {

class Canvas;

// The strategy index chart of the main screen: recomputes the index pair from the bars, draws the
// grid, the index line, the calendar strip, the title and the nine advice texts over what the chart
// already holds (it is never cleared), and puts the cursor and the readout on the last bar
// (cursorBar, cursorX, indexText, volumeText, lastBarReadout).
void DrawStrategyChart(AppState& state, Canvas& chart, Canvas& calendar);

// The step of the main chart's index grid: levels 0, 10 ... 100.
inline constexpr float kMainGridStep = 10;

// The advice texts in the order drawn, with the index level their top stands at.
struct AdviceText
{
    float widthFraction; // x = plotLeft + this fraction of the chart's width
    float level;
    const char16_t* text;
};
extern const AdviceText kMainAdviceTexts[9];

} // namespace soramina
