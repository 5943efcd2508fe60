#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace soramina {

// Back colour of every form.
inline const QColor kFormBackColor(192, 196, 196);

// Gives a form its back colour.
void ApplyFormBackColor(QWidget& form);

// A system text that breaks its lines with CR LF pairs, as a label shows it (line feeds).
QString LabelText(const QString& crlfText);

} // namespace soramina
