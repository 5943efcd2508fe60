#pragma once

namespace soramina {

// The labelled price levels of the candle chart: levels start at a round number at or below
// the padded bottom and step by about a fifth of the range, cut to its leading digit.
float PriceLevelStart(float top, float bottom);
float PriceLevelStep(float top, float bottom);

} // namespace soramina
