#pragma once

#include "print/print_state.h"

#include <QString>

#include <functional>

namespace soramina {

class Canvas;

// Draws one page and ends the document.
using PageDrawer = std::function<void(Canvas&)>;

enum class PrintOutcome { Printed, NoPrinter, Failed };

// The page on the system's default printer, with its default paper and orientation. The
// printer starts with the pen the last page left and keeps the one this page leaves.
PrintOutcome PrintOnDefaultPrinter(PrinterPen& pen, const PageDrawer& drawPage);

// The page into a PDF file of A4 portrait paper with a quarter-inch printable margin, as a
// printer would have it, the file replaced whole as ReplaceFileAtomically does. On failure
// returns false with a description in Japanese, naming the file, in *error.
bool PrintToPdf(const QString& path, PrinterPen& pen, const PageDrawer& drawPage, QString* error);

// What the user is told when there is no default printer, and when the printer refused the page.
QString NoPrinterMessage();
QString PrintFailedMessage();

} // namespace soramina
