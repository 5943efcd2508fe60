/*
 * Loads the market data in a fixed order: dates, then prices, then the split adjustment and the
 * saved copies, returning the first failure with its message. LastBarDateTexts turns the last
 * bar's two date forms into the texts the screens print.
 */
#include "data/market_data.h"

#include "data/file_message.h"
#include "platform/numtext.h"

#include <algorithm>

namespace soramina {

DateTexts LastBarDateTexts(const BarSeries& bars)
{
    // Clamped so a lastBar outside 0..kBarSlots still reads a slot of the arrays.
    const int lastBar = std::clamp(static_cast<int>(bars.lastBar), 0, kBarSlots);
    DateTexts texts;
    texts.year = QString::number(bars.dateLong[lastBar] / 10000);
    const QString s = DecimalText(bars.dateShort[lastBar]);
    // Example: a six-digit text such as 230105 gives month "01" (the right four, then their left
    // two) and day "05", cut below to "5"; a three-character text takes its first character as the
    // month.
    texts.month = s.size() == 3 ? s.left(1) : s.right(4).left(2);
    texts.day = s.right(2);
    if (texts.day.startsWith(QLatin1Char('0')))
        texts.day = s.right(1);
    return texts;
}

LoadResult LoadMarketData(const QString& currentDataDir, MarketData& data)
{
    LoadResult result = LoadBarDates(currentDataDir, data);
    if (!result.ok)
        return result;
    result = LoadBarPrices(currentDataDir, data);
    if (!result.ok)
        return result;
    return CompleteMarketData(PriceFilePath(currentDataDir, data.dataPeriod, data.indexCode), data);
}

LoadResult CompleteMarketData(const QString& priceFilePath, MarketData& data)
{
    if (!AdjustForSplits(data.bars)) {
        return {false,
            FileMessage(QStringLiteral("株価ファイルの分割率では調整後の株価を計算できません。"),
                priceFilePath)};
    }
    // savedLastBar and both date texts are taken only after the adjustment succeeds, so all of
    // them describe the same loaded bars.
    data.savedLastBar = data.bars.lastBar;
    data.working = LastBarDateTexts(data.bars);
    data.saved = data.working;
    return {true, {}};
}

QString TooFewBarsMessage()
{
    // The count printed is kMinimumLastBar as a whole number, 150.
    return QStringLiteral("株価データが %1 週に足りないため、チャートを表示できません。")
        .arg(static_cast<int>(kMinimumLastBar));
}

} // namespace soramina
