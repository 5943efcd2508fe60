#pragma once

#include "data/market_data.h"

namespace soramina {

// The demo installation the build writes beside the benchmark programs.
inline const char* const kBenchDemoDir = SORAMINA_BUILD_DIR "/demo";

// 300 weekly bars like the demo's, ending on 2023-11-24, for a build without the demo.
MarketData GeneratedMarket();

// The demo's bars loaded as the viewer loads them, or the generated ones when the demo is
// missing or too short.
BarSeries DemoOrGeneratedBars();

// Runs the benchmarks of a program that needs a QApplication: offscreen unless a platform is
// set.
int RunWidgetBenchmarks(int argc, char** argv);

} // namespace soramina
