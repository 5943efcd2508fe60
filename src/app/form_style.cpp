/*
 * Paints forms in the shared back colour and converts CR LF texts for labels.
 */
#include "app/form_style.h"

#include <QPalette>
#include <QWidget>

namespace soramina {

void ApplyFormBackColor(QWidget& form)
{
    QPalette palette = form.palette();
    palette.setColor(QPalette::Window, kFormBackColor);
    form.setPalette(palette);
    // Without auto-fill, the Window colour set above is not painted.
    form.setAutoFillBackground(true);
}

QString LabelText(const QString& crlfText)
{
    return QString(crlfText).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace soramina
