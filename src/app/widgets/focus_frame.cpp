#include "app/widgets/focus_frame.h"

#include <QPainter>
#include <QPen>

namespace soramina {

void DrawFocusFrame(QPainter& painter, const QRect& rect)
{
    painter.save();
    painter.setClipping(false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    QPen pen(kFocusFrameColor, kFocusFrameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // A pen of width 2 centred on a line one pixel inside covers the two outermost pixels.
    painter.drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
    painter.restore();
}

} // namespace soramina
