/*
 * Runs the viewer's screen router without a display. The constructor gives it a recording
 * messenger, a file chooser that returns nothing and a print callback that ignores its argument,
 * and points the state's data directory at the current one. loadMainScreen loads, shows and
 * reports.
 */
#include "cli/viewer_session.h"

#include "cli/cli_output.h"

namespace soramina {

ViewerSession::ViewerSession(const CliContext& context, QSizeF screenTwips, PagePrinter& printer)
    : context_(context)
    , router_(state_, {messenger_, fileChooser_, printer, [](int) {}}, screenTwips)
{
    state_.paths = context.paths;
    // The state's dataDir becomes the current data directory, the prefix the data file readers
    // use.
    state_.paths.dataDir = context.paths.currentDataDir;
    state_.indexCodeOverride = context.market.indexCode;
}

std::optional<QString> ViewerSession::loadMainScreen()
{
    // The load's own message: no locate screen follows here.
    if (const LoadResult loaded = router_.loadMainScreen(); !loaded.ok)
        return OneLine(loaded.message);
    router_.showMainScreen();
    return message();
}

std::optional<QString> ViewerSession::message() const
{
    // Only the first recorded error is returned; any later ones stay in the messenger.
    if (messenger_.errors.isEmpty())
        return std::nullopt;
    return OneLine(messenger_.errors.front());
}

} // namespace soramina
