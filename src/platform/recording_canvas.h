#pragma once

#include "platform/canvas.h"

#include <QRectF>

#include <vector>

namespace soramina {

// One drawing operation as the caller asked for it, in user coordinates, with the drawing
// state at that moment (the user scale among it). A point uses (x1, y1); text its top-left
// corner (x1, y1); a picture the rectangle from (x1, y1) to (x2, y2).
struct CanvasOp
{
    enum class Kind { Point, Line, Box, FilledBox, Text, Picture, Clear, EndDocument };
    Kind kind = Kind::Point;
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
    QColor color;
    int lineWidth = 1;
    LineStyle lineStyle = LineStyle::Solid;
    CanvasFont font;
    QString text;
    QRectF scale; // scaleLeft, scaleTop, scaleWidth, scaleHeight
    std::optional<QRectF> clip; // in twips
};

// A canvas that draws nothing and records every operation, for exact assertions in tests.
class RecordingCanvas : public Canvas
{
public:
    explicit RecordingCanvas(QSizeF sizeTwips = QSizeF(15000, 6000));

    const std::vector<CanvasOp>& ops() const { return ops_; }
    std::vector<CanvasOp> ops(CanvasOp::Kind kind) const;
    std::vector<QString> texts() const;
    void forget() { ops_.clear(); }
    void endDocument() override;

protected:
    void devicePoint(float x, float y, const QColor& color) override;
    void deviceLine(float x1, float y1, float x2, float y2, const QColor& color) override;
    void deviceBox(
        float x1, float y1, float x2, float y2, const QColor& color, bool filled) override;
    void deviceText(float x, float y, const QString& text, const QColor& color) override;
    void devicePicture(const QImage& picture, float x, float y, float width, float height) override;
    void deviceClear(const QColor& color) override;
    void deviceResize(QSizeF) override { }

private:
    void record(CanvasOp::Kind kind, float x1, float y1, float x2, float y2, const QColor& color,
        const QString& text = {});

    std::vector<CanvasOp> ops_;
};

} // namespace soramina
