#include "app/menu/main_screen.h"
#include "app/page_printer.h"
#include "app/screen_router.h"
#include "app/tactics/tactics_screen.h"
#include "app/trend/trend_screen.h"
#include "cli/cli_output.h"
#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/picture_check.h"
#include "cli/screen_size.h"
#include "cli/viewer_session.h"
#include "platform/display.h"
#include "platform/escaped_text.h"
#include "platform/file_contract.h"
#include "platform/file_lookup.h"
#include "platform/memory_shortage.h"
#include "platform/whole_file_write.h"
#include "platform/working_dir.h"

#include <QPixmap>
#include <QRadioButton>

#include <new>

namespace soramina {
namespace {

// Brings a screen up from the loaded main screen as the viewer's buttons do, taking the
// screen's own options out of args; returns the window to picture, or nothing when one of
// those options has a bad value.
using ShowScreen = QWidget* (*)(ScreenRouter& router, CommandArgs& args);

QWidget* ShowMainScreen(ScreenRouter& router, CommandArgs& args)
{
    MainScreen* main = router.mainScreen();
    if (args.takeFlag(QStringLiteral("--smoothed")))
        main->pressMenuButton(kSmoothingButton);
    return main;
}

QWidget* ShowTacticsScreen(ScreenRouter& router, CommandArgs& args)
{
    router.mainScreen()->pressMenuButton(kTacticsButton);
    TacticsScreen* tactics = router.tacticsScreen();
    // A click of the option, which also shows it chosen.
    if (args.takeFlag(QStringLiteral("--last-week")))
        tactics->weekChoice[1]->click();
    return tactics;
}

// The trend screen as its load leaves it (display 3), or after a click of the display option
// that --mode names: 1 the strategy index alone, 2 the trend curve alone, 3 both.
QWidget* ShowTrendScreen(ScreenRouter& router, CommandArgs& args)
{
    const std::optional<QString> mode = args.takeValue(QStringLiteral("--mode"));
    const std::optional<int> display = mode ? PlainNumber(*mode) : 3;
    if (!display || *display < 1 || *display > 3)
        return nullptr;
    router.mainScreen()->pressMenuButton(kTrendButton);
    TrendScreen* trend = router.trendScreen();
    if (mode)
        trend->selectDisplay(*display - 1);
    return trend;
}

struct RenderedScreen
{
    const char* name;
    ShowScreen show;
    const char* picture; // the picture file it shows, if any
};

constexpr RenderedScreen kScreens[] = {
    {"main", ShowMainScreen, "bgimaged.gif"},
    {"tactics", ShowTacticsScreen, nullptr},
    {"trend", ShowTrendScreen, nullptr},
};

const RenderedScreen* FindScreen(const QString& name)
{
    for (const RenderedScreen& screen : kScreens) {
        if (name == QLatin1String(screen.name))
            return &screen;
    }
    return nullptr;
}

// The window's picture as PNG, made in memory: that fails only for want of memory (a picture, a
// painter or the encoder's buffers that could not be had, with Qt's complaint caught), and is
// told as every failed allocation is.
bool WritePicture(QWidget& window, QIODevice& png)
{
    const LibraryMessageTrap trap;
    const QPixmap picture = window.grab();
    CheckAllocated(picture);
    if (!picture.save(&png, "PNG") || trap.caughtAny())
        throw std::bad_alloc();
    return true;
}

} // namespace

int RunRender(CliContext& context, const QStringList& args)
{
    CommandArgs options(args);
    const QString screenName = options.takeValue(QStringLiteral("--screen")).value_or(QString());
    const std::optional<QString> sizeText = options.takeValue(QStringLiteral("--screen-size"));
    const QString out = options.takeValue(QStringLiteral("--out")).value_or(QString());
    if (options.missingValue())
        return CliFail(context,
            QStringLiteral("render: オプションに値がありません（render --help を参照）。"));
    const RenderedScreen* screen = FindScreen(screenName);
    if (!screen)
        return CliFail(context,
            QStringLiteral("render: --screen には画面の名前が必要です（render --help を参照）。"));
    QSizeF screenTwips(
        PixelsToTwips(kDefaultScreenPixels.width()), PixelsToTwips(kDefaultScreenPixels.height()));
    if (sizeText) {
        const std::optional<QSizeF> size = ParseScreenSize(*sizeText);
        if (!size)
            return CliFail(context,
                QStringLiteral("render: --screen-size には 320x320 から 7680x4320 までの 幅x高さ "
                               "のピクセル数が必要です: %1")
                    .arg(Echoed(*sizeText)));
        screenTwips = *size;
    }
    if (out.isEmpty())
        return CliFail(context, QStringLiteral("render: --out FILE.png が必要です。"));
    if (std::optional<QString> fault = CallerFolderFault(context, QStringLiteral("--out"), out))
        return CliFail(context, QStringLiteral("render: ") + *fault);
    DefaultPagePrinter printer;
    ViewerSession session(context, screenTwips, printer);
    if (const std::optional<QString> fault = session.loadMainScreen())
        return CliFail(context, *fault);
    QWidget* window = screen->show(session.router(), options);
    if (!window)
        return CliFail(context,
            QStringLiteral(
                "render: --screen %1 のオプションの値が正しくありません（render --help を参照）。")
                .arg(Echoed(screenName)));
    if (!options.rest().isEmpty())
        return CliFail(context,
            QStringLiteral(
                "render: --screen %2 に %1 という引数はありません（render --help を参照）。")
                .arg(Echoed(options.rest()), Echoed(screenName)));
    if (const std::optional<QString> fault = session.message())
        return CliFail(context, *fault);
    if (screen->picture)
        WarnAboutPictures(context, session.pictures(), {QString::fromLatin1(screen->picture)});

    const QString path = SystemPath(PathBelow(context.callerDir, out));
    // Made in memory and written whole, as `driver` is.
    const std::optional<QString> failure = WriteWholeFile(
        path,
        [&](QIODevice& png) {
            return WritePicture(*window, png);
        },
        QStringLiteral("PNG を作れません。"));
    if (failure)
        return CliFail(context, *failure);
    *context.out << EscapedText(path) << '\n';
    return 0;
}

} // namespace soramina
