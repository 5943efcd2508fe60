#pragma once

#include "app/app_state.h"

namespace soramina {

// The readout of the last bar: volumeText and lastBarReadout for the bar at lastBar.
void WriteLastBarReadout(AppState& state);

// The readout of the bar under the cursor (cursorBar), with its smoothed index after "SM:";
// rewrites volumeText and indexText.
QString WriteCursorReadout(AppState& state);

} // namespace soramina
