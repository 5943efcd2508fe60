#pragma once

#include "cli/command_args.h"
#include "data/bar_series.h"

#include <QString>

#include <optional>
#include <variant>

namespace soramina {

// The loaded bars a week can be evaluated at: firstBar to lastBar (empty when first > last).
struct LoadedBarRange
{
    int first = 1;
    int last = 0;
};
LoadedBarRange LoadedBars(const BarSeries& bars);

// The week a weekly command evaluates: this week (the loaded last bar), last week
// (--last-week) or the bar that --week BAR names.
struct WeekOptions
{
    bool lastWeek = false;
    std::optional<QString> week; // the text given with --week
    bool given() const { return lastWeek || week.has_value(); }
};

// Takes --last-week and --week out of the arguments (a --week without its value is reported
// through options.missingValue()).
WeekOptions TakeWeekOptions(CommandArgs& options);

// The bar p to evaluate the weekly engine at, or the one-line message why the options name
// none: BAR is a whole number from the first loaded bar to the last, and --week and
// --last-week exclude each other. `command` begins the message.
std::variant<int, QString> EvaluatedBar(
    const WeekOptions& week, const BarSeries& bars, const QString& command);

} // namespace soramina
