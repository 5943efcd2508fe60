#include "cli/cli_output.h"
#include "cli/commands.h"
#include "platform/escaped_text.h"
#include "platform/file_lookup.h"

namespace soramina {

int RunInfo(CliContext& context, const QStringList& args)
{
    if (!args.isEmpty())
        return CliFail(
            context, QStringLiteral("info: 引数はいりません: %1").arg(Echoed(args)));
    const InstallPaths& paths = context.paths;
    const MarketData& market = context.market;
    const QList<std::pair<const char*, QString>> lines = {
        {"programDir", context.programDirShown},
        {"dataDir", paths.dataDir},
        {"currentDataDir", paths.currentDataDir},
        {"hostType", ShortestText(std::int32_t(paths.hostType))},
        {"indexCode", ShortestText(market.indexCode)},
        {"dataPeriod", ShortestText(std::int32_t(market.dataPeriod))},
        // The names the files were opened under, which may differ in case from the ones looked for.
        {"dateFile", ResolveCaseInsensitive(DateFilePath(paths.currentDataDir, market.dataPeriod))},
        {"priceFile",
            ResolveCaseInsensitive(
                PriceFilePath(paths.currentDataDir, market.dataPeriod, market.indexCode))},
        {"lastBar", ShortestText(market.bars.lastBar)},
        {"firstBar", ShortestText(market.bars.firstBar)},
        {"savedLastBar", ShortestText(market.savedLastBar)},
        {"yearText", market.working.year},
        {"monthText", market.working.month},
        {"dayText", market.working.day},
        {"savedYearText", market.saved.year},
        {"savedMonthText", market.saved.month},
        {"savedDayText", market.saved.day},
    };
    // Paths are the user's folder names: nothing in them may start a line of its own or steer
    // the terminal.
    for (const auto& [key, value] : lines)
        *context.out << key << '=' << EscapedText(value) << '\n';
    return 0;
}

} // namespace soramina
