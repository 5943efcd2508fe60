#include "engine/checked_arithmetic.h"
#include "engine/strategy_index.h"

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
        : top_(top)
        , bottom_(top - (count - 1) * step)
    {
        for (int ceiling = bottom_; ceiling <= top_; ++ceiling)
            byCeiling_[std::size_t(ceiling - bottom_)]
                = bandScore((top_ - ceiling) / step + 1, count, rising);
        above_ = bandScore(0, count, rising);
        atOrBelowBottom_ = bandScore(count, count, rising);
    }

    float score(float value) const
    {
        if (value > float(top_))
            return above_;
        if (!(value > float(bottom_)))
            return atOrBelowBottom_;
        int ceiling = static_cast<int>(value);
        if (float(ceiling) < value)
            ++ceiling;
        return byCeiling_[std::size_t(ceiling - bottom_)];
    }

private:
    static constexpr float bandScore(int thresholdsAtLeast, int count, bool rising)
    {
        const int band = rising ? count - thresholdsAtLeast : thresholdsAtLeast;
        return static_cast<float>(band * 100.0 / count);
    }

    int top_;
    int bottom_;
    float above_ = 0;
    float atOrBelowBottom_ = 0;
    std::array<float, 181> byCeiling_ {};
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

// Bars before this one are scored but not averaged.
constexpr int kFirstAveragedBar = 31;
constexpr int kSmoothingSeedBar = 13;

} // namespace

void ComposeStrategyIndex(
    BarArray& index, BarArray& smoothed, const StrategyComponents& components, float lastBar)
{
    index.fill(0);
    smoothed.fill(0);
    const int last = barNumber(lastBar);
    // Scoring a bar beyond the last slot fails before any mean is stored.
    if (last > kBarSlots)
        return;
    std::array<const BarArray*, StrategyComponents::kCount> series;
    for (int number = 1; number <= StrategyComponents::kCount; ++number)
        series[std::size_t(number - 1)] = &components.component(number);

    // Scores lie between 0 and 100, so none of these statements can overflow.
    for (int i = kFirstAveragedBar; i <= last; ++i) {
        double sum = 0;
        for (std::size_t c = 0; c < series.size(); ++c)
            sum += kBands[c].score((*series[c])[std::size_t(i)]);
        index[std::size_t(i)] = static_cast<float>(sum / 9);
    }
    smoothed[kSmoothingSeedBar] = index[kSmoothingSeedBar];
    for (int j = kSmoothingSeedBar + 1; j <= last; ++j)
        smoothed[std::size_t(j)]
            = toSingle(smoothingStep(index[std::size_t(j)], smoothed[std::size_t(j - 1)], 1, 3));
    for (int i = 1; i <= last; ++i) {
        index[std::size_t(i)] = static_cast<float>(100 - double(index[std::size_t(i)]));
        smoothed[std::size_t(i)] = static_cast<float>(100 - double(smoothed[std::size_t(i)]));
    }
}

} // namespace soramina
