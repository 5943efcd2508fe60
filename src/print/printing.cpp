/*
 * Sends one page either to the default printer or into a PDF file, both through DrawDocument.
 * DrawDocument hands the saved pen to the canvas before drawing and saves the canvas's pen back
 * afterwards.
 */
#include "print/printing.h"

#include "platform/printer_canvas.h"
#include "platform/whole_file_write.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace soramina {

namespace {

constexpr int kPdfResolution = 1200;
constexpr double kPrintableMarginMillimetres = 6.35;

bool DrawDocument(QPagedPaintDevice& device, PrinterPen& pen, const PageDrawer& drawPage)
{
    PrinterCanvas canvas(device);
    // A device that cannot be painted fails before the pen is touched.
    if (!canvas.isActive())
        return false;
    canvas.setForeColor(pen.foreColor);
    canvas.setFont(pen.font);
    drawPage(canvas);
    pen.foreColor = canvas.foreColor();
    pen.font = canvas.font();
    canvas.endDocument();
    return true;
}

} // namespace

PrintOutcome PrintOnDefaultPrinter(PrinterPen& pen, const PageDrawer& drawPage)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // With no default printer nothing is drawn and the pen is kept.
    if (info.isNull())
        return PrintOutcome::NoPrinter;
    // HighResolution draws at the printer's own resolution.
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("ソラミナ"));
    return DrawDocument(printer, pen, drawPage) ? PrintOutcome::Printed : PrintOutcome::Failed;
}

bool PrintToPdf(const QString& path, PrinterPen& pen, const PageDrawer& drawPage, QString* error)
{
    const std::optional<QString> failure = WriteWholeFile(
        path,
        [&](QIODevice& document) {
            QPdfWriter writer(&document);
            // The resolution is in dots per inch; 6.35 mm is a quarter inch.
            writer.setResolution(kPdfResolution);
            writer.setTitle(QStringLiteral("ソラミナ"));
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                QMarginsF(kPrintableMarginMillimetres, kPrintableMarginMillimetres,
                    kPrintableMarginMillimetres, kPrintableMarginMillimetres),
                QPageLayout::Millimeter));
            return DrawDocument(writer, pen, drawPage);
        },
        QStringLiteral("PDF を作れません。"));
    // error may be null; the return value alone then tells of the failure.
    if (failure && error)
        *error = *failure;
    return !failure;
}

QString NoPrinterMessage()
{
    return QStringLiteral("印刷できるプリンタがありません。\r\n"
                          "プリンタを設定してから、もう一度印刷してください。");
}

QString PrintFailedMessage()
{
    return QStringLiteral("印刷できませんでした。\r\nプリンタの状態を確かめてください。");
}

} // namespace soramina
