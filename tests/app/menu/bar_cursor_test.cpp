/*
 * Checks how the main chart's bar cursor answers a click and the arrow keys, on one fixed state
 * built by CursorState. Each case sets a bar and a line position, makes one call, and compares the
 * cursor's bar and x against SlotLeft, the left edge of a window slot. Slot k has its left edge at
 * 800 + k × 135 and holds bar 151 + k. Moves return whether the line moved. A click in an empty
 * slot may leave the line one slot off its bar, and later moves are checked for how they carry
 * that offset.
 */
#include "app/menu/bar_cursor.h"

#include <gtest/gtest.h>

namespace soramina {
namespace {

// 300 bars, the last 150 shown at a pitch of 135 on a chart 21196.8 twips wide: window slots 0..149
// hold bars 151..300, slots 150 and 151 are empty.
AppState CursorState()
{
    AppState state;
    state.market.bars.lastBar = 300;
    state.surface.scaleWidth = 21196.8f;
    state.surface.plotLeft = 800;
    state.surface.barPitch = 135;
    state.surface.shownBars = 150;
    state.surface.firstShownBar = 151;
    state.cursorBar = 300;
    // 800 + 149 × 135 = 20915, the left edge of slot 149, which holds bar 300.
    state.cursorX = 800 + 149 * 135;
    return state;
}

float SlotLeft(int slot)
{
    return float(800 + slot * 135);
}

TEST(BarCursor, ClickPutsTheLineOnTheClickedSlot)
{
    struct Case
    {
        const char* what;
        float x;
        int slot;
        float bar;
    };
    // Slot 10 starts at 2150 and holds bar 151 + 10 = 161. Slot 151 runs from 21185 to 21320, past
    // the chart's 21196.8, so it is the last slot: x = 30000 still gives slot 151 and bar 300.
    const Case cases[] = {
        {"right half of a slot", SlotLeft(10) + 100, 10, 161},
        {"left half of a slot", SlotLeft(10) + 10, 10, 161},
        {"label margin", 300, 0, 151},
        {"last bar", SlotLeft(149) + 67, 149, 300},
        {"empty slot right of the last bar", SlotLeft(150) + 50, 150, 300},
        {"far right", 30000, 151, 300},
    };
    for (const Case& c : cases) {
        AppState state = CursorState();
        MoveCursorToClick(state, c.x);
        EXPECT_EQ(state.cursorX, SlotLeft(c.slot)) << c.what;
        EXPECT_EQ(state.cursorBar, c.bar) << c.what;
    }
}

TEST(BarCursor, LineStandsInTheMiddleOfTheSlot)
{
    AppState state = CursorState();
    // 67.5 is half the 135 pitch, so the line stands at 20915 + 67.5 = 20982.5.
    EXPECT_EQ(CursorLineX(state), SlotLeft(149) + 67.5f);
}

TEST(BarCursor, KeysMoveByOneAndTenBarsWithinTheWindow)
{
    struct Case
    {
        const char* what;
        float bar;
        int slot;
        CursorKey key;
        bool lineMoves;
        float newBar;
        int newSlot;
    };
    // Up and Down step ten bars and Left and Right one. A step past an end stops at bar 151 or
    // 300: 295 + 10 is 305, so the cursor stops at 300, slot 149.
    const Case cases[] = {
        {"left", 200, 49, CursorKey::Left, true, 199, 48},
        {"right", 200, 49, CursorKey::Right, true, 201, 50},
        {"up", 200, 49, CursorKey::Up, true, 190, 39},
        {"down", 200, 49, CursorKey::Down, true, 210, 59},
        {"left on the first bar", 151, 0, CursorKey::Left, false, 151, 0},
        {"right on the last bar", 300, 149, CursorKey::Right, false, 300, 149},
        {"down five bars before the last", 295, 144, CursorKey::Down, true, 300, 149},
        {"up three bars after the first", 154, 3, CursorKey::Up, true, 151, 0},
        {"another key", 200, 49, CursorKey::Other, false, 200, 49},
    };
    for (const Case& c : cases) {
        AppState state = CursorState();
        state.cursorBar = c.bar;
        state.cursorX = SlotLeft(c.slot);
        EXPECT_EQ(MoveCursorByKey(state, c.key), c.lineMoves) << c.what;
        EXPECT_EQ(state.cursorBar, c.newBar) << c.what;
        EXPECT_EQ(state.cursorX, SlotLeft(c.newSlot)) << c.what;
    }
}

// A click right of the last bar leaves the line one slot off its bar; one-bar moves keep that
// offset until a ten-bar move reaches an end of the window.
TEST(BarCursor, OffsetFromAClickInTheEmptySlotLastsUntilAnEnd)
{
    AppState state = CursorState();
    // Slot 150 is empty, so bar 300 is chosen while the line stays at slot 150.
    MoveCursorToClick(state, SlotLeft(150) + 10);
    ASSERT_EQ(state.cursorBar, 300);

    EXPECT_TRUE(MoveCursorByKey(state, CursorKey::Left));
    // One slot left puts the line on slot 149, still one slot right of bar 299's slot 148.
    EXPECT_EQ(state.cursorBar, 299);
    EXPECT_EQ(state.cursorX, SlotLeft(149));

    EXPECT_TRUE(MoveCursorByKey(state, CursorKey::Down));
    // 299 + 10 is past the end, so the cursor stops at bar 300, and slot 149 is that bar's own
    // slot.
    EXPECT_EQ(state.cursorBar, 300);
    EXPECT_EQ(state.cursorX, SlotLeft(149));
}

TEST(BarCursor, ArrowKeysAreRecognised)
{
    EXPECT_EQ(CursorKeyOf(Qt::Key_Left), CursorKey::Left);
    EXPECT_EQ(CursorKeyOf(Qt::Key_Up), CursorKey::Up);
    EXPECT_EQ(CursorKeyOf(Qt::Key_Right), CursorKey::Right);
    EXPECT_EQ(CursorKeyOf(Qt::Key_Down), CursorKey::Down);
    EXPECT_EQ(CursorKeyOf(Qt::Key_Return), CursorKey::Other);
    EXPECT_EQ(CursorKeyOf(Qt::Key_Plus), CursorKey::Other);
}

} // namespace
} // namespace soramina
