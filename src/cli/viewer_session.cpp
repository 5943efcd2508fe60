#include "cli/viewer_session.h"

#include "cli/cli_output.h"
#include "data/install_paths.h"

namespace soramina {

ViewerSession::ViewerSession(const CliContext& context, QSizeF screenTwips, PagePrinter& printer)
    : context_(context)
    , router_(state_, {messenger_, fileChooser_, printer, [](int) {}}, screenTwips)
{
    state_.paths = context.paths;
    state_.paths.dataDir = context.paths.currentDataDir;
}

std::optional<QString> ViewerSession::loadMainScreen()
{
    const float viewerIndexCode = IndexCodeForHostType(context_.paths.hostType);
    if (context_.market.indexCode != viewerIndexCode)
        return QStringLiteral("the viewer shows the index %1 that COMTYPE.TBL selects, not %2")
            .arg(ShortestText(viewerIndexCode), ShortestText(context_.market.indexCode));
    router_.showMainScreen();
    return message();
}

std::optional<QString> ViewerSession::message() const
{
    if (messenger_.errors.isEmpty())
        return std::nullopt;
    return OneLine(messenger_.errors.front());
}

} // namespace soramina
