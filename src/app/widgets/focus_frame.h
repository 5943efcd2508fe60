#pragma once

#include <QColor>

class QPainter;
class QRect;

namespace soramina {

// The mark of the focused chart or picture button: a solid frame along its edge, in a colour
// that a sighted keyboard user tells from the form's background and from the white of a chart
// (contrast well above 3:1 to both).
inline const QColor kFocusFrameColor(0, 0, 160);
inline constexpr int kFocusFrameWidth = 2;

// Draws the frame just inside `rect`, the whole of the widget.
void DrawFocusFrame(QPainter& painter, const QRect& rect);

} // namespace soramina
