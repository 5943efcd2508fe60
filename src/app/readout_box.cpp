#include "app/readout_box.h"

#include <QLineEdit>

namespace soramina {

QLineEdit* NewReadoutBox(const QFont& font, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    box->setFont(font);
    QObject::connect(box, &QLineEdit::textChanged, box, [box] { box->setCursorPosition(0); });
    // A text set again unchanged moves the cursor to the end too (when the user had moved it);
    // while the box has the focus the cursor is the user's.
    QObject::connect(box, &QLineEdit::cursorPositionChanged, box, [box] {
        if (!box->hasFocus())
            box->setCursorPosition(0);
    });
    return box;
}

} // namespace soramina
