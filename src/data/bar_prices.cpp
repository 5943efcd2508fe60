/*
 * Reads the index's price file into the bar series, its path built from the period letter, the
 * code's folder digit and the code's first four digits. Each of the 300 records is stored in turn,
 * stopping at the first that is not finite. After the raw arrays, the last bar is found, volumes
 * are floored at 1, gaps are filled and the first bar is found, in that order.
 */
#include "data/market_data.h"

#include "data/file_message.h"
#include "data/price_record.h"
#include "platform/file_lookup.h"
#include "platform/file_read.h"
#include "platform/numtext.h"

#include <cmath>

namespace soramina {
namespace {

// Folder digit of a code: folder 1 holds the codes 1001 to 2000.
QString FolderDigit(float indexCode)
{
    // Example: code 1004 gives 1.004, floor 1, folder 1; code 2000 gives 2, but as a whole
    // thousand it drops to folder 1, so 1001 to 2000 share one folder.
    const double thousands = double(indexCode) / 1000.0;
    double folder = std::floor(thousands);
    if (std::fmod(double(indexCode), 1000.0) == 0)
        folder -= 1;
    return DecimalText(static_cast<float>(folder)).left(1);
}

bool IsFinite(const PriceRecord& r)
{
    return std::isfinite(r.open) && std::isfinite(r.high) && std::isfinite(r.low)
        && std::isfinite(r.close) && std::isfinite(r.volume);
}

int FindLastBar(const BarSeries& bars)
{
    // Searches from the newest slot down; a slot counts only when both its open and its high are
    // non-zero.
    for (int slot = kBarSlots; slot >= 1; --slot) {
        if (bars.open[slot] != 0 && bars.high[slot] != 0)
            return slot;
    }
    return 0;
}

// A slot without an open repeats the prices of the slot before it (not its volume or split).
void FillGaps(BarSeries& bars, int lastBar)
{
    // Runs oldest first, so each slot in a run of empty ones copies the slot just filled before
    // it; slot 1 has no slot before it and stays as read.
    for (int slot = 2; slot <= lastBar; ++slot) {
        if (bars.open[slot] != 0)
            continue;
        bars.open[slot] = bars.open[slot - 1];
        bars.high[slot] = bars.high[slot - 1];
        bars.low[slot] = bars.low[slot - 1];
        bars.close[slot] = bars.close[slot - 1];
    }
}

int FindFirstBar(const BarSeries& bars)
{
    int slot = 1;
    // Ends at kBarSlots + 1 (301) when every close is zero.
    while (slot <= kBarSlots && bars.close[slot] == 0)
        ++slot;
    return slot;
}

} // namespace

QString PriceFilePath(const QString& currentDataDir, DataPeriod period, float indexCode)
{
    const QString letter = PeriodLetter(period);
    return currentDataDir + letter + kDirSeparator + FolderDigit(indexCode) + kDirSeparator + letter
        + DecimalText(indexCode).left(4);
}

LoadResult LoadBarPrices(const QString& currentDataDir, MarketData& data)
{
    const QString path = PriceFilePath(currentDataDir, data.dataPeriod, data.indexCode);
    const FileRead file = ReadFileHead(path, kPriceFileReadLimit);
    if (file.status != FileReadStatus::Ok)
        return {false,
            FailedReadMessage(file, QStringLiteral("株価ファイルが見つかりません。"),
                QStringLiteral("株価ファイルを読み込めません。"), path)};
    return BarPricesFromBytes(file.bytes, path, data);
}

LoadResult BarPricesFromBytes(const QByteArray& bytes, const QString& path, MarketData& data)
{
    BarSeries& bars = data.bars;
    for (int slot = 1; slot <= kBarSlots; ++slot) {
        PriceRecord record = PriceRecordAt(bytes, slot);
        // Rounding to 15 digits carries a volume at the very top of the double range past it.
        if (IsFinite(record))
            record.volume = RoundVolume(record.volume);
        // Checked again after rounding, which can push the volume to infinity; the slots already
        // stored keep their values when this fails.
        if (!IsFinite(record)) {
            return {false,
                FileMessage(QStringLiteral("株価ファイルの %1 件目のデータが数値ではありません。")
                                .arg(slot),
                    path)};
        }
        bars.open[slot] = record.open;
        bars.high[slot] = record.high;
        bars.low[slot] = record.low;
        bars.close[slot] = record.close;
        bars.volume[slot] = record.volume;
        bars.splitPercent[slot] = record.splitPercent;
    }
    const int lastBar = FindLastBar(bars);
    bars.lastBar = static_cast<float>(lastBar);
    // Only up to lastBar: slots after it keep a zero volume.
    for (int slot = 1; slot <= lastBar; ++slot) {
        if (bars.volume[slot] == 0)
            bars.volume[slot] = 1;
    }
    // Gap filling runs after lastBar is fixed, so copied prices never move it, and firstBar is
    // found afterwards, so it sees the copied closes.
    FillGaps(bars, lastBar);
    bars.firstBar = static_cast<float>(FindFirstBar(bars));
    // The arrays are filled and lastBar stored as 0 even on this failure.
    if (lastBar == 0)
        return {
            false, FileMessage(QStringLiteral("株価ファイルにデータのある週がありません。"), path)};
    return {true, {}};
}

} // namespace soramina
