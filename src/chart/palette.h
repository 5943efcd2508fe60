#pragma once

#include <QColor>

namespace soramina {

// The 16-colour console palette that charts name by number (0 black, 1 dark blue, 9 blue,
// 12 red ...). A number outside 0..15 gives black.
QColor PaletteColor(int number);

// The palette numbers the screens and the printed pages draw with, named by their colour.
namespace palette {
inline constexpr int kBlack = 0;
inline constexpr int kDarkBlue = 1;
inline constexpr int kDarkGreen = 2;
inline constexpr int kGrey = 8;
inline constexpr int kBlue = 9;
inline constexpr int kCyan = 11;
inline constexpr int kRed = 12;
inline constexpr int kMagenta = 13;
} // namespace palette

} // namespace soramina
