// The watcher's grace time, with its timing shortened: a host that has written one of its two
// files may be pausing before the other, so one file changed alone is read only once it has
// been quiet for the grace time; both files changed are read after the quiet time.
#include "app/host_update_watcher.h"
#include "support/host_fixture.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>

namespace soramina {
namespace {

// A bound for a hang only, never for speed.
constexpr int kGenerousMs = 60000;

// The host's week closed, in the date file: the window moved on by one week.
void MoveDatesOn(HostFixture& fixture)
{
    std::vector<float> dates = HostFixture::WeeklyDates();
    dates.erase(dates.begin());
    dates.push_back(231201);
    fixture.writeDates(dates);
}

// The host's week closed, in the price file: the bars moved on by one, the new week higher.
void MovePricesOn(HostFixture& fixture)
{
    std::vector<PriceRecord> bars = HostFixture::SteadyBars(300);
    bars.erase(bars.begin());
    bars.push_back(bars.back());
    bars.back().close += 40;
    fixture.writePrices(1004, bars);
}

// The watcher on a host installation of 300 weeks, counting what it offers; the offered bars
// take the place of those shown, as the viewer's do.
class WatchedHost
{
public:
    explicit WatchedHost(WatchTiming timing)
    {
        fixture.writeInstallation();
        shown.indexCode = 1004;
        const HostFilesIdentity loaded = IdentifyHostFiles(fixture.dataDir(), shown);
        EXPECT_TRUE(LoadMarketData(fixture.dataDir(), shown).ok);
        watcher.emplace(fixture.dataDir(), shown, timing);
        QObject::connect(&*watcher, &HostUpdateWatcher::updated, [this](const MarketData& market) {
            shown = market;
            ++offers;
        });
        watcher->start(loaded);
    }

    // Runs the event loop until `offers` is at least `count`, or a generous bound has passed.
    void waitForOffers(int count)
    {
        const QDeadlineTimer deadline(kGenerousMs);
        while (offers < count && !deadline.hasExpired())
            QTest::qWait(20);
    }

    // Runs the event loop for at least `ms` of the clock.
    static void runFor(int ms)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms)
            QTest::qWait(20);
    }

    HostFixture fixture;
    MarketData shown;
    std::optional<HostUpdateWatcher> watcher;
    int offers = 0;
};

TEST(HostUpdateWatcher, OneFileChangedAloneIsOfferedOnceAfterTheGraceTime)
{
    // The grace time far longer than the quiet time and the checks before it, so that a watcher
    // that read after the quiet time would be seen to.
    const WatchTiming timing {100, 200, 4000};
    const std::pair<const char*, std::function<void(HostFixture&)>> cases[] = {
        {"the date file alone", MoveDatesOn},
        {"the price file alone", MovePricesOn},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        WatchedHost host(timing);
        QElapsedTimer sinceWrite;
        sinceWrite.start();
        change(host.fixture);

        WatchedHost::runFor(timing.quietMs + 3 * timing.checkMs);
        EXPECT_EQ(host.offers, 0);
        host.waitForOffers(1);
        ASSERT_EQ(host.offers, 1);
        // The watcher's grace time starts when it sees the change, after the write.
        EXPECT_GE(sinceWrite.elapsed(), timing.graceMs);
        // Once: the files read stay as they are, and are not offered again.
        WatchedHost::runFor(timing.quietMs + 3 * timing.checkMs);
        EXPECT_EQ(host.offers, 1);
    }
}

TEST(HostUpdateWatcher, BothFilesChangedAreOfferedAfterTheQuietTime)
{
    // A grace time no run reaches: an offer within the generous bound came after the quiet time.
    const WatchTiming timing {100, 200, 3600000};
    WatchedHost host(timing);
    QElapsedTimer sinceWrite;
    sinceWrite.start();
    MoveDatesOn(host.fixture);
    MovePricesOn(host.fixture);

    host.waitForOffers(1);
    ASSERT_EQ(host.offers, 1);
    EXPECT_GE(sinceWrite.elapsed(), timing.quietMs);
    EXPECT_EQ(host.shown.bars.dateLong[std::size_t(host.shown.savedLastBar)], 20231201);
    WatchedHost::runFor(timing.quietMs + 3 * timing.checkMs);
    EXPECT_EQ(host.offers, 1);
}

} // namespace
} // namespace soramina
