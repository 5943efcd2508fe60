#pragma once

#include "app/app_state.h"

namespace soramina {

enum class CursorKey { Left, Up, Right, Down, Other };

CursorKey CursorKeyOf(int qtKey);

// Puts the cursor on the window slot that holds a click at x (chart units) and reads out the bar of
// that slot, the first bar for a click on the label margin and the last bar for a click right of
// it. The cursor line always moves.
void MoveCursorToClick(AppState& state, float x);

// Moves the cursor by one (left, right) or ten (up, down) bars within the window. Returns whether
// the cursor line moves; at an end of the window a one-bar move leaves it standing.
bool MoveCursorByKey(AppState& state, CursorKey key);

// Puts the cursor on `bar`, one of the bars shown (an update keeps the cursor on its date).
void PlaceCursorOnBar(AppState& state, float bar);

// The x of the cursor line: the middle of the slot at cursorX.
float CursorLineX(const AppState& state);

} // namespace soramina
