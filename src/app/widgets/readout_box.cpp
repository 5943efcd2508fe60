#include "app/widgets/readout_box.h"

namespace soramina {

ReadoutBox::ReadoutBox(const QFont& font, QWidget* parent)
    : QLineEdit(parent)
{
    setReadOnly(true);
    setFocusPolicy(Qt::ClickFocus);
    setFont(font);
    setAccessibleName(QStringLiteral("読み取り値"));
}

void ReadoutBox::showReadout(const QString& text)
{
    // The same text again changes nothing, and a screen reader hears nothing.
    if (text != this->text())
        setText(text);
    home(false);
}

} // namespace soramina
