#pragma once

#include <QFont>
#include <QString>

namespace soramina {

// The designed font of a text box, stepped down a quarter point at a time (to 5 points at the
// least) until its text fits the room the box gives it: a small screen shows every text whole
// in a smaller font rather than cut.

// One line no wider than `width` pixels.
QFont FontFittingLine(const QFont& designed, const QString& text, int width);

// Lines separated by "\n", each wrapped at `width` pixels as a text box wraps them, no taller
// together than `height` pixels.
QFont FontFittingLines(const QFont& designed, const QString& text, int width, int height);

} // namespace soramina
