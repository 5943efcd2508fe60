/*
 * Prints, for each loaded week, the oracle x and y as CSV. For index codes of the oracle kind,
 * each row also gives the advice file and position. Each week gets an engine run of its own up to
 * that week, so a row matches what advice --week prints for that bar. Codes of the stock-advice
 * kind are refused before any output.
 */
#include "cli/cli_output.h"
#include "cli/commands.h"
#include "cli/week_option.h"
#include "cli/weekly_run.h"
#include "engine/advice.h"

namespace soramina {

int RunHistory(CliContext& context, const QStringList& args)
{
    if (!args.isEmpty())
        return CliFail(context,
            QStringLiteral("history: %1 という引数はありません（history --help を参照）。")
                .arg(Echoed(args)));
    const float indexCode = context.market.indexCode;
    const AdviceKind kind = AdviceKindForCode(indexCode);
    if (kind == AdviceKind::StockAdvice)
        return CliFail(context, StockAdviceRefusal(QStringLiteral("history"), indexCode));

    const BarSeries& bars = context.market.bars;
    const LoadedBarRange range = LoadedBars(bars);
    QTextStream& out = *context.out;
    out << "slot,date,x,y,file,position\n";
    // Each week as advice --week p computes it: one engine run of its own, reading no bar
    // after p.
    for (int p = range.first; p <= range.last; ++p) {
        const WeeklyRun run = RunWeeklyEngine(bars, p);
        const OracleValues values = OracleValuesAt(run.smoothed, run.index, p);
        // IsoDate writes the YYYYMMDD long date as YYYY-MM-DD.
        out << ShortestText(std::int32_t(p)) << ',' << IsoDate(bars.dateLong[std::size_t(p)]) << ','
            << ShortestText(values.x) << ',' << ShortestText(values.y) << ',';
        if (kind == AdviceKind::Oracle) {
            const AdviceChoice choice = SelectAdvice(values);
            out << choice.fileName << ',' << ShortestText(std::int32_t(choice.position));
        } else {
            // For any other kind, this comma leaves file and position empty while the row keeps
            // its six columns.
            out << ',';
        }
        out << '\n';
    }
    return 0;
}

} // namespace soramina
