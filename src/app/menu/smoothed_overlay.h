#pragma once

#include "app/app_state.h"

namespace soramina {

// The overlay switch of the main screen: flips smoothShown, and when it turns on draws the smoothed
// index as a light-red line over the chart. Nothing is erased when it turns off: the line stays in
// the chart's picture; the switch decides what a printed page carries.
void ToggleSmoothedOverlay(AppState& state);

// The smoothed index as a light-red line of width 2 on the index line's scale, after which the
// chart is scaled again for the bar cursor. The cursor keeps its bar and its slot.
void DrawSmoothedLine(AppState& state);

} // namespace soramina
