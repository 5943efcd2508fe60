/*
 * Prints one page through a PagePrinter and reports a missing printer or a failed print through
 * the Messenger; a printed page shows nothing.
 */
#include "app/page_printer.h"

#include "app/widgets/messenger.h"

namespace soramina {

PrintOutcome DefaultPagePrinter::print(const PageDrawer& drawPage)
{
    // The default printer passes its pen along with the page drawer.
    return PrintOnDefaultPrinter(pen_, drawPage);
}

void PrintPage(
    PagePrinter& printer, Messenger& messenger, QWidget* owner, const PageDrawer& drawPage)
{
    // Each outcome returns from its own case; only NoPrinter and Failed show a message.
    switch (printer.print(drawPage)) {
    case PrintOutcome::Printed:
        return;
    case PrintOutcome::NoPrinter:
        messenger.showError(owner, NoPrinterMessage());
        return;
    case PrintOutcome::Failed:
        messenger.showError(owner, PrintFailedMessage());
        return;
    }
}

} // namespace soramina
