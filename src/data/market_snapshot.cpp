/*
 * Reads both host files of the shown index again into a fresh MarketData and decides whether the
 * result may replace the bars on screen. ReadMarketSnapshot takes each file's identity before and
 * after LoadMarketData, and compares both with the settled identities when it is given them.
 * Because of this, a file that changed during the read refuses the reading before any load fault
 * is reported. It then checks the load, the bar count and that the new saved last bar is dated no
 * earlier than the shown one. A reading that passes is Accepted, or Unchanged when SameBars finds
 * the series equal, and every result carries the identity taken after the read.
 */
#include "data/market_snapshot.h"

#include "data/file_message.h"

#include <algorithm>

namespace soramina {
namespace {

// Bounds savedLastBar to 0..kBarSlots so it can index the date arrays even when the stored value
// is out of range; a saved last bar of -3 reads slot 0.
int SavedLastBar(const MarketData& market)
{
    return std::clamp(int(market.savedLastBar), 0, kBarSlots);
}

// The same bars, arrays and last bar; savedLastBar, as a screen may move lastBar back for a while.
bool SameBars(const MarketData& a, const MarketData& b)
{
    const BarSeries& x = a.bars;
    const BarSeries& y = b.bars;
    // Each array is compared as a whole, so a difference in any slot makes the bars new.
    return a.savedLastBar == b.savedLastBar && x.firstBar == y.firstBar && x.open == y.open
        && x.high == y.high && x.low == y.low && x.close == y.close && x.volume == y.volume
        && x.splitPercent == y.splitPercent && x.adjOpen == y.adjOpen && x.adjHigh == y.adjHigh
        && x.adjLow == y.adjLow && x.adjClose == y.adjClose && x.dateShort == y.dateShort
        && x.dateLong == y.dateLong;
}

// The market stays default-constructed, but the identity is still recorded, so the caller can
// compare it with the next look at the files.
MarketSnapshot Refused(SnapshotStatus status, QString message, const HostFilesIdentity& identity)
{
    MarketSnapshot snapshot;
    snapshot.status = status;
    snapshot.message = std::move(message);
    snapshot.identity = identity;
    return snapshot;
}

} // namespace

// Identifies the date file and then the price file of shown's period and index; neither file's
// contents are read here.
HostFilesIdentity IdentifyHostFiles(const QString& currentDataDir, const MarketData& shown)
{
    return {IdentifyFile(DateFilePath(currentDataDir, shown.dataPeriod)),
        IdentifyFile(PriceFilePath(currentDataDir, shown.dataPeriod, shown.indexCode))};
}

MarketSnapshot ReadMarketSnapshot(
    const QString& currentDataDir, const MarketData& shown, const HostFilesIdentity* settled)
{
    const QString datePath = DateFilePath(currentDataDir, shown.dataPeriod);
    const QString pricePath = PriceFilePath(currentDataDir, shown.dataPeriod, shown.indexCode);
    const HostFilesIdentity seen = IdentifyHostFiles(currentDataDir, shown);
    // Without a settled identity the first look is the baseline, so only a change during the read
    // refuses. With one, a file that changed since it settled refuses even if it held still during
    // the read.
    const HostFilesIdentity before = settled ? *settled : seen;

    // Only the code and period are copied, so nothing of the shown bars can leak into the loaded
    // ones.
    MarketData market;
    market.indexCode = shown.indexCode;
    market.dataPeriod = shown.dataPeriod;
    const LoadResult loaded = LoadMarketData(currentDataDir, market);

    const HostFilesIdentity after = IdentifyHostFiles(currentDataDir, shown);
    // Checked first: what a file being written reads as is no fault of the file's.
    if (after.dates != before.dates || seen.dates != before.dates)
        return Refused(SnapshotStatus::Changing,
            FileMessage(
                QStringLiteral("日付ファイルが読み込みの途中で書き換えられました。"), datePath),
            after);
    // Checked after the dates, so when both files changed the message names the date file.
    if (after.prices != before.prices || seen.prices != before.prices)
        return Refused(SnapshotStatus::Changing,
            FileMessage(
                QStringLiteral("株価ファイルが読み込みの途中で書き換えられました。"), pricePath),
            after);
    // A load fault is reported only once both files held still, with the loader's own message.
    if (!loaded.ok)
        return Refused(SnapshotStatus::Unreadable, loaded.message, after);
    // The loaded lastBar, not savedLastBar, decides the count, and kMinimumLastBar is also the
    // number put into the message.
    if (market.bars.lastBar < kMinimumLastBar)
        // Told on a reload, while the chart of the bars shown stays on the screen.
        return Refused(SnapshotStatus::TooFewBars,
            FileMessage(QStringLiteral("株価ファイルの株価データが %1 週に足りません。表示中の"
                                       "データはそのままです。")
                            .arg(int(kMinimumLastBar)),
                pricePath),
            after);
    const int shownLast = SavedLastBar(shown);
    const int newLast = SavedLastBar(market);
    // With a shown saved last bar of 0 any loaded date passes. Otherwise a long date of 20240105
    // against a shown 20240112 is Older, and an equal date passes.
    if (shownLast > 0 && market.bars.dateLong[newLast] < shown.bars.dateLong[shownLast])
        return Refused(SnapshotStatus::Older,
            FileMessage(
                QStringLiteral("株価ファイルの最終週（%1）が表示中の最終週（%2）より前です。")
                    .arg(LastBarDateText(market), LastBarDateText(shown)),
                pricePath),
            after);

    MarketSnapshot snapshot;
    // Unchanged still carries the loaded market, just as Accepted does.
    snapshot.status
        = SameBars(market, shown) ? SnapshotStatus::Unchanged : SnapshotStatus::Accepted;
    snapshot.market = std::move(market);
    snapshot.identity = after;
    return snapshot;
}

QString LastBarDateText(const MarketData& market)
{
    // The long date is split by division: 20260102 gives 2026, 1 and 2, written without leading
    // zeros.
    const std::int32_t date = market.bars.dateLong[std::size_t(SavedLastBar(market))];
    return QStringLiteral("%1年%2月%3日").arg(date / 10000).arg(date / 100 % 100).arg(date % 100);
}

} // namespace soramina
