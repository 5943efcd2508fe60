#include "app/tactics/tactics_fixture.h"

#include "platform/sjis_fields.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace soramina {
namespace {

constexpr int kAdviceFields = 320;

QByteArray NumberedAdviceFile(const QString& prefix)
{
    QStringList lines;
    for (int field = 1; field <= kAdviceFields; ++field)
        lines << prefix + QString::number(field);
    return EncodeCp932(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

} // namespace

std::vector<PriceRecord> WaveBars(int count)
{
    std::vector<PriceRecord> records;
    double previousClose = 19950;
    for (int slot = 1; slot <= count; ++slot) {
        const double close = std::round(
            20000 + 2500 * std::sin(slot / 6.0) + 1500 * std::sin(slot / 17.0) + 8.0 * slot);
        const double open = previousClose;
        const double high = std::max(open, close) + 120 + 40 * (slot % 3);
        const double low = std::min(open, close) - 110 - 30 * (slot % 4);
        const double volume = std::round(8e8 + 3e8 * std::sin(slot / 9.0));
        records.push_back({float(open), float(high), float(low), float(close), volume, 0});
        previousClose = close;
    }
    return records;
}

TacticsFixture::TacticsFixture(int bars)
{
    host_.writeDriver();
    host_.writeHostType("4\r\n");
    host_.writeDates(HostFixture::WeeklyDates());
    host_.writePrices(1004, WaveBars(bars));
    host_.writeProgramFile(
        QStringLiteral("OTG_KISU.TXT"), NumberedAdviceFile(QStringLiteral("奇")));
    host_.writeProgramFile(
        QStringLiteral("OTG_GUSU.TXT"), NumberedAdviceFile(QStringLiteral("偶")));
}

MarketData TacticsFixture::loadMarket() const
{
    MarketData market;
    market.indexCode = 1004;
    market.dataPeriod = DataPeriod::Week;
    const LoadResult result = LoadMarketData(host_.dataDir(), market);
    if (!result.ok)
        throw std::runtime_error(result.message.toStdString());
    return market;
}

} // namespace soramina
