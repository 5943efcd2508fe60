#include "cli/week_option.h"

#include <QRegularExpression>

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
    if (!week.week)
        return week.lastWeek ? lastBar - 1 : lastBar;
    if (week.lastWeek)
        return QStringLiteral("%1: --week and --last-week exclude each other").arg(command);
    const LoadedBarRange range = LoadedBars(bars);
    if (range.first > range.last)
        return QStringLiteral("%1: --week: no bar is loaded").arg(command);
    // Digits only: no sign, blank or fraction is taken for a bar number.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    bool ok = digits.match(*week.week).hasMatch();
    const int bar = ok ? week.week->toInt(&ok) : 0;
    if (!ok || bar < range.first || bar > range.last)
        return QStringLiteral("%1: --week needs a bar number from %2 to %3: %4")
            .arg(command)
            .arg(range.first)
            .arg(range.last)
            .arg(*week.week);
    return bar;
}

} // namespace soramina
