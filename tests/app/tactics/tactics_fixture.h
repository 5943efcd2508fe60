#pragma once

#include "data/market_data.h"
#include "support/host_fixture.h"

namespace soramina {

// A host installation of code 1004 with `bars` wave bars, and advice files in its program
// directory whose fields name their file and position ("奇14" is field 14 of the odd file).
class TacticsFixture
{
public:
    explicit TacticsFixture(int bars = 300);

    const HostFixture& host() const { return host_; }
    QString adviceDir() const { return host_.programDir(); }
    // The installation's bars as the main screen loads them.
    MarketData loadMarket() const;

private:
    HostFixture host_;
};

} // namespace soramina
