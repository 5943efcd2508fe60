#include "engine/checked_arithmetic.h"
#include "engine/side_by_side.h"
#include "engine/strategy_index.h"

#include <algorithm>
#include <array>

namespace soramina {

namespace {

// A component's band table: `count` thresholds top, top - step, ... A value scores by the number
// k of thresholds that are at least the value, k * 100 / count (falling direction) or
// (count - k) * 100 / count (rising), stored as a single. The thresholds are whole numbers, so a
// value between the lowest and the highest scores as the whole number just above or at it.
class BandTable
{
public:
    constexpr BandTable(int top, int step, int count, bool rising)
        : top_(float(top))
        , bottom_(float(top - (count - 1) * step))
        , lowestCeiling_(top - (count - 1) * step)
    {
        // Index 0 holds the score at or below the lowest threshold, the last index the score
        // above the highest one.
        for (int ceiling = lowestCeiling_; ceiling <= top + 1; ++ceiling) {
            const int atLeast = ceiling > top ? 0 : (top - ceiling) / step + 1;
            const int band = rising ? count - atLeast : atLeast;
            byCeiling_[std::size_t(ceiling - lowestCeiling_)]
                = static_cast<float>(band * 100.0 / count);
        }
    }

    float score(float value) const
    {
        // The value bounded to bottom .. top + 1 (a value that is not a number to the bottom),
        // then rounded up to a whole number.
        const float atLeastBottom = value > bottom_ ? value : bottom_;
        const float bounded = atLeastBottom < top_ + 1 ? atLeastBottom : top_ + 1;
        const int truncated = static_cast<int>(bounded);
        const int ceiling = truncated + (float(truncated) < bounded ? 1 : 0);
        return byCeiling_[std::size_t(ceiling - lowestCeiling_)];
    }

private:
    float top_;
    float bottom_;
    int lowestCeiling_;
    std::array<float, 182> byCeiling_ {};
};

constexpr std::array<BandTable, StrategyComponents::kCount> kBands {{
    {12, 2, 13, false}, // 1 smoothed extreme deviation
    {30, 5, 13, false}, // 2 turnover deviation
    {8, 2, 9, false}, // 3 average spread
    {90, 10, 19, false}, // 4 rank correlation
    {90, 10, 9, false}, // 5 relative strength
    {90, 10, 9, false}, // 6 psychological line
    {90, 10, 19, false}, // 7 candle volume balance
    {90, 10, 9, true}, // 8 percent range
    {30, 5, 13, false}, // 9 average deviation
}};

} // namespace

void ComposeStrategyIndex(
    BarArray& index, BarArray& smoothed, const StrategyComponents& components, float lastBar)
{
    SmoothAndCompose({}, 0, index, smoothed, components, lastBar);
}

void SmoothAndCompose(std::span<const ConvexSmoothing> smoothings, int smoothingLast,
    BarArray& index, BarArray& smoothed, const StrategyComponents& components, float lastBar)
{
    const int last = BarNumber(lastBar);
    if (!smoothings.empty() && (smoothingLast != last || last > kBarSlots)) {
        SmoothTogether(smoothings, smoothingLast);
        smoothings = {};
    }
    SideBySideSmoothings side(smoothings);

    index.fill(0);
    smoothed.fill(0);
    // Scoring a bar beyond the last slot fails before any mean is stored.
    if (last > kBarSlots)
        return;
    std::array<const BarArray*, StrategyComponents::kCount> series;
    for (int number = 1; number <= StrategyComponents::kCount; ++number)
        series[std::size_t(number - 1)] = &components.component(number);

    // Before kFirstIndexBar the mean stays 0, so the smoothing, seeded with it at bar 13, stays 0
    // too; both invert to 100. Scores lie between 0 and 100, so no statement can overflow.
    for (int i = 1; i <= std::min(last, kFirstIndexBar - 1); ++i) {
        if (i >= side.firstStep())
            side.step(i);
        index[std::size_t(i)] = 100;
        smoothed[std::size_t(i)] = 100;
    }
    // From kFirstIndexBar on the mean of the scores (added in component order), its smoothing by
    // 1/3 and the inversion are done bar by bar; scoring the next bars overlaps the smoothing's
    // chain.
    float previous = 0;
    for (int i = kFirstIndexBar; i <= last; ++i) {
        if (i >= side.firstStep())
            side.step(i);
        double sum = 0;
        for (std::size_t c = 0; c < series.size(); ++c)
            sum += kBands[c].score((*series[c])[std::size_t(i)]);
        const float mean = static_cast<float>(sum / 9);
        previous = static_cast<float>((mean - double(previous)) * 1 / 3 + previous);
        index[std::size_t(i)] = static_cast<float>(100 - double(mean));
        smoothed[std::size_t(i)] = static_cast<float>(100 - double(previous));
    }
}

} // namespace soramina
