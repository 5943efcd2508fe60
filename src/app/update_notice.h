#pragma once

#include <QString>

class QWidget;

namespace soramina {

// Says `text` once where the user looks: a tip in the middle of the screen shown that goes by
// itself, and the screen's description, which a screen reader is told of, until the tip ends
// and the screen's own description is back.
void ShowUpdateNotice(QWidget& screen, const QString& text);

// A message of several lines (CR LF) as the one line F5 gives.
QString OneLineMessage(const QString& message);

} // namespace soramina
