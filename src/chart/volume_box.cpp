/*
 * Draws the volume box. DrawVolumeBox finds the shown bars' highest volume and sets the box range
 * to 0..1.1 × highest. It derives four round levels, which DrawVolumeLevels draws as labelled
 * dotted lines on a scale made from that range. Then it prints the title and one box per shown bar
 * from 0 up to its volume. ShownVolumeRange also yields the lowest non-zero volume.
 */
#include "chart/volume_box.h"

#include "chart/bar_slots.h"
#include "chart/dotted_lines.h"
#include "chart/palette.h"
#include "chart/scales.h"
#include "platform/canvas.h"
#include "platform/numtext.h"

#include <cmath>
#include <initializer_list>

namespace soramina {

namespace {

struct VolumeLevels
{
    float level1 = 0;
    float level2 = 0;
    float level3 = 0;
    float level4 = 0;
};

// Round levels for a highest volume: the largest at the volume rounded to its leading unit,
// the others at a half, three quarters and a quarter of it. Whole numbers are kept in 64 bits
// so that volumes of 2^31 and more get levels as sound as smaller ones.
VolumeLevels LevelsFor(double highest)
{
    // Example: 3,456,789 first exceeds the unit 1,000,000. That gives a largest level of 3,000,000
    // and a half of 1,500,000. The other levels are then 2,250,000 and 750,000.
    const double m = std::nearbyint(highest);
    VolumeLevels levels;
    double largest = m;
    double half = std::nearbyint(m / 2);
    // When the volume is 10 or less, no unit matches: the levels are m, round(m/2), 1.5 × that,
    // and 5. Example: 8 gives 8, 4, 6 and 5.
    double lowest = 5;
    for (double unit :
        {100000000.0, 10000000.0, 1000000.0, 100000.0, 10000.0, 1000.0, 100.0, 10.0}) {
        if (m > unit) {
            largest = std::nearbyint(m / unit) * unit;
            half = std::nearbyint(largest / 2);
            lowest = 0.5 * half;
            break;
        }
    }
    levels.level1 = float(largest);
    levels.level2 = float(half);
    levels.level3 = float(1.5 * half);
    levels.level4 = float(lowest);
    return levels;
}

} // namespace

VolumeRange ShownVolumeRange(const ChartSurface& surface, const BarSeries& bars)
{
    // A negative firstShownBar starts the search at slot 0.
    int start = surface.firstShownBar < 0 ? 0 : surface.firstShownBar;
    // Leading zero volumes are skipped. When every slot is zero, both fields stay 0.
    while (start <= kBarSlots && bars.volume[std::size_t(start)] == 0)
        ++start;
    VolumeRange range;
    if (start > kBarSlots)
        return range;
    range.highest = range.lowest = bars.volume[std::size_t(start)];
    const int last = BarNumber(bars.lastBar);
    for (int i = start; i <= last && i <= kBarSlots; ++i) {
        const double volume = bars.volume[std::size_t(i)];
        if (volume > range.highest)
            range.highest = volume;
        if (volume != 0 && volume < range.lowest)
            range.lowest = volume;
    }
    return range;
}

void DrawVolumeLevels(const ChartSurface& surface, const BarSeries& bars, float level1,
    float level2, float level3, float level4)
{
    if (!surface.indicator)
        return;
    Canvas& box = *surface.indicator;
    // Relies on valueTop and valueBottom set beforehand, as DrawVolumeBox does.
    ScaleIndicator(surface, 0, surface.valueTop, surface.scaleWidth, surface.valueBottom);
    box.setLineStyle(LineStyle::Dotted);
    for (float level : {level1, level2, level3, level4}) {
        DottedHLine(surface, bars, surface.plotLeft, surface.scaleWidth, level, QColor(0, 64, 0));
        box.setCurrentPosition(0, level);
        // The fore colour is left at this green after the loop. The title below uses the same
        // green.
        box.setForeColor(QColor(0, 70, 0));
        box.print(NumberText(level));
    }
    box.setLineStyle(LineStyle::Solid);
}

void DrawVolumeBox(ChartSurface& surface, const BarSeries& bars)
{
    if (!surface.indicator)
        return;
    Canvas& box = *surface.indicator;
    const double highest = ShownVolumeRange(surface, bars).highest;
    // Example: a highest volume of 1000 gives a box top of 1100, leaving room for the title at
    // 1070.
    surface.valueTop = float(1.1 * highest);
    surface.valueBottom = 0;
    // Without a volume the box has no height to scale.
    if (!(surface.valueTop > 0) || !std::isfinite(surface.valueTop))
        return;
    const VolumeLevels levels = LevelsFor(highest);
    DrawVolumeLevels(surface, bars, levels.level1, levels.level2, levels.level3, levels.level4);

    // The title stands at x 2500 in scale units, at 1.07 × highest, just below the box top.
    box.setCurrentPosition(2500, float(1.07 * highest));
    box.setFontFace(QStringLiteral("ＭＳ ゴシック"));
    box.setFontSize(10);
    box.setForeColor(QColor(0, 70, 0));
    box.print(QStringLiteral("出来高"));

    const double pitch = surface.barPitch;
    double x = surface.plotLeft;
    const int last = BarNumber(bars.lastBar);
    // Boxes are drawn for every bar from firstShownBar to the last, not only for those that fit
    // the width. They use the scale DrawVolumeLevels set.
    for (int b = surface.firstShownBar; b <= last; ++b) {
        box.box(float(x), 0, float(x + pitch), float(SlotAt(bars.volume, b)),
            PaletteColor(palette::kBlue));
        x += pitch;
    }
}

} // namespace soramina
