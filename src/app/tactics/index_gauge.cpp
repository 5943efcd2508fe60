#include "app/tactics/index_gauge.h"

#include "chart/palette.h"
#include "platform/numtext.h"

#include <cmath>

namespace soramina {
namespace {

constexpr float kNumberLeft = 40;

} // namespace

CanvasFont GaugeFont()
{
    return {QStringLiteral("ＭＳ Ｐゴシック"), 14.25, false};
}

float DrawIndexGauge(Canvas& gauge, float index)
{
    gauge.setScale(0, 100, 100, 0);
    const float level = std::floor(index);
    // A fill of no height would still leave a line of cyan at the bottom edge.
    if (level > 0)
        gauge.filledBox(0, 0, 100, level, PaletteColor(palette::kCyan));
    gauge.setForeColor(PaletteColor(palette::kRed));
    gauge.setCurrentPosition(kNumberLeft, level);
    gauge.print(NumberText(level));
    return level;
}

} // namespace soramina
