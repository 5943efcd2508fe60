#include "app/widgets/readout_box.h"

#include "app/widgets/fitted_font.h"

#include <QStyle>
#include <QStyleOptionFrame>

namespace soramina {
namespace {

// A line edit keeps this many pixels free on either side of its text, and one for the cursor.
constexpr int kLineEditSideMargin = 2;
constexpr int kCursorWidth = 1;

} // namespace

ReadoutBox::ReadoutBox(const QFont& font, QWidget* parent)
    : QLineEdit(parent)
    , designedFont_(font)
{
    setReadOnly(true);
    setFocusPolicy(Qt::ClickFocus);
    setFont(font);
    setAccessibleName(QStringLiteral("読み取り値"));
}

void ReadoutBox::showReadout(const QString& text)
{
    // The same text again changes nothing, and a screen reader hears nothing.
    if (text != this->text()) {
        setText(text);
        fitFont();
    }
    home(false);
}

int ReadoutBox::textRoom() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins = textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * kLineEditSideMargin
        - kCursorWidth;
}

void ReadoutBox::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    fitFont();
}

void ReadoutBox::fitFont()
{
    // Blanks at the end show nothing and need no room.
    QString shown = text();
    while (shown.endsWith(QLatin1Char(' ')))
        shown.chop(1);
    setFont(FontFittingLine(designedFont_, shown, textRoom()));
    home(false);
}

} // namespace soramina
