/*
 * Prints the strategy-index components, the index and its smoothed form for each slot as CSV.
 * Without --weekly, ComputeStrategyIndex runs once over the loaded series up to bars.lastBar. With
 * --weekly, the week options choose a bar, and the weekly engine run to that bar supplies all
 * three series. --week and --last-week are refused without --weekly.
 */
#include "cli/cli_output.h"
#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/week_option.h"
#include "cli/weekly_run.h"
#include "engine/strategy_index.h"

namespace soramina {

int RunComponents(CliContext& context, const QStringList& args)
{
    CommandArgs options(args);
    // --weekly is taken first, so neither TakeWeekOptions nor rest() sees it.
    const bool weekly = options.takeFlag(QStringLiteral("--weekly"));
    const WeekOptions week = TakeWeekOptions(options);
    if (options.missingValue())
        return CliFail(context, QStringLiteral("components: --week の値がありません（components --help を参照）。"));
    if (!options.rest().isEmpty())
        return CliFail(context,
            QStringLiteral("components: %1 という引数はありません（components --help を参照）。")
                .arg(Echoed(options.rest())));
    if (week.lastWeek && !weekly)
        return CliFail(
            context, QStringLiteral("components: --last-week は --weekly と一緒に使います。"));
    if (week.week && !weekly)
        return CliFail(context, QStringLiteral("components: --week は --weekly と一緒に使います。"));

    const BarSeries& bars = context.market.bars;
    // The arrays start zeroed; whichever branch runs below fills them.
    BarArray index {};
    BarArray smoothed {};
    StrategyComponents components;
    if (weekly) {
        const std::variant<int, QString> p = EvaluatedBar(week, bars, QStringLiteral("components"));
        if (const QString* fault = std::get_if<QString>(&p))
            return CliFail(context, *fault);
        WeeklyRun run = RunWeeklyEngine(bars, std::get<int>(p));
        index = run.index;
        smoothed = run.smoothed;
        components = run.components;
    } else {
        ComputeStrategyIndex(bars, index, smoothed, bars.lastBar, &components);
    }
    QTextStream& out = *context.out;
    out << "slot,c1,c2,c3,c4,c5,c6,c7,c8,c9,index,smoothed\n";
    for (int slot = 1; slot <= kBarSlots; ++slot) {
        out << ShortestText(std::int32_t(slot));
        // component() is numbered from 1 up to StrategyComponents::kCount.
        for (int number = 1; number <= StrategyComponents::kCount; ++number)
            out << ',' << ShortestText(components.component(number)[slot]);
        out << ',' << ShortestText(index[slot]) << ',' << ShortestText(smoothed[slot]) << '\n';
    }
    return 0;
}

} // namespace soramina
