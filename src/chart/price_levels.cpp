/*
 * Works out where the candle chart's labelled price levels begin and how far apart they are. Both
 * are derived only from the padded top and bottom.
 */
#include "chart/price_levels.h"

#include <cmath>
#include <initializer_list>

namespace soramina {

namespace {

// A step that suits the range when the bottom is too small to round.
double CoarseStep(double top, double range)
{
    // This is reached only when the bottom is under 10; any top above 10000 then gets a step of
    // 2000, whatever the range.
    if (top > 10000)
        return 2000;
    struct Rung
    {
        double above;
        double step;
    };
    static constexpr Rung kLadder[] = {{5000, 1000}, {2500, 500}, {1000, 200}, {500, 100},
        {250, 50}, {100, 20}, {50, 10}, {25, 5}};
    for (const Rung& rung : kLadder) {
        if (range > rung.above)
            return rung.step;
    }
    return 1;
}

} // namespace

float PriceLevelStart(float top, float bottom)
{
    const double b = bottom;
    // Example: a bottom of 2345 is floored by the first unit it reaches, 1000, to 2000. Bottoms
    // under 10 fall through.
    for (double unit : {10000.0, 1000.0, 100.0, 10.0}) {
        if (b >= unit)
            return float(std::floor(b / unit) * unit);
    }
    // Example: top 30 and bottom 7.3 give a range of 22.7, which clears no rung, so the step is 1
    // and the start rounds to 7.
    const double step = CoarseStep(top, float(double(top) - b));
    return float(step * std::floor(b / step + 0.5));
}

float PriceLevelStep(float top, float bottom)
{
    const float range = float(double(top) - double(bottom));
    // Example: a range of 3700 gives round(7.4) * 100 = 700, and a range of 12000 gives 2400, cut
    // to 2000. Ranges under 250 round to 0 and get 50.
    double step = std::floor(double(range) / 500 + 0.5) * 100;
    if (step >= 10000)
        step = std::floor(step / 10000) * 10000;
    else if (step >= 1000)
        step = std::floor(step / 1000) * 1000;
    return step == 0 ? 50.0f : float(step);
}

} // namespace soramina
