/*
 * Maps console palette numbers 0–15 to fixed RGB colours from a static table; any other number
 * gets entry 0.
 */
#include "chart/palette.h"

#include <array>

namespace soramina {

QColor PaletteColor(int number)
{
    static constexpr std::array<QRgb, 16> kPalette = {
        qRgb(0, 0, 0),
        qRgb(0, 0, 128),
        qRgb(0, 128, 0),
        qRgb(0, 128, 128),
        qRgb(128, 0, 0),
        qRgb(128, 0, 128),
        qRgb(128, 128, 0),
        qRgb(192, 192, 192),
        qRgb(128, 128, 128),
        qRgb(0, 0, 255),
        qRgb(0, 255, 0),
        qRgb(0, 255, 255),
        qRgb(255, 0, 0),
        qRgb(255, 0, 255),
        qRgb(255, 255, 0),
        qRgb(255, 255, 255),
    };
    // Negative numbers are rejected before the conversion to size_t, where they would wrap to huge
    // indexes.
    if (number < 0 || number >= int(kPalette.size()))
        return QColor(kPalette[0]);
    return QColor(kPalette[std::size_t(number)]);
}

} // namespace soramina
