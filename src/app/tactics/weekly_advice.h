#pragma once

#include "data/market_data.h"

#include <QString>

#include <optional>

namespace soramina {

class AdviceBox;
class Canvas;

// The point size of the oracle text in the advice box.
inline constexpr double kOracleFontSize = 11;

// The advice as of bar p: runs the weekly engine up to p, draws its index into the cleared
// gauge and writes the advice of the instrument into the box (the oracle, read from the advice
// files in adviceDir, for the market indexes). The box is light cyan while the engine runs.
// Nothing changes unless the bars are weekly. Returns the whole number the gauge shows.
std::optional<float> ShowWeeklyAdvice(
    const MarketData& market, int p, Canvas& gauge, AdviceBox& adviceBox, const QString& adviceDir);

} // namespace soramina
