#pragma once

#include <QColor>
#include <QString>

namespace soramina {

// The tactics screen's multi-line advice text box, as the advice drawing uses it.
class AdviceBox
{
public:
    virtual ~AdviceBox() = default;
    virtual QColor backColor() const = 0;
    // Shown at once, so that a long computation can be seen to run.
    virtual void setBackColor(const QColor& color) = 0;
    virtual void setFontSize(double points) = 0;
    // Lines are separated by CR LF.
    virtual void setText(const QString& text) = 0;
};

} // namespace soramina
