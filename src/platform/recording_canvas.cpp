/*
 * Records each drawing call as a CanvasOp in ops_, in call order, instead of drawing it. Every
 * device method passes its coordinates through record, which adds the line width, line style,
 * font, user scale and clip current at that call, so a test can check state as well as geometry.
 * ops(kind) and texts() return filtered copies in the same order; forget empties the list.
 */
#include "platform/recording_canvas.h"

namespace soramina {

RecordingCanvas::RecordingCanvas(QSizeF sizeTwips)
    : Canvas(sizeTwips)
{ }

std::vector<CanvasOp> RecordingCanvas::ops(CanvasOp::Kind kind) const
{
    std::vector<CanvasOp> result;
    for (const CanvasOp& op : ops_) {
        if (op.kind == kind)
            result.push_back(op);
    }
    return result;
}

std::vector<QString> RecordingCanvas::texts() const
{
    std::vector<QString> result;
    for (const CanvasOp& op : ops_) {
        if (op.kind == CanvasOp::Kind::Text)
            result.push_back(op.text);
    }
    return result;
}

void RecordingCanvas::endDocument()
{
    // Recorded like a drawing, so tests can see where a document ended among its operations.
    record(CanvasOp::Kind::EndDocument, 0, 0, 0, 0, QColor());
}

void RecordingCanvas::record(CanvasOp::Kind kind, float x1, float y1, float x2, float y2,
    const QColor& color, const QString& text)
{
    CanvasOp op;
    op.kind = kind;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.color = color;
    op.lineWidth = lineWidth();
    op.lineStyle = penStyle();
    op.font = font();
    op.text = text;
    // Stored as the left, top, width and height of the user scale at this call.
    op.scale = QRectF(scaleLeft(), scaleTop(), scaleWidth(), scaleHeight());
    op.clip = clipTwips();
    ops_.push_back(op);
}

void RecordingCanvas::devicePoint(float x, float y, const QColor& color)
{
    record(CanvasOp::Kind::Point, x, y, x, y, color);
}

void RecordingCanvas::deviceLine(float x1, float y1, float x2, float y2, const QColor& color)
{
    record(CanvasOp::Kind::Line, x1, y1, x2, y2, color);
}

void RecordingCanvas::deviceBox(
    float x1, float y1, float x2, float y2, const QColor& color, bool filled)
{
    record(filled ? CanvasOp::Kind::FilledBox : CanvasOp::Kind::Box, x1, y1, x2, y2, color);
}

void RecordingCanvas::deviceText(float x, float y, const QString& text, const QColor& color)
{
    // Text has no far corner; (x2, y2) repeats (x, y).
    record(CanvasOp::Kind::Text, x, y, x, y, color, text);
}

void RecordingCanvas::devicePicture(const QImage&, float x, float y, float width, float height)
{
    // The image itself is not kept; the far corner is summed in double before being narrowed to
    // float, e.g. x 100 and width 50 give x2 150.
    record(CanvasOp::Kind::Picture, x, y, float(double(x) + width), float(double(y) + height),
        QColor());
}

void RecordingCanvas::deviceClear(const QColor& color)
{
    // A clear has no position; its coordinates are zero and only the colour counts.
    record(CanvasOp::Kind::Clear, 0, 0, 0, 0, color);
}

} // namespace soramina
