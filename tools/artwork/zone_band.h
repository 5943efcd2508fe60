#pragma once

#include <QImage>

namespace soramina::artwork {

// The background of the main chart: four bands (very dangerous, dangerous, neutral, safe)
// whose edges fall on the index levels 80, 50 and 30 of the chart's scale.
QImage PaintZoneBand();

} // namespace soramina::artwork
