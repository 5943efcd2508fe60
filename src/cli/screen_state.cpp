/*
 * Sets up the main screen's state for a command that runs without a display. It lays the screen
 * out for the given size, fills the chart surface and bar pitches, computes the strategy index up
 * to the last bar, and places the cursor and readout on that bar. It also turns "WxH" text into a
 * screen size in twips.
 */
#include "cli/screen_state.h"

#include "app/menu/main_layout.h"
#include "chart/bar_pitch.h"
#include "engine/readout_text.h"
#include "platform/display.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace soramina {
namespace {

constexpr float kCalendarHeightFraction = 0.05f;
constexpr int kSmallestScreen = 320;
constexpr int kLargestScreen = 16000;

} // namespace

void LoadMainScreenState(const MarketData& market, QSizeF screenTwips, CliScreenState& state)
{
    const MainLayout layout = LayOutMainScreen(screenTwips, kCalendarHeightFraction);
    ChartSurface& surface = state.surface;
    surface.left = layout.chart.left;
    surface.top = layout.chart.top;
    surface.width = layout.chart.width;
    surface.height = layout.chart.height;
    surface.scaleWidth = surface.fullWidth = surface.width;
    // subWidth is 0.6 of the chart width, and the second pitch below is found for it.
    surface.subWidth = float(double(surface.width) * 0.6);
    surface.plotLeft = 800;
    surface.shownBars = state.pitches.defaultShownBars;
    FindBarPitch(surface.width, 800, 301, surface.shownBars, state.pitches.mainBarPitch);
    FindBarPitch(surface.subWidth, 600, 301, surface.shownBars, state.pitches.subBarPitch);
    surface.barPitch = state.pitches.mainBarPitch;

    const BarSeries& bars = market.bars;
    ComputeStrategyIndex(bars, state.mainIndex, state.mainSmoothed, bars.lastBar);
    surface.valueTop = 101;
    surface.valueBottom = -1;
    const double lastBar = std::nearbyint(std::clamp(double(bars.lastBar), 0.0, double(kBarSlots)));
    // The last bar closes the shown window: with last bar 300 and 150 shown bars, the first shown
    // bar is 151. With fewer bars than are shown, it is clamped to 1.
    surface.firstShownBar
        = std::int16_t(std::clamp(lastBar - surface.shownBars + 1, 1.0, double(kBarSlots)));
    // Only slots 1 to the last bar are copied; slots after it in series.index keep whatever they
    // held.
    std::copy(state.mainIndex.begin() + 1, state.mainIndex.begin() + 1 + int(lastBar),
        state.series.index.begin() + 1);
    state.cursorBar = float(lastBar);
    state.lastBarReadout = LastBarReadout(
        bars, int(lastBar), market.working, state.series.index[std::size_t(lastBar)]);
}

std::optional<QSizeF> ParseScreenSize(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int width = match.captured(1).toInt();
    const int height = match.captured(2).toInt();
    // Each side may be from 320 to 16000 pixels, with no limit on the area.
    if (std::min(width, height) < kSmallestScreen || std::max(width, height) > kLargestScreen)
        return std::nullopt;
    return QSizeF(PixelsToTwips(width), PixelsToTwips(height));
}

} // namespace soramina
