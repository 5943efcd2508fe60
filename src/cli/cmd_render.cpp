#include "app/menu/main_screen.h"
#include "app/page_printer.h"
#include "app/screen_router.h"
#include "app/tactics/tactics_screen.h"
#include "app/trend/trend_screen.h"
#include "cli/cli_output.h"
#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/screen_size.h"
#include "cli/viewer_session.h"
#include "platform/display.h"
#include "platform/files.h"

#include <QDir>
#include <QPixmap>
#include <QRadioButton>

namespace soramina {
namespace {

// Brings a screen up from the loaded main screen as the viewer's buttons do, taking the
// screen's own options out of args; returns the window to picture, or nothing when one of
// those options has a bad value.
using ShowScreen = QWidget* (*)(ScreenRouter& router, CommandArgs& args);

QWidget* ShowMainScreen(ScreenRouter& router, CommandArgs& args)
{
    frmOraMenu* main = router.mainScreen();
    if (args.takeFlag(QStringLiteral("--smoothed")))
        main->mnuButtonClick(2);
    return main;
}

QWidget* ShowTacticsScreen(ScreenRouter& router, CommandArgs& args)
{
    router.mainScreen()->mnuButtonClick(3);
    frmOraSTotal* tactics = router.tacticsScreen();
    // A click of the option, which also shows it chosen.
    if (args.takeFlag(QStringLiteral("--last-week")))
        tactics->shuu_sel[1]->click();
    return tactics;
}

// The trend screen as its load leaves it (display 3), or after a click of the display option
// that --mode names: 1 the strategy index alone, 2 the trend curve alone, 3 both.
QWidget* ShowTrendScreen(ScreenRouter& router, CommandArgs& args)
{
    const std::optional<QString> mode = args.takeValue(QStringLiteral("--mode"));
    bool ok = true;
    const int display = mode ? mode->toInt(&ok) : 3;
    if (!ok || display < 1 || display > 3)
        return nullptr;
    router.mainScreen()->mnuButtonClick(1);
    frmOraTaisei* trend = router.trendScreen();
    if (mode)
        trend->selectDisplay(display - 1);
    return trend;
}

struct RenderedScreen
{
    const char* name;
    ShowScreen show;
};

constexpr RenderedScreen kScreens[] = {
    {"main", ShowMainScreen},
    {"tactics", ShowTacticsScreen},
    {"trend", ShowTrendScreen},
};

const RenderedScreen* FindScreen(const QString& name)
{
    for (const RenderedScreen& screen : kScreens) {
        if (name == QLatin1String(screen.name))
            return &screen;
    }
    return nullptr;
}

} // namespace

int runRender(CliContext& context, const QStringList& args)
{
    CommandArgs options(args);
    const QString screenName = options.takeValue(QStringLiteral("--screen")).value_or(QString());
    const std::optional<QString> sizeText = options.takeValue(QStringLiteral("--screen-size"));
    const QString out = options.takeValue(QStringLiteral("--out")).value_or(QString());
    if (options.missingValue())
        return CliFail(
            context, QStringLiteral("render: an option lacks its value (see render --help)"));
    const RenderedScreen* screen = FindScreen(screenName);
    if (!screen)
        return CliFail(context,
            QStringLiteral("render: --screen needs one of the screens (see render --help)"));
    QSizeF screenTwips(
        PixelsToTwips(kDefaultScreenPixels.width()), PixelsToTwips(kDefaultScreenPixels.height()));
    if (sizeText) {
        const std::optional<QSizeF> size = ParseScreenSize(*sizeText);
        if (!size)
            return CliFail(context,
                QStringLiteral("render: --screen-size needs WxH pixels, each from 320 to 16000: %1")
                    .arg(*sizeText));
        screenTwips = *size;
    }
    if (out.isEmpty())
        return CliFail(context, QStringLiteral("render: --out FILE.png is needed"));
    DefaultPagePrinter printer;
    ViewerSession session(context, screenTwips, printer);
    if (const std::optional<QString> fault = session.loadMainScreen())
        return CliFail(context, QStringLiteral("render: ") + *fault);
    QWidget* window = screen->show(session.router(), options);
    if (!window)
        return CliFail(context,
            QStringLiteral("render: an option of --screen %1 has a bad value (see render --help)")
                .arg(screenName));
    if (!options.rest().isEmpty())
        return CliFail(context,
            QStringLiteral("render: unknown argument %1 for --screen %2 (see render --help)")
                .arg(options.rest().join(QLatin1Char(' ')), screenName));
    if (const std::optional<QString> fault = session.message())
        return CliFail(context, QStringLiteral("render: ") + *fault);

    const QString path = SystemPath(QDir(context.callerDir).absoluteFilePath(out));
    if (!window->grab().save(path, "PNG"))
        return CliFail(context, QStringLiteral("render: cannot write %1").arg(path));
    *context.out << path << '\n';
    return 0;
}

} // namespace soramina
