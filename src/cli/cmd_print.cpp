/*
 * Prints the main or trend page of the viewer into a PDF file without a display. ParsePrintOptions
 * checks the arguments. A ViewerSession with a PdfPagePrinter then loads the main screen, and the
 * page is printed by pressing the same menu and print buttons a user would, so the PDF printer is
 * reached through the screens' own code. A fault the session reports is told with the printer's
 * own reason where it has one. The pictures are checked only after a successful print.
 */
#include "app/menu/main_screen.h"
#include "app/page_printer.h"
#include "app/trend/trend_screen.h"
#include "cli/cli_output.h"
#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/picture_check.h"
#include "cli/screen_size.h"
#include "cli/viewer_session.h"
#include "platform/display.h"
#include "platform/working_dir.h"

#include <QDir>

namespace soramina {
namespace {

// Pages into one PDF file, as the default printer would print them.
class PdfPagePrinter final : public PagePrinter
{
public:
    // path is already resolved below the caller's folder by RunPrint.
    explicit PdfPagePrinter(QString path)
        : path_(std::move(path))
    { }

    // The pages the screen draws go to the one PDF at path_, and PrintToPdf records its reason in
    // error_ when it fails.
    PrintOutcome print(const PageDrawer& drawPage) override
    {
        return PrintToPdf(path_, pen_, drawPage, &error_) ? PrintOutcome::Printed
                                                          : PrintOutcome::Failed;
    }

    // Read after the session reports a fault, so that the PDF writer's own reason is preferred
    // where it gave one.
    const QString& error() const { return error_; }

private:
    QString path_;
    PrinterPen pen_;
    QString error_;
};

struct PrintOptions
{
    QString page;
    bool smoothed = false;
    // Defaults to the default screen's pixel size converted to twips, the unit ParseScreenSize
    // also yields.
    QSizeF screenTwips = QSizeF(
        PixelsToTwips(kDefaultScreenPixels.width()), PixelsToTwips(kDefaultScreenPixels.height()));
    QString pdf;
};

// All options are taken before rest() is checked, so their order does not matter. Returns the
// first fault's message, or nothing once options are filled.
std::optional<QString> ParsePrintOptions(const QStringList& args, PrintOptions& options)
{
    CommandArgs parsed(args);
    options.smoothed = parsed.takeFlag(QStringLiteral("--smoothed"));
    const std::optional<QString> page = parsed.takeValue(QStringLiteral("--page"));
    const std::optional<QString> screenSize = parsed.takeValue(QStringLiteral("--screen-size"));
    const std::optional<QString> pdf = parsed.takeValue(QStringLiteral("--pdf"));
    if (parsed.missingValue())
        return QStringLiteral("print: --page、--screen-size と --pdf には値が必要です。");
    if (!parsed.rest().isEmpty())
        return QStringLiteral("print: %1 という引数はありません（print --help を参照）。")
            .arg(Echoed(parsed.rest()));
    // --page is required and must be exactly "main" or "trend".
    if (!page || (*page != QLatin1String("main") && *page != QLatin1String("trend")))
        return QStringLiteral("print: --page main か --page trend が必要です。");
    options.page = *page;
    if (screenSize) {
        const std::optional<QSizeF> size = ParseScreenSize(*screenSize);
        if (!size)
            return QStringLiteral("print: --screen-size には 320x320 から 7680x4320 までの 幅x高さ "
                                  "のピクセル数が必要です: %1")
                .arg(Echoed(*screenSize));
        options.screenTwips = *size;
    }
    // An empty --pdf value is refused as a missing one is.
    if (!pdf || pdf->isEmpty())
        return QStringLiteral("print: --pdf FILE が必要です。");
    options.pdf = *pdf;
    return std::nullopt;
}

} // namespace

int RunPrint(CliContext& context, const QStringList& args)
{
    PrintOptions options;
    if (std::optional<QString> fault = ParsePrintOptions(args, options))
        return CliFail(context, *fault);
    // The PDF path is checked and then resolved against the caller's folder with PathBelow,
    // because by now the working directory may be the program directory.
    if (std::optional<QString> fault
        = CallerFolderFault(context, QStringLiteral("--pdf"), options.pdf))
        return CliFail(context, QStringLiteral("print: ") + *fault);
    PdfPagePrinter printer(PathBelow(context.callerDir, options.pdf));
    ViewerSession session(context, options.screenTwips, printer);
    if (const std::optional<QString> fault = session.loadMainScreen())
        return CliFail(context, *fault);
    // The pages are printed by the screens' print buttons.
    MainScreen& main = *session.router().mainScreen();
    if (options.page == QLatin1String("trend")) {
        // The trend button brings up the trend screen, whose own print call prints the page.
        main.pressMenuButton(kTrendButton);
        session.router().trendScreen()->printTrendPage();
    } else {
        // --smoothed affects only the main page and is ignored with --page trend.
        if (options.smoothed)
            main.pressMenuButton(kSmoothingButton);
        main.pressMenuButton(kPrintButton);
    }
    if (const std::optional<QString> fault = session.message())
        return CliFail(context, printer.error().isEmpty() ? *fault : printer.error());
    WarnAboutPictures(context, session.pictures(),
        {QStringLiteral("title5.BMP"), QStringLiteral("SAMURAI5.BMP")});
    return 0;
}

} // namespace soramina
