#pragma once

#include "app/app_state.h"

namespace soramina {

// The overlay switch of the main screen: flips smoothShown, and when it turns on draws the smoothed
// index as a light-red line over the chart. Nothing is erased when it turns off: the line stays in
// the chart's image; the switch decides what a printed page carries.
void ToggleSmoothedOverlay(AppState& state);

} // namespace soramina
