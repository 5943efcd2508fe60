#include "app/tactics/text_advice_box.h"

#include "app/widgets/form_style.h"

#include <QPlainTextEdit>

namespace soramina {

TextAdviceBox::TextAdviceBox(QPlainTextEdit& textBox)
    : textBox_(textBox)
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
    textBox_.viewport()->repaint();
}

void TextAdviceBox::setFontSize(double points)
{
    QFont font = textBox_.font();
    font.setPointSizeF(points);
    textBox_.setFont(font);
}

void TextAdviceBox::setText(const QString& text)
{
    text_ = text;
    textBox_.setPlainText(LabelText(text));
}

} // namespace soramina
