// The host files read again for an update: accepted only as whole, newer bars.
#include "data/market_snapshot.h"

#include "support/host_fixture.h"

#include <QDate>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>

namespace soramina {
namespace {

// The fixture's dates moved on by `weeks` weeks (the host's 300-week window), YYMMDD.
std::vector<float> MovedDates(int weeks)
{
    // Each step drops the oldest date and appends one a week after the last: 231124 plus seven
    // days gives 23 * 10000 + 12 * 100 + 1 = 231201.
    std::vector<float> dates = HostFixture::WeeklyDates();
    QDate last(2023, 11, 24);
    for (int k = 0; k < weeks; ++k) {
        dates.erase(dates.begin());
        last = last.addDays(7);
        dates.push_back(float(last.year() % 100 * 10000 + last.month() * 100 + last.day()));
    }
    return dates;
}

struct Case
{
    const char* name;
    std::function<void(HostFixture&)> host; // the host's files after the shown ones
    SnapshotStatus status;
    const char* named; // what the message names; nullptr: no message
};

TEST(ReadMarketSnapshot, TakesOnlyWholeNewerBars)
{
    const Case cases[] = {
        {"the same files again", [](HostFixture&) {}, SnapshotStatus::Unchanged, nullptr},
        {"the window moved by one week",
            [](HostFixture& host) {
                host.writeDates(MovedDates(1));
                // The prices shift with the dates, and the newest bar repeats the one before it
                // with its close 50 higher, so the new last bar is not a copy.
                std::vector<PriceRecord> bars = HostFixture::SteadyBars(300);
                bars.erase(bars.begin());
                bars.push_back(bars.back());
                bars.back().close += 50;
                host.writePrices(1004, bars);
            },
            SnapshotStatus::Accepted, nullptr},
        {"a new week in the same window",
            [](HostFixture& host) { host.writePrices(1004, HostFixture::SteadyBars(281)); },
            SnapshotStatus::Accepted, nullptr},
        {"fewer bars: an older last week",
            [](HostFixture& host) { host.writePrices(1004, HostFixture::SteadyBars(279)); },
            SnapshotStatus::Older, "株価ファイル"},
        {"too few bars for the charts",
            [](HostFixture& host) { host.writePrices(1004, HostFixture::SteadyBars(149)); },
            SnapshotStatus::TooFewBars, "w/1/w1004"},
        {"a date file cut by the host's write",
            [](HostFixture& host) { host.writeDateFile("230106\r\n230113\r\n2301"); },
            SnapshotStatus::Unreadable, "日付ファイル"},
        {"a price file missing for a moment",
            [](HostFixture& host) { QFile::remove(host.dataDir() + QStringLiteral("w/1/w1004")); },
            SnapshotStatus::Unreadable, "株価ファイル"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HostFixture host;
        // The shown series comes from 280 bars, so 281 bars is one newer week, 279 an older last
        // week and 149 too few.
        host.writeInstallation(280);
        MarketData shown;
        shown.indexCode = 1004;
        ASSERT_TRUE(LoadMarketData(host.dataDir(), shown).ok);
        c.host(host);

        // The snapshot is read against the shown series as it was loaded, before the host's
        // change.
        const MarketSnapshot snapshot = ReadMarketSnapshot(host.dataDir(), shown);
        EXPECT_EQ(snapshot.status, c.status);
        if (c.named)
            EXPECT_TRUE(snapshot.message.contains(QString::fromUtf8(c.named)))
                << snapshot.message.toStdString();
        else
            EXPECT_TRUE(snapshot.message.isEmpty()) << snapshot.message.toStdString();
        // In every case, accepted or not, the snapshot's identity must equal the host files as
        // they are now.
        EXPECT_EQ(snapshot.identity, IdentifyHostFiles(host.dataDir(), shown));
        if (c.status == SnapshotStatus::Accepted) {
            // An accepted snapshot must hold what a fresh full load of the same files gives.
            MarketData expected;
            expected.indexCode = 1004;
            ASSERT_TRUE(LoadMarketData(host.dataDir(), expected).ok);
            EXPECT_EQ(snapshot.market.bars.dateLong, expected.bars.dateLong);
            EXPECT_EQ(snapshot.market.bars.adjClose, expected.bars.adjClose);
            EXPECT_EQ(snapshot.market.savedLastBar, expected.savedLastBar);
            EXPECT_EQ(snapshot.market.working.year, expected.working.year);
        }
    }
}

TEST(LastBarDateText, YearMonthAndDayWithoutLeadingZeros)
{
    MarketData market;
    // The date is taken from the slot that savedLastBar names, and the month and day are written
    // without leading zeros.
    market.savedLastBar = 2;
    market.bars.dateLong[2] = 20260102;
    EXPECT_EQ(LastBarDateText(market), QStringLiteral("2026年1月2日"));
}

} // namespace
} // namespace soramina
