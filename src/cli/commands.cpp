#include "cli/commands.h"

namespace soramina {

std::span<const CliCommand> Commands()
{
    static const CliCommand commands[] = {
        {"info", runInfo, "", "the installation and the loaded bars as key=value lines",
            "Prints one key=value line each for the program and data directories, the host type,\n"
            "the index code, the bar period, the date and price files, lastBar, firstBar,\n"
            "savedLastBar and the last bar's date texts (yearText, monthText, dayText and their\n"
            "saved copies). Numbers are printed in their shortest exact form.\n"},
        {"bars", runBars, "", "the 300 bar slots as CSV",
            "Prints a CSV header and one row for each bar slot 1 to 300:\n"
            "  slot,date_short,date_long,open,high,low,close,volume,split,\n"
            "  adj_open,adj_high,adj_low,adj_close\n"
            "date_short is YYMMDD as the date file holds it, date_long YYYYMMDD; the prices are\n"
            "the loaded ones (gaps filled from the week before), volume is rounded to one decimal\n"
            "with a floor of 1 up to the last bar, split is the split percentage and adj_* are\n"
            "the prices adjusted for later splits. Numbers are printed in their shortest exact\n"
            "form (the shortest text that reads back as the same float or double).\n"},
    };
    return commands;
}

} // namespace soramina
