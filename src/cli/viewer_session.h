#pragma once

#include "app/app_state.h"
#include "app/screen_router.h"
#include "app/startup/file_chooser.h"
#include "app/widgets/messenger.h"
#include "cli/cli_context.h"

#include <QSizeF>
#include <optional>

namespace soramina {

class PagePrinter;

// The viewer's own screens without a display, over the installation a command loaded: the
// main screen is loaded as the viewer's start-up loads it, and the other screens and pages
// are reached through its buttons. Messages the viewer would show are kept.
class ViewerSession
{
public:
    ViewerSession(const CliContext& context, QSizeF screenTwips, PagePrinter& printer);

    // The main screen's load; the message of its failure.
    std::optional<QString> loadMainScreen();
    // The first message shown since the load, if any.
    std::optional<QString> message() const;

    ScreenRouter& router() { return router_; }
    // The pictures the screens and pages have read.
    PictureShelf& pictures() { return state_.pictures; }

private:
    // No command reaches the locate screen, which alone asks for a file.
    class NoFileChooser final : public FileChooser
    {
    public:
        QString chooseOpenFile(QWidget*, const QStringList&, const QString&) override { return {}; }
    };

    const CliContext& context_;
    AppState state_;
    RecordingMessenger messenger_;
    NoFileChooser fileChooser_;
    ScreenRouter router_;
};

} // namespace soramina
