#pragma once

#include "platform/canvas.h"

#include <QColor>

namespace soramina {

// Keeps a drawing's pen changes to its own scope: remembers the canvas's line width, line style
// and fore colour, and puts them back when it goes out of scope, on every way out.
class PenGuard
{
public:
    explicit PenGuard(Canvas& canvas)
        : canvas_(canvas)
        , width_(canvas.lineWidth())
        , style_(canvas.lineStyle())
        , color_(canvas.foreColor())
    { }
    ~PenGuard()
    {
        canvas_.setLineWidth(width_);
        canvas_.setLineStyle(style_);
        canvas_.setForeColor(color_);
    }
    PenGuard(const PenGuard&) = delete;
    PenGuard& operator=(const PenGuard&) = delete;

private:
    Canvas& canvas_;
    int width_;
    LineStyle style_;
    QColor color_;
};

} // namespace soramina
