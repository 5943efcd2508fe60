#pragma once

#include "app/page_printer.h"
#include "platform/recording_canvas.h"

namespace soramina {

// Draws each page onto a recording canvas instead of a printer, or answers with the outcome
// set.
struct RecordingPagePrinter final : PagePrinter
{
    PrintOutcome print(const PageDrawer& drawPage) override
    {
        ++pages;
        if (outcome == PrintOutcome::Printed)
            drawPage(page);
        return outcome;
    }
    PrintOutcome outcome = PrintOutcome::Printed;
    RecordingCanvas page {QSizeF(11186, 16118)};
    int pages = 0;
};

} // namespace soramina
