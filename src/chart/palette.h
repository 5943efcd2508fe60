#pragma once

#include <QColor>

namespace soramina {

// The 16-colour console palette that charts name by number (0 black, 1 dark blue, 9 blue,
// 12 red ...). A number outside 0..15 gives black.
QColor PaletteColor(int number);

} // namespace soramina
