/*
 * Turns --week and --last-week into the bar at which a weekly command evaluates its engine.
 * TakeWeekOptions must run first to take the options out of the arguments; EvaluatedBar then
 * checks them against the range LoadedBars clamps to slots 1..kBarSlots.
 */
#include "cli/week_option.h"

#include "cli/cli_output.h"

#include <algorithm>
#include <cmath>

namespace soramina {

LoadedBarRange LoadedBars(const BarSeries& bars)
{
    // firstBar and lastBar hold whole numbers; slot 0 is never a bar.
    return {std::max(int(std::lround(bars.firstBar)), 1),
        std::min(int(std::lround(bars.lastBar)), kBarSlots)};
}

WeekOptions TakeWeekOptions(CommandArgs& options)
{
    WeekOptions week;
    week.lastWeek = options.takeFlag(QStringLiteral("--last-week"));
    week.week = options.takeValue(QStringLiteral("--week"));
    return week;
}

std::variant<int, QString> EvaluatedBar(
    const WeekOptions& week, const BarSeries& bars, const QString& command)
{
    const int lastBar = int(std::lround(bars.lastBar));
    // Without --week nothing is range-checked: with lastBar 200, --last-week gives 199, otherwise
    // 200.
    if (!week.week)
        return week.lastWeek ? lastBar - 1 : lastBar;
    if (week.lastWeek)
        return QStringLiteral("%1: --week と --last-week は一緒に使えません。").arg(command);
    const LoadedBarRange range = LoadedBars(bars);
    if (range.first > range.last)
        return QStringLiteral("%1: --week: 読み込んだ週足がありません。").arg(command);
    const std::optional<int> bar = PlainNumber(*week.week);
    // Example: with loaded bars 3..200, "--week 250" or a value PlainNumber cannot read ends here
    // with the message.
    if (!bar || *bar < range.first || *bar > range.last)
        return QStringLiteral("%1: --week の値 %4 は %2 から %3 までの足の番号ではありません。")
            .arg(command)
            .arg(range.first)
            .arg(range.last)
            .arg(Echoed(*week.week));
    return *bar;
}

} // namespace soramina
