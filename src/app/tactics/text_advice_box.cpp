/*
 * Implements the advice box over a read-only QPlainTextEdit: its colour is the palette's Base
 * role, and each new text or font size refits the font so the whole text fits inside the frame and
 * document margin.
 */
#include "app/tactics/text_advice_box.h"

#include "app/widgets/fitted_font.h"
#include "app/widgets/form_style.h"

#include <QPlainTextEdit>

#include <cmath>

namespace soramina {

TextAdviceBox::TextAdviceBox(QPlainTextEdit& textBox)
    : textBox_(textBox)
    , designedFont_(textBox.font())
{ }

QColor TextAdviceBox::backColor() const
{
    return textBox_.palette().color(QPalette::Base);
}

void TextAdviceBox::setBackColor(const QColor& color)
{
    QPalette palette = textBox_.palette();
    palette.setColor(QPalette::Base, color);
    textBox_.setPalette(palette);
    // Repaints at once rather than waiting for the event loop, so a colour set before a long
    // computation shows during it.
    textBox_.viewport()->repaint();
}

void TextAdviceBox::setFontSize(double points)
{
    // Starts from the current font, possibly shrunk by fitFont, and only resets its size as the
    // new designed size.
    designedFont_ = textBox_.font();
    designedFont_.setPointSizeF(points);
    fitFont();
}

void TextAdviceBox::setText(const QString& text)
{
    text_ = text;
    textBox_.setPlainText(LabelText(text));
    fitFont();
}

void TextAdviceBox::fitFont()
{
    // The text box keeps its frame and the document's margin on every side free of text.
    const QRect room = textBox_.contentsRect();
    // The margin is rounded up and taken from both sides of each dimension.
    const int margin = int(std::ceil(textBox_.document()->documentMargin()));
    textBox_.setFont(FontFittingLines(
        designedFont_, LabelText(text_), room.width() - 2 * margin, room.height() - 2 * margin));
}

} // namespace soramina
