#pragma once

#include <QPainter>
#include <QRectF>

namespace soramina::artwork {

// The portrait scene is drawn in its own 300 × 300 space: the general in armour, centred a
// little left, his war banner behind his left shoulder, on a gold-leaf ground.
inline constexpr qreal kSceneSize = 300;

// Views of the scene: the wide crop used by the screens and the upright crop of the printed
// header.
inline const QRectF kWideView {0, 6, 300, 250};
inline const QRectF kUprightView {48, 4, 176, 203};

// Paints the part `view` of the scene stretched over `target`.
void PaintSamurai(QPainter& p, const QRectF& target, const QRectF& view);

} // namespace soramina::artwork
