/*
 * Moves the main chart's bar cursor, which is two linked values in AppState: cursorBar, the bar
 * number read out, and cursorX, the left edge of the window slot the cursor line stands in.
 * Clicks, arrow keys and direct placement each update both values from the ChartSurface geometry
 * (plotLeft, barPitch, firstShownBar, shownBars). Each one ends by clamping cursorBar to the
 * loaded bars, so the readout can index the bar arrays with it.
 */
#include "app/menu/bar_cursor.h"

#include <algorithm>
#include <cmath>

namespace soramina {
namespace {

// Keeps cursorBar within 1..lastBar. The std::max keeps the upper bound at least 1 when no bars
// are loaded, since std::clamp needs its low bound not above its high bound.
void LimitToBars(AppState& state)
{
    state.cursorBar = std::clamp(state.cursorBar, 1.0f, std::max(1.0f, state.market.bars.lastBar));
}

} // namespace

// Only the four arrow keys map to a move. Every other key is Other, which MoveCursorByKey leaves
// alone and the screen's event filter passes on.
CursorKey CursorKeyOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Left:
        return CursorKey::Left;
    case Qt::Key_Up:
        return CursorKey::Up;
    case Qt::Key_Right:
        return CursorKey::Right;
    case Qt::Key_Down:
        return CursorKey::Down;
    default:
        return CursorKey::Other;
    }
}

void MoveCursorToClick(AppState& state, float x)
{
    const ChartSurface& surface = state.surface;
    const double plotLeft = surface.plotLeft;
    const double pitch = surface.barPitch;

    // The count of whole slots between plotLeft and the scale's right edge caps the slot search,
    // so a click far to the right stops on the last slot.
    const int lastSlot = int(std::floor((double(surface.scaleWidth) - plotLeft) / pitch));
    int slot = 0;
    // Walks right while the next slot's left edge is still left of x. With plotLeft 10, pitch 2
    // and x 15, the slot becomes 2 and cursorX becomes 14. Any click up to plotLeft + pitch, the
    // label margin included, stays on slot 0.
    while (slot < lastSlot && plotLeft + (slot + 1) * pitch < x)
        ++slot;
    state.cursorX = float(plotLeft + slot * pitch);

    // The bar comes from x clamped to the shown slots, not from the slot found above. This makes a
    // click left of the plot read the first shown bar and a click past the last shown slot read
    // the last one.
    const double lastShownLeft = plotLeft + (double(surface.shownBars) - 1) * pitch;
    const double xc = std::clamp(double(x), plotLeft, std::max(plotLeft, lastShownLeft));
    // With firstShownBar 51, plotLeft 10 and pitch 2, x 15 gives 51 + floor(5 / 2) = bar 53.
    state.cursorBar = float(surface.firstShownBar + std::floor((xc - plotLeft) / pitch));
    LimitToBars(state);
}

bool MoveCursorByKey(AppState& state, CursorKey key)
{
    const ChartSurface& surface = state.surface;
    const double pitch = surface.barPitch;
    const float firstBar = surface.firstShownBar;
    const float lastBar = state.market.bars.lastBar;
    bool lineMoves = false;

    switch (key) {
    case CursorKey::Left:
        // A one-bar move only happens above the first shown bar. At that end the bar is pinned and
        // the line stays, so false is returned.
        if (state.cursorBar > firstBar) {
            state.cursorBar = float(double(state.cursorBar) - 1);
            state.cursorX = float(double(state.cursorX) - pitch);
            lineMoves = true;
        } else {
            state.cursorBar = firstBar;
        }
        break;
    case CursorKey::Up:
        // A ten-bar jump always reports a move. When it overshoots, both the bar and the line snap
        // to the first slot.
        state.cursorBar = float(double(state.cursorBar) - 10);
        state.cursorX = float(double(state.cursorX) - 10 * pitch);
        if (state.cursorBar < firstBar) {
            state.cursorBar = firstBar;
            state.cursorX = surface.plotLeft;
        }
        lineMoves = true;
        break;
    case CursorKey::Right:
        // Mirrors Left: at the last bar the cursor is pinned and the line stays put.
        if (state.cursorBar < lastBar) {
            state.cursorBar = float(double(state.cursorBar) + 1);
            state.cursorX = float(double(state.cursorX) + pitch);
            lineMoves = true;
        } else {
            state.cursorBar = lastBar;
        }
        break;
    case CursorKey::Down:
        state.cursorBar = float(double(state.cursorBar) + 10);
        state.cursorX = float(double(state.cursorX) + 10 * pitch);
        // An overshoot snaps the line to the left edge of the last shown slot, plotLeft +
        // (shownBars - 1) * pitch.
        if (state.cursorBar > lastBar) {
            state.cursorBar = lastBar;
            state.cursorX = float(surface.plotLeft + (double(surface.shownBars) - 1) * pitch);
        }
        lineMoves = true;
        break;
    case CursorKey::Other:
        break;
    }
    // Runs for every key, so even Other ends with cursorBar inside the loaded bars.
    LimitToBars(state);
    return lineMoves;
}

void PlaceCursorOnBar(AppState& state, float bar)
{
    const ChartSurface& surface = state.surface;
    state.cursorBar = bar;
    LimitToBars(state);
    // cursorX is derived from the clamped bar's offset from the first shown bar. With plotLeft 10,
    // pitch 2, firstShownBar 51 and bar 60, this gives 10 + 9 * 2 = 28.
    state.cursorX = float(double(surface.plotLeft)
        + (double(state.cursorBar) - surface.firstShownBar) * double(surface.barPitch));
}

float CursorLineX(const AppState& state)
{
    // Half a pitch right of the slot's left edge; cursorX 28 with pitch 2 gives 29.
    return float(double(state.cursorX) + double(state.surface.barPitch) / 2);
}

} // namespace soramina
