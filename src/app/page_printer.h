#pragma once

#include "print/printing.h"

class QWidget;

namespace soramina {

class Messenger;

// Where the screens' print buttons send a page: the system's default printer, or a recorder
// in tests.
class PagePrinter
{
public:
    virtual ~PagePrinter() = default;
    virtual PrintOutcome print(const PageDrawer& drawPage) = 0;
};

// The default printer; its pen (fore colour and font) carries over from page to page.
class DefaultPagePrinter final : public PagePrinter
{
public:
    PrintOutcome print(const PageDrawer& drawPage) override;

private:
    PrinterPen pen_;
};

// Prints the page; when there is no printer or the page cannot be printed the user is told
// and nothing else happens.
void PrintPage(
    PagePrinter& printer, Messenger& messenger, QWidget* owner, const PageDrawer& drawPage);

} // namespace soramina
