#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace soramina::artwork {

// A screen title: the words in blue on a grey-green oval. `outside` fills the corners
// (transparent for the screens, white for paper); `unit` is the size of one 96-DPI pixel.
QImage PaintTitleOval(
    int width, int height, const QString& words, qreal unit, const QColor& outside);

} // namespace soramina::artwork
