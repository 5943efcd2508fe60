#pragma once

#include "app/tactics/advice_box.h"

class QPlainTextEdit;

namespace soramina {

// The advice box as a read-only multi-line text box on a form.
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

private:
    QPlainTextEdit& textBox_;
    QString text_;
};

} // namespace soramina
