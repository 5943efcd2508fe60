/*
 * Holds the command table of soramina-cli. Each entry binds a command name to the function that
 * runs it, together with the argument synopsis, the one-line summary and the full help text as C
 * strings. Commands() hands the table out as a span, in the order the entries are written here.
 * The texts are only printed, so nothing here keeps them in step with what each run function
 * actually accepts.
 */
#include "cli/commands.h"

namespace soramina {

// The span points into a function-local static array, so it stays valid for the whole program. The
// table is built once, at the first call, with the thread-safe initialisation that C++ gives every
// local static.
std::span<const CliCommand> Commands()
{
    // There are ten entries, each in the field order of CliCommand: name, run, arguments, summary,
    // help. An empty arguments string marks a command that takes none, matching RunSeries, which
    // refuses any argument. The watch synopsis names the same --count and --timeout that RunWatch
    // takes. Each help text is made of adjacent string literals that the compiler joins, with
    // every line ending in a newline; the advice entry splits one line across two literals. A new
    // command needs an entry here and its function declared in commands.h; a changed option needs
    // its synopsis and help edited by hand.
    static const CliCommand commands[] = {
        {"info", RunInfo, "", "the installation and the loaded bars as key=value lines",
            "Prints one key=value line each for the program and data directories, the host type,\n"
            "the index code, the bar period, the date and price files, lastBar, firstBar,\n"
            "savedLastBar and the last bar's date texts (yearText, monthText, dayText and their\n"
            "saved copies). Numbers are printed in their shortest exact form.\n"},
        {"bars", RunBars, "", "the 300 bar slots as CSV",
            "Prints a CSV header and one row for each bar slot 1 to 300:\n"
            "  slot,date_short,date_long,open,high,low,close,volume,split,\n"
            "  adj_open,adj_high,adj_low,adj_close\n"
            "date_short is YYMMDD as the date file holds it, date_long YYYYMMDD; the prices are\n"
            "the loaded ones (gaps filled from the week before), volume is rounded to one decimal\n"
            "with a floor of 1 up to the last bar, split is the split percentage and adj_* are\n"
            "the prices adjusted for later splits. Numbers are printed in their shortest exact\n"
            "form (the shortest text that reads back as the same float or double).\n"},
        {"series", RunSeries, "", "strategy index, smoothed index and major trend curve as CSV",
            "Prints a CSV header and one row for each bar slot 1 to 300:\n"
            "  slot,index,smoothed,trend\n"
            "index is the strategy index of the main screen (0 to 100, from bar 31 on; bars 1\n"
            "to 30 hold 100), smoothed its copy smoothed with the factor 1/3, and trend the\n"
            "major trend curve of the trend screen (the smoothed deviation of each bar's high\n"
            "or low from its 50-week volume-weighted average, in percent). All three are\n"
            "computed up to the loaded last bar; later slots hold 0.\n"},
        {"components", RunComponents, "[--weekly [--last-week | --week BAR]]",
            "the nine components of the strategy index as CSV",
            "Prints a CSV header and one row for each bar slot 1 to 300:\n"
            "  slot,c1,c2,c3,c4,c5,c6,c7,c8,c9,index,smoothed\n"
            "The components, in the order in which their scores are added:\n"
            "  c1 smoothed extreme deviation (high or low against the 13-week volume-weighted\n"
            "     average, in percent, smoothed with the factor 2/13)\n"
            "  c2 turnover deviation (4-week against 13-week average turnover, in percent,\n"
            "     smoothed with the factor 1/3)\n"
            "  c3 average spread (4-week against 13-week volume-weighted average, in percent,\n"
            "     smoothed with the factor 1/3)\n"
            "  c4 rank correlation of the closes of 9 weeks against time (-100 to 100)\n"
            "  c5 relative strength over 14 weeks (0 to 100)\n"
            "  c6 psychological line: share of rising weeks among 12 (0 to 100)\n"
            "  c7 candle volume balance over 6 weeks (-100 to 100)\n"
            "  c8 percent range: the close within the range of the 29 weeks before it\n"
            "     (0 at the top, 100 at the bottom)\n"
            "  c9 average deviation: the close against its 26-week average, in percent\n"
            "index and smoothed are the strategy index and its smoothed copy made from them.\n"
            "Without options these are the main screen's series up to the loaded last bar.\n"
            "  --weekly      the tactics screen's weekly engine instead, evaluated at the last\n"
            "                bar; later slots hold 0.\n"
            "  --last-week   with --weekly: evaluated at the bar before the last one.\n"
            "  --week BAR    with --weekly: evaluated at bar BAR, a whole number from the first\n"
            "                loaded bar to the last (see info: firstBar, lastBar); no bar after\n"
            "                BAR is read, so the series are those of that week. --week with\n"
            "                the last bar less 1 is --last-week.\n"},
        {"advice", RunAdvice, "[--last-week | --week BAR]", "the tactics screen's oracle advice",
            "Runs the tactics screen's weekly engine at the last bar (at the bar before it with\n"
            "--last-week, at bar BAR with --week BAR) and prints:\n"
            "  x=, x1=    the weekly strategy index at that bar and at the bar before\n"
            "  y=, y1=    its smoothed copy at the same two bars\n"
            "  file=      the advice file chosen by the parity of the index's whole part\n"
            "  position=  the field position of the message in that file\n"
            "then the header line (date and index) and the four advice lines, read from the\n"
            "advice files in the installation directory. For index codes 1003 to 1300 file=\n"
            "and position= are empty and the text saying there is no comment follows. Other\n"
            "codes than 1001, 1002 and 1004 would get stock advice, which this system does\n"
            "not have: that is an error.\n"
            "  --last-week   the advice as it stood a week ago (the tactics screen's "
            "前週チャート).\n"
            "  --week BAR    the advice as it stood in the week of bar BAR, a whole number from\n"
            "                the first loaded bar to the last (see info: firstBar, lastBar); the\n"
            "                header line carries BAR's date. No bar after BAR is read. The bars\n"
            "                are those loaded today, split-adjusted as the screens show them, so\n"
            "                a split found later applies to earlier weeks too. --week with the\n"
            "                last bar less 1 is --last-week.\n"
            "The weekly index is computed from the bars from slot 31 on: at an earlier bar x=,\n"
            "x1=, y= and y1= hold the placeholder the engine starts from (100) and the advice is\n"
            "chosen from it, not from the market; the tactics screen does not show those weeks.\n"},
        {"history", RunHistory, "", "the advice of every week as CSV",
            "Prints a CSV header and one row for every bar p from the first loaded bar to the\n"
            "last (see info: firstBar, lastBar):\n"
            "  slot,date,x,y,file,position\n"
            "slot is p and date its date (YYYY-MM-DD); x and y are the weekly strategy index\n"
            "and its smoothed copy at p, file and position the advice file and field position\n"
            "chosen at p: each row holds exactly what advice --week p prints as x=, y=, file=\n"
            "and position= (file and position are empty for index codes 1003 to 1300). Each\n"
            "week is computed on its own, reading no bar after p, on the bars as loaded today:\n"
            "split-adjusted as the screens show them, so a split found later applies to earlier\n"
            "weeks too, and the rows may differ from what the tactics screen said at the time.\n"
            "The rows of slots 1 to 30 are placeholders: the weekly index is computed from the\n"
            "bars from slot 31 on, and before it x and y hold the value the engine starts from\n"
            "(100), with file and position chosen from it; the tactics screen does not show\n"
            "those weeks.\n"},
        {"readout", RunReadout, "[--bar N]", "the readout line of a bar",
            "Prints the readout line the main screen shows above its chart. Without --bar the\n"
            "last bar's line (date, prices, volume and strategy index); with --bar N the line\n"
            "the bar cursor shows for bar N, which adds the smoothed index after SM:. A bar\n"
            "outside 1 to the last bar reads the nearest of the two.\n"},
        {"render", RunRender, "--screen SCREEN [OPTIONS] [--screen-size WxH] --out FILE.png",
            "a screen of the viewer as a PNG picture",
            "Draws a screen of the viewer offscreen, through the viewer's own code, as it stands\n"
            "after its load on a display of WxH pixels (default 1920x1080), and saves the\n"
            "window as a PNG file. Screens:\n"
            "  main          the strategy instruction screen; --smoothed: after one press of\n"
            "                the smoothing button, with the smoothed index laid over the chart.\n"
            "  tactics       the strategy and tactics screen, reached by its button on the main\n"
            "                screen; --last-week: after choosing last week's chart.\n"
            "  trend         the trend curve screen as its load leaves it (both charts at 0.6\n"
            "                of the size); --mode 1, 2 or 3: after a click of that display\n"
            "                option (1 the strategy index alone, 2 the major trend curve\n"
            "                alone, 3 both).\n"
            "The viewer needs at least 150 bars; fewer is an error. The index is the one\n"
            "COMTYPE.TBL selects, as in the viewer, unless --index-code names another.\n"
            "Prints the file name when done.\n"},
        {"print", RunPrint, "--page main|trend [--smoothed] [--screen-size WxH] --pdf FILE",
            "a printed page into an A4 PDF file",
            "Prints a page as the viewer's print buttons print it, into an A4 portrait PDF file\n"
            "instead of the default printer:\n"
            "  --page main          the strategy index chart of the main screen (its print\n"
            "                       button)\n"
            "  --page trend         the strategy index and the major trend curve of the trend\n"
            "                       screen (its print button), after the trend screen's load\n"
            "  --smoothed           the main page with the smoothed index, as after the main\n"
            "                       screen's smoothing button\n"
            "  --screen-size WxH    the screen in pixels (default 1920x1080); the printed chart\n"
            "                       keeps the screen chart's shape, so the page height and the\n"
            "                       trend page's segment length depend on it\n"
            "  --pdf FILE           the PDF file to write\n"
            "The header pictures title5.BMP and SAMURAI5.BMP are taken from the install\n"
            "directory; a missing one leaves its place empty. Needs at least 150 bars.\n"},
        {"watch", RunWatch, "[--count N] [--timeout SECONDS]",
            "the advice of this week, again at each update of the host",
            "Prints one CSV line for the bars loaded, then one for every update of the host's\n"
            "date and price files, as the viewer left open takes them:\n"
            "  date,lastbar,x,y,file,position\n"
            "date is the last bar's date (YYYY-MM-DD) and lastbar its slot; x, y, file and\n"
            "position are what advice prints as x=, y=, file= and position= for that week\n"
            "(file and position are empty for index codes 1003 to 1300). An update is taken\n"
            "once both files have not changed for 2 seconds (the files are looked at every 3\n"
            "seconds, and at once where the system tells of a change); both are then read\n"
            "again and taken only when neither changed during the read, the bars load as at\n"
            "the start, there are at least 150 of them and the last one is not older than the\n"
            "one printed last. A file being written, cut, missing or unreadable prints\n"
            "nothing and is looked at again at its next change; the same bars again print\n"
            "nothing either. Each line is written as soon as it is made.\n"
            "  --count N          end after N updates\n"
            "  --timeout SECONDS  end after SECONDS seconds\n"
            "Without either it runs until it is stopped. It ends with status 0 after N\n"
            "updates or the timeout.\n"},
    };
    // The array converts to a span whose size is deduced from the initialiser, so adding or
    // removing an entry needs no count kept anywhere. The help texts spell out numbers, such as
    // the 300 slots of bars and series, that the commands themselves take from constants like
    // kBarSlots, so a change to such a constant leaves the texts to be changed too.
    return commands;
}

} // namespace soramina
