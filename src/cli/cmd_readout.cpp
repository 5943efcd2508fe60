/*
 * Prints the viewer's readout text. Without --bar it prints the last-bar readout with the working
 * date texts; with --bar it prints the cursor readout at that bar. The strategy index is first
 * computed over the whole loaded series, so either readout can take its values at the chosen bar.
 */
#include "cli/cli_output.h"
#include "cli/command_args.h"
#include "cli/commands.h"
#include "engine/readout_text.h"
#include "engine/strategy_index.h"

#include <algorithm>
#include <cmath>

namespace soramina {

int RunReadout(CliContext& context, const QStringList& args)
{
    CommandArgs options(args);
    const std::optional<QString> barText = options.takeValue(QStringLiteral("--bar"));
    if (options.missingValue())
        return CliFail(context, QStringLiteral("readout: --bar にはバーの番号が必要です。"));
    if (!options.rest().isEmpty())
        return CliFail(context,
            QStringLiteral("readout: %1 という引数はありません（readout --help を参照）。")
                .arg(Echoed(options.rest())));

    const MarketData& market = context.market;
    const BarSeries& bars = market.bars;
    StrategyIndexSeries series;
    ComputeStrategyIndex(bars, series.index, series.smoothed, bars.lastBar);
    // lastBar is held as a float and rounded to the nearest int to index the series, so 520.0
    // gives 520.
    const int lastBar = int(std::lround(bars.lastBar));
    if (!barText) {
        *context.out << LastBarReadout(bars, lastBar, market.working, series.index[lastBar])
                     << '\n';
        return 0;
    }
    // A bar before the first is taken as the first, so a minus is allowed; nothing else but the
    // digits.
    const bool minus = barText->startsWith(QLatin1Char('-'));
    // PlainNumber reads the digits after an optional minus; "-3" becomes -3 and is then clamped to
    // 1 below.
    const std::optional<int> magnitude = PlainNumber(minus ? barText->mid(1) : *barText);
    const std::optional<int> requested
        = magnitude ? std::optional<int>(minus ? -*magnitude : *magnitude) : std::nullopt;
    if (!requested)
        return CliFail(
            context, QStringLiteral("readout: --bar にはバーの番号が必要です: %1").arg(Echoed(*barText)));
    // The cursor never leaves the loaded bars.
    const int bar = std::clamp(*requested, 1, std::max(lastBar, 1));
    *context.out << CursorReadout(bars, bar, series.index[bar], series.smoothed[bar]) << '\n';
    return 0;
}

} // namespace soramina
