#pragma once

#include "platform/canvas.h"

#include <QColor>

namespace soramina {

// The gauge box of the weekly strategy index: dark green, filled light cyan from the bottom up
// to the index, with the index in red at the top of the fill.
inline const QColor kGaugeBackColor {0, 128, 0};
CanvasFont GaugeFont();

// Draws the gauge of the index over what the box holds (the caller clears it first): the box
// scaled 0..100 upwards, cyan up to floor(index), and that whole number printed with its top
// at the fill level, 40 units from the left. Returns that whole number.
float DrawIndexGauge(Canvas& gauge, float index);

} // namespace soramina
