#include "app/widgets/readout_box.h"

namespace soramina {

ReadoutBox::ReadoutBox(const QFont& font, QWidget* parent)
    : QLineEdit(parent)
{
    setReadOnly(true);
    setFocusPolicy(Qt::ClickFocus);
    setFont(font);
}

void ReadoutBox::showReadout(const QString& text)
{
    setText(text);
    home(false);
}

} // namespace soramina
