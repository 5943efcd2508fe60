#pragma once

#include <QImage>
#include <QSize>
#include <QStringList>

namespace soramina::artwork {

// Yellow faces lead to the functions, grey-green faces are the utility actions.
enum class Tint { Yellow, GreyGreen };
enum class Icon { None, Printer, Power, Return };

struct ButtonSpec
{
    QSize size;
    Tint tint;
    QStringList lines;
    qreal fontPx;
    Icon icon = Icon::None;
    qreal letterSpacing = 0;
};

// A raised bevelled face with its label; pressed inverts the bevel and sinks the label.
QImage PaintButton(const ButtonSpec& spec, bool pressed);

} // namespace soramina::artwork
