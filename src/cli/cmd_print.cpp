#include "app/messenger.h"
#include "app/page_printer.h"
#include "app/trend/frm_ora_taisei.h"
#include "cli/cli_output.h"
#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/screen_state.h"
#include "platform/display.h"
#include "print/main_page.h"

#include <QDir>

namespace soramina {
namespace {

// Pages into one PDF file, as the default printer would print them.
class PdfPagePrinter final : public PagePrinter
{
public:
    explicit PdfPagePrinter(QString path)
        : path_(std::move(path))
    { }

    PrintOutcome print(const PageDrawer& drawPage) override
    {
        return PrintToPdf(path_, pen_, drawPage, &error_) ? PrintOutcome::Printed
                                                          : PrintOutcome::Failed;
    }

    const QString& error() const { return error_; }

private:
    QString path_;
    PrinterPen pen_;
    QString error_;
};

// The failure a print leaves for the command's error line.
class RecordingMessenger final : public Messenger
{
public:
    void showError(QWidget*, const QString& text) override { message = text; }
    QString message;
};

struct PrintOptions
{
    QString page;
    bool smoothed = false;
    QSizeF screenTwips = QSizeF(
        PixelsToTwips(kDefaultScreenPixels.width()), PixelsToTwips(kDefaultScreenPixels.height()));
    QString pdf;
};

std::optional<QString> ParsePrintOptions(const QStringList& args, PrintOptions& options)
{
    CommandArgs parsed(args);
    options.smoothed = parsed.takeFlag(QStringLiteral("--smoothed"));
    const std::optional<QString> page = parsed.takeValue(QStringLiteral("--page"));
    const std::optional<QString> screenSize = parsed.takeValue(QStringLiteral("--screen-size"));
    const std::optional<QString> pdf = parsed.takeValue(QStringLiteral("--pdf"));
    if (parsed.missingValue())
        return QStringLiteral("print: --page, --screen-size and --pdf need a value");
    if (!parsed.rest().isEmpty())
        return QStringLiteral("print: unknown argument %1 (see print --help)")
            .arg(parsed.rest().join(QLatin1Char(' ')));
    if (!page || (*page != QLatin1String("main") && *page != QLatin1String("trend")))
        return QStringLiteral("print: --page main or --page trend is needed");
    options.page = *page;
    if (screenSize) {
        const std::optional<QSizeF> size = ParseScreenSize(*screenSize);
        if (!size)
            return QStringLiteral(
                "print: --screen-size needs WxH pixels, each from 320 to 16000: %1")
                .arg(*screenSize);
        options.screenTwips = *size;
    }
    if (!pdf || pdf->isEmpty())
        return QStringLiteral("print: --pdf FILE is needed");
    options.pdf = *pdf;
    return std::nullopt;
}

} // namespace

int runPrint(CliContext& context, const QStringList& args)
{
    PrintOptions options;
    if (std::optional<QString> fault = ParsePrintOptions(args, options))
        return CliFail(context, *fault);
    MarketData& market = context.market;
    if (market.bars.lastBar < kMinimumLastBar)
        return CliFail(context, TooFewBarsMessage());

    CliScreenState state;
    LoadMainScreenState(market, options.screenTwips, state);
    PdfPagePrinter printer(QDir(context.callerDir).absoluteFilePath(options.pdf));
    RecordingMessenger messenger;
    if (options.page == QLatin1String("trend")) {
        frmOraTaisei screen({{state.surface, state.pitches, market, state.series, state.trendTop,
                                 state.trendBottom, state.activeChart},
                                state.printLayout, state.lastBarReadout},
            printer, messenger, options.screenTwips);
        screen.printTrendPage();
    } else {
        PrintState print {state.printLayout, state.surface, state.pitches, market.bars,
            market.dataPeriod, market.working, state.series.index, state.series.trend,
            state.trendTop, state.trendBottom, state.lastBarReadout};
        const MainPageSources sources {state.mainIndex, state.mainSmoothed,
            std::uint8_t(options.smoothed ? 1 : 0), state.cursorBar, state.lastBarReadout};
        const HeaderPictures pictures = LoadHeaderPictures(QDir::currentPath());
        PrintPage(printer, messenger, nullptr,
            [&](Canvas& page) { PrintMainPage(page, print, sources, pictures); });
    }
    if (!messenger.message.isEmpty())
        return CliFail(context, printer.error().isEmpty() ? messenger.message : printer.error());
    return 0;
}

} // namespace soramina
