#pragma once

#include <QString>

namespace soramina {

class Canvas;

// The smallest size a fitted text steps down to: below it a text is no longer read.
inline constexpr double kSmallestFittedPoints = 5;

// Steps the canvas font down, a quarter point at a time, until a line of text is no taller than
// `height` in user units (a designed size that fits stays as it is).
void FitFontToHeight(Canvas& canvas, float height);

// Steps the canvas font down until `text` is no wider than `width` in user units.
void FitFontToWidth(Canvas& canvas, const QString& text, float width);

} // namespace soramina
