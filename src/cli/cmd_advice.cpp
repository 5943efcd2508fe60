/*
 * Prints the oracle advice for one week as the viewer computes it. The week options pick the
 * evaluated bar, RunWeeklyEngine runs the engine up to that bar, and OracleValuesAt gives x, x1, y
 * and y1, which are printed first as key=value lines. Index codes of the stock-advice kind are
 * refused before any engine run. For the no-comment kind a fixed text follows, with file and
 * position empty. Otherwise SelectAdvice picks the advice file and position, and the header and
 * the advice file's lines follow, escaped.
 */
#include "cli/cli_output.h"
#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/week_option.h"
#include "cli/weekly_run.h"
#include "engine/advice.h"
#include "platform/escaped_text.h"

namespace soramina {

int RunAdvice(CliContext& context, const QStringList& args)
{
    CommandArgs options(args);
    const WeekOptions week = TakeWeekOptions(options);
    // missingValue reports that --week came last with no value after it.
    if (options.missingValue())
        return CliFail(context, QStringLiteral("advice: --week の値がありません（advice --help を参照）。"));
    // Whatever TakeWeekOptions left is unknown, and all of it is echoed in one message.
    if (!options.rest().isEmpty())
        return CliFail(context,
            QStringLiteral("advice: %1 という引数はありません（advice --help を参照）。")
                .arg(Echoed(options.rest())));
    const float indexCode = context.market.indexCode;
    const AdviceKind kind = AdviceKindForCode(indexCode);
    if (kind == AdviceKind::StockAdvice)
        return CliFail(context, StockAdviceRefusal(QStringLiteral("advice"), indexCode));

    const BarSeries& bars = context.market.bars;
    // EvaluatedBar yields either the bar number or the message for a bad week choice.
    const std::variant<int, QString> p = EvaluatedBar(week, bars, QStringLiteral("advice"));
    if (const QString* fault = std::get_if<QString>(&p))
        return CliFail(context, *fault);
    const WeeklyRun run = RunWeeklyEngine(bars, std::get<int>(p));
    const OracleValues values = OracleValuesAt(run.smoothed, run.index, run.p);
    QTextStream& out = *context.out;
    out << "x=" << ShortestText(values.x) << '\n'
        << "x1=" << ShortestText(values.x1) << '\n'
        << "y=" << ShortestText(values.y) << '\n'
        << "y1=" << ShortestText(values.y1) << '\n';
    if (kind == AdviceKind::NoComment) {
        out << "file=\nposition=\n";
        // NoCommentText holds CR LF lines; each is printed on a line of its own ending in LF.
        for (const QString& line : NoCommentText().split(QLatin1String("\r\n")))
            out << line << '\n';
        return 0;
    }
    const AdviceChoice choice = SelectAdvice(values);
    out << "file=" << choice.fileName << '\n'
        << "position=" << ShortestText(std::int32_t(choice.position)) << '\n';
    // A run.p outside 0..kBarSlots gives the header a date of 0 rather than an index into
    // dateShort.
    const float date = run.p >= 0 && run.p <= kBarSlots ? bars.dateShort[run.p] : 0;
    out << AdviceHeader(date, values.x) << '\n';
    const AdviceRead advice = ReadAdvice(context.paths.programDir, choice);
    // The advice is optional: without it the four lines stay empty, as on the screen.
    if (!advice.fault.isEmpty())
        CliWarn(context, advice.fault);
    // The texts come from a file: nothing in them may steer the terminal or hide other text.
    for (const QString& line : advice.lines)
        out << EscapedText(line) << '\n';
    return 0;
}

} // namespace soramina
