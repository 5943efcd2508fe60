/*
 * Writes a host installation with HostFixture: driver, host type, weekly dates, wave prices for
 * code 1004, and two advice files in the program directory. loadMarket reads the installation back
 * as weekly bars of that code and throws on a failed load, so a test stops with the loader's own
 * message.
 */
#include "app/tactics/tactics_fixture.h"

#include "platform/sjis_fields.h"
#include "support/wave_bars.h"

#include <QStringList>

#include <stdexcept>

namespace soramina {
namespace {

constexpr int kAdviceFields = 320;

// Builds 320 CRLF-terminated lines, the last one included, such as "偶1" to "偶320", then encodes
// them as CP932.
QByteArray NumberedAdviceFile(const QString& prefix)
{
    QStringList lines;
    for (int field = 1; field <= kAdviceFields; ++field)
        lines << prefix + QString::number(field);
    return EncodeCp932(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

} // namespace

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
