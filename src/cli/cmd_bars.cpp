/*
 * Prints every bar slot of the loaded series as CSV. There is one row per slot from 1 to
 * kBarSlots, and each number is in its ShortestText form.
 */
#include "cli/cli_output.h"
#include "cli/commands.h"

namespace soramina {

int RunBars(CliContext& context, const QStringList& args)
{
    // bars takes no arguments, so any argument at all fails.
    if (!args.isEmpty())
        return CliFail(
            context, QStringLiteral("bars: 引数はいりません: %1").arg(Echoed(args)));
    const BarSeries& b = context.market.bars;
    QTextStream& out = *context.out;
    out << "slot,date_short,date_long,open,high,low,close,volume,split,adj_open,adj_high,adj_low,"
           "adj_close\n";
    for (int slot = 1; slot <= kBarSlots; ++slot) {
        // slot and splitPercent are converted to int32 so they print as whole numbers.
        const QString fields[] = {
            ShortestText(std::int32_t(slot)),
            ShortestText(b.dateShort[slot]),
            ShortestText(b.dateLong[slot]),
            ShortestText(b.open[slot]),
            ShortestText(b.high[slot]),
            ShortestText(b.low[slot]),
            ShortestText(b.close[slot]),
            ShortestText(b.volume[slot]),
            ShortestText(std::int32_t(b.splitPercent[slot])),
            ShortestText(b.adjOpen[slot]),
            ShortestText(b.adjHigh[slot]),
            ShortestText(b.adjLow[slot]),
            ShortestText(b.adjClose[slot]),
        };
        // No field can contain a comma, since every field is a number, so the fields are joined
        // with commas unquoted.
        out << QStringList(std::begin(fields), std::end(fields)).join(QLatin1Char(',')) << '\n';
    }
    return 0;
}

} // namespace soramina
