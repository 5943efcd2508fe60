#pragma once

#include "data/bar_series.h"
#include "data/data_period.h"
#include "data/price_record.h"
#include "data/split_adjustment.h"

#include <QString>

namespace soramina {

// The last bar's date as the screens print it: "2023", "01", "5".
struct DateTexts
{
    QString year;
    QString month;
    QString day;
};

// The loaded market index: its bars and what was chosen and derived when it was loaded.
struct MarketData
{
    BarSeries bars;
    float savedLastBar = 0; // lastBar right after loading; screens that shift lastBar restore it
    float indexCode = 0; // 1001 or 1004
    DataPeriod dataPeriod = DataPeriod::Week;
    DateTexts working; // printed by the screens
    DateTexts saved; // restored into `working` before the main screen switches screens
};

struct LoadResult
{
    bool ok = false;
    QString message; // why loading stopped (lines separated by CR LF)
};

// Bars of the screens: the charts need a newest bar at slot 150 or later.
inline constexpr float kMinimumLastBar = 150;

// The host files of the loaded index.
QString DateFilePath(const QString& currentDataDir, DataPeriod period);
QString PriceFilePath(const QString& currentDataDir, DataPeriod period, float indexCode);

// What the loaders read of the host files: the price file's 300 records, and of the date file
// far more than 300 dates with any separators between them. Only dates that lie whole within
// the date file's bound count; the byte after it is read to tell a date that goes on past it.
inline constexpr qsizetype kDateFileReadLimit = 1024 * 1024;
inline constexpr qsizetype kPriceFileReadLimit = qsizetype(kBarSlots) * kPriceRecordBytes;

// The date file into dateShort and dateLong of slots 1..300.
LoadResult LoadBarDates(const QString& currentDataDir, MarketData& data);
// The same from the bytes of the date file at path (named in messages): at most
// kDateFileReadLimit + 1 of them, the last of which only shows that the file goes on.
LoadResult BarDatesFromBytes(const QByteArray& bytes, const QString& path, MarketData& data);

// The price file into the raw arrays; then lastBar, the volume floor, gap filling and firstBar.
LoadResult LoadBarPrices(const QString& currentDataDir, MarketData& data);
// The same from the bytes of the price file at path (named in messages).
LoadResult BarPricesFromBytes(const QByteArray& bytes, const QString& path, MarketData& data);

DateTexts LastBarDateTexts(const BarSeries& bars);

// The dates, the prices and the split adjustment of data.indexCode and data.dataPeriod; then
// savedLastBar and both sets of date texts. The bar count is not checked against
// kMinimumLastBar: the callers that draw do that (TooFewBarsMessage).
LoadResult LoadMarketData(const QString& currentDataDir, MarketData& data);
// The steps of LoadMarketData after both files are read: the split adjustment of the price file
// at path, savedLastBar and the date texts.
LoadResult CompleteMarketData(const QString& priceFilePath, MarketData& data);

QString TooFewBarsMessage();

} // namespace soramina
