#include "print/printing.h"

#include "platform/file_replace.h"
#include "platform/printer_canvas.h"

#include <QBuffer>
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
    if (info.isNull())
        return PrintOutcome::NoPrinter;
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("ソラミナ"));
    return DrawDocument(printer, pen, drawPage) ? PrintOutcome::Printed : PrintOutcome::Failed;
}

bool PrintToPdf(const QString& path, PrinterPen& pen, const PageDrawer& drawPage, QString* error)
{
    // The document is made in memory and written whole, so that a failed write leaves the old
    // file or none, never a cut one, and no library reports the failure on its own.
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    QPdfWriter writer(&document);
    writer.setResolution(kPdfResolution);
    writer.setTitle(QStringLiteral("ソラミナ"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(kPrintableMarginMillimetres, kPrintableMarginMillimetres,
            kPrintableMarginMillimetres, kPrintableMarginMillimetres),
        QPageLayout::Millimeter));
    QString reason;
    if (!DrawDocument(writer, pen, drawPage))
        reason = QStringLiteral("PDF を作れません。");
    else
        ReplaceFileAtomically(path, document.data(), &reason);
    if (reason.isEmpty())
        return true;
    if (error)
        *error = QStringLiteral("%1 に書き込めません。\r\n").arg(path) + reason;
    return false;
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
