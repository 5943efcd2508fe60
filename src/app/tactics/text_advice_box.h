#pragma once

#include "app/tactics/advice_box.h"

#include <QFont>

class QPlainTextEdit;

namespace soramina {

// The advice box as a read-only multi-line text box on a form; a text taller than the box is
// shown whole in a smaller font.
class TextAdviceBox final : public AdviceBox
{
public:
    explicit TextAdviceBox(QPlainTextEdit& textBox);

    QColor backColor() const override;
    void setBackColor(const QColor& color) override;
    void setFontSize(double points) override;
    void setText(const QString& text) override;
    // The text as last set, lines separated by CR LF.
    const QString& text() const { return text_; }

    // Steps the font down from its designed size until the whole text fits the box.
    void fitFont();

private:
    QPlainTextEdit& textBox_;
    QFont designedFont_;
    QString text_;
};

} // namespace soramina
