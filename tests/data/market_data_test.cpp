/*
 * Tests for loading a weekly market series from the host's files. They cover paths built from the
 * period and index code, and the text date file read into 300 slots counted from 1. They also
 * cover the binary price file read into bar arrays with gaps filled and volumes floored, split
 * adjustment of earlier prices, and the date texts of the last bar. LoadMarketData is checked as
 * the chain of these steps, ending at the first one that fails. HostFixture writes the files each
 * test reads, and Weekly gives the MarketData whose code and period pick those files.
 */
#include "data/market_data.h"

#include "support/host_fixture.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <limits>

namespace soramina {
namespace {

// Only the code and the period are set, and these two pick the files: the default code 1004 with
// Week leads to w/1/w1004 and date.wek.
MarketData Weekly(float indexCode = 1004)
{
    MarketData data;
    data.indexCode = indexCode;
    data.dataPeriod = DataPeriod::Week;
    return data;
}

TEST(PriceFilePath, PeriodLetterFolderDigitAndCode)
{
    // The expected folder digit matches (code - 1) / 1000 in whole numbers: 2000 gives 1999 / 1000
    // = 1 and 2001 gives 2, so codes 1001 to 2000 share folder 1.
    const QString dir = QStringLiteral("/host/data/");
    EXPECT_EQ(PriceFilePath(dir, DataPeriod::Week, 1004), QStringLiteral("/host/data/w/1/w1004"));
    EXPECT_EQ(PriceFilePath(dir, DataPeriod::Week, 1001), QStringLiteral("/host/data/w/1/w1001"));
    EXPECT_EQ(PriceFilePath(dir, DataPeriod::Week, 2000), QStringLiteral("/host/data/w/1/w2000"));
    EXPECT_EQ(PriceFilePath(dir, DataPeriod::Week, 2001), QStringLiteral("/host/data/w/2/w2001"));
    EXPECT_EQ(PriceFilePath(dir, DataPeriod::Day, 1004), QStringLiteral("/host/data/d/1/d1004"));
    EXPECT_EQ(PriceFilePath(dir, DataPeriod::Month, 9999), QStringLiteral("/host/data/m/9/m9999"));
    // The date file depends only on the period and sits directly in the data folder, with no
    // letter or digit folder.
    EXPECT_EQ(DateFilePath(dir, DataPeriod::Week), QStringLiteral("/host/data/date.wek"));
    EXPECT_EQ(DateFilePath(dir, DataPeriod::Day), QStringLiteral("/host/data/date.day"));
    EXPECT_EQ(DateFilePath(dir, DataPeriod::Month), QStringLiteral("/host/data/date.mon"));
}

TEST(LoadBarDates, ReadsShortAndLongDates)
{
    HostFixture host;
    std::vector<float> dates = HostFixture::WeeklyDates();
    // The date at index i of the file goes to slot i + 1. The expected long dates put the century
    // cut at 700101: 700101 becomes 19700101, while 700000 and 691231, both below it, get 20 in
    // front.
    dates[0] = 991231;
    dates[1] = 700101;
    dates[2] = 691231;
    dates[3] = 50105;
    dates[4] = 105;
    dates[5] = 700000;
    host.writeDates(dates);
    MarketData data = Weekly();
    ASSERT_TRUE(LoadBarDates(host.dataDir(), data).ok);
    const std::int32_t expected[] = {19991231, 19700101, 20691231, 20050105, 20000105, 20700000};
    for (int slot = 1; slot <= 6; ++slot) {
        EXPECT_EQ(data.bars.dateShort[slot], dates[slot - 1]) << slot;
        EXPECT_EQ(data.bars.dateLong[slot], expected[slot - 1]) << slot;
    }
    // Slot 300 still holds the fixture's own last date, untouched by the six entries overwritten
    // above.
    EXPECT_EQ(data.bars.dateShort[300], 231124.0f);
    EXPECT_EQ(data.bars.dateLong[300], 20231124);
    // Slots are counted from 1, so slot 0 is never written and stays 0.
    EXPECT_EQ(data.bars.dateShort[0], 0.0f);
}

TEST(LoadBarDates, SeparatorsRunTogetherAndExtraNumbersAreIgnored)
{
    HostFixture host;
    // The double comma and the blank line each act as one separator, so 230112 is still the second
    // date and 230119 the third.
    QByteArray bytes = "  230105 ,, 230112\r\n\r\n\t230119,";
    // Slot i for i from 4 gets the digit 1 followed by i: slot 4 reads 14 and slot 300 reads 1300.
    // The numbers 1301 to 1305 and the trailing abc lie past the 300 dates needed and must not
    // fail the load.
    for (int i = 4; i <= 305; ++i)
        bytes += " 1" + QByteArray::number(i) + (i % 10 == 0 ? "\n" : ",");
    host.writeDateFile(bytes + "abc");
    MarketData data = Weekly();
    ASSERT_TRUE(LoadBarDates(host.dataDir(), data).ok);
    EXPECT_EQ(data.bars.dateShort[1], 230105.0f);
    EXPECT_EQ(data.bars.dateShort[2], 230112.0f);
    EXPECT_EQ(data.bars.dateShort[3], 230119.0f);
    EXPECT_EQ(data.bars.dateShort[4], 14.0f);
    EXPECT_EQ(data.bars.dateShort[300], 1300.0f);
}

TEST(LoadBarDates, ReportsMissingShortAndBadFiles)
{
    HostFixture host;
    MarketData data = Weekly();
    // No date file was written, so the message gives the path the loader looked for after two line
    // breaks.
    LoadResult result = LoadBarDates(host.dataDir(), data);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message,
        QStringLiteral("日付ファイルが見つかりません。\r\n\r\n") + host.dataDir() + "date.wek");

    std::vector<float> dates = HostFixture::WeeklyDates();
    // Dropping the last of the fixture's 300 dates leaves 299, and the message states both counts.
    dates.pop_back();
    host.writeDates(dates);
    result = LoadBarDates(host.dataDir(), data);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.startsWith(
        QStringLiteral("日付ファイルの日付が足りません（300 件必要ですが 299 件です）。")))
        << result.message.toStdString();

    // Each bad token sits second in an otherwise full file: a letter O among the digits, 1e40 and
    // 1e300 beyond the float range, and a quoted number. The message names position 2 and repeats
    // the token as written.
    for (const QByteArray& bad :
        {QByteArray("23O105"), QByteArray("1e40"), QByteArray("\"230105\""), QByteArray("1e300")}) {
        SCOPED_TRACE(bad.constData());
        QByteArray bytes = "230105\r\n" + bad + "\r\n";
        // 298 more good dates fill slots 3 to 300, so only the bad token can make the load fail.
        for (int i = 3; i <= 300; ++i)
            bytes += "230105\r\n";
        host.writeDateFile(bytes);
        result = LoadBarDates(host.dataDir(), data);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.message.startsWith(
            QStringLiteral("日付ファイルの 2 番目のデータ「%1」は日付として読めません。")
                .arg(QString::fromLatin1(bad))))
            << result.message.toStdString();
    }
}

// The read bound never changes a date: one that the bound would cut is not taken, and a file
// whose 300 dates do not all lie within the bound is refused with a message.
TEST(LoadBarDates, TheBoundNeverCutsADate)
{
    // 299 dates, then blanks up to where the 300th starts `before` bytes ahead of the bound.
    const auto padded = [](qsizetype before, const QByteArray& last, const QByteArray& after) {
        QByteArray bytes;
        for (int i = 1; i < kBarSlots; ++i)
            bytes += "230105\r\n";
        // Blanks push the last date to start at kDateFileReadLimit - before. For the six bytes of
        // 261225, before = 6 ends it exactly at the bound, 3 leaves three bytes past it, and -2
        // starts it two bytes beyond.
        bytes += QByteArray(kDateFileReadLimit - before - bytes.size(), ' ');
        return bytes + last + after;
    };
    struct Case
    {
        const char* what;
        QByteArray bytes;
        float last; // 0: refused
    };
    const Case cases[] = {
        {"the 300th date across the bound", padded(3, "261225", "\r\n"), 0},
        {"the 300th date across the bound at the end of the file", padded(3, "261225", ""), 0},
        {"the 300th date ending at the bound", padded(6, "261225", "\r\nmore"), 261225.0f},
        {"the 300th date ending at the bound and the file", padded(6, "261225", ""), 261225.0f},
        {"the 300th date past the bound", padded(-2, "261225", "\r\n"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HostFixture host;
        host.writeDateFile(c.bytes);
        MarketData data = Weekly();
        const LoadResult result = LoadBarDates(host.dataDir(), data);
        // Read up to the bound, a crossing 261225 would give only 261 as the 300th date and the
        // load would succeed; the crossing cases must fail instead.
        EXPECT_EQ(result.ok, c.last != 0) << result.message.toStdString();
        if (c.last != 0)
            EXPECT_EQ(data.bars.dateShort[kBarSlots], c.last);
        else
            EXPECT_TRUE(result.message.startsWith(
                QStringLiteral("日付ファイルが長すぎます（先頭の 1048576 バイトに 300 件の日付が"
                               "ありません）。")))
                << result.message.toStdString();
    }
}

TEST(LoadBarDates, FindsTheFileWithoutRegardToCase)
{
    HostFixture host;
    QByteArray bytes;
    for (int i = 1; i <= 300; ++i)
        bytes += "230105 ";
    // The name is written in capitals while DateFilePath builds the lower-case date.wek, so the
    // load succeeds only if the file is found regardless of case. Single spaces between the 300
    // dates also serve as separators.
    host.writeProgramFile(QStringLiteral("../hostdata/DATE.WEK"), bytes);
    MarketData data = Weekly();
    EXPECT_TRUE(LoadBarDates(host.dataDir(), data).ok);
}

class LoadBarPricesTest : public ::testing::Test
{
protected:
    // Writes the records as the price file of code 1004, the code Weekly sets, then loads only the
    // prices; these tests write no date file.
    LoadResult load(const std::vector<PriceRecord>& records)
    {
        host_.writePrices(1004, records);
        return LoadBarPrices(host_.dataDir(), data_);
    }

    HostFixture host_;
    MarketData data_ = Weekly();
};

TEST_F(LoadBarPricesTest, ReadsEveryFieldOfEveryRecord)
{
    // SteadyBars gives slot k an open of 1000 + k, a high 10 above it, a low 10 below and a close
    // 5 above, as slot 1's 1001, 1011, 991 and 1006 show.
    ASSERT_TRUE(load(HostFixture::SteadyBars(300)).ok);
    const BarSeries& bars = data_.bars;
    EXPECT_EQ(bars.open[1], 1001.0f);
    EXPECT_EQ(bars.high[1], 1011.0f);
    EXPECT_EQ(bars.low[1], 991.0f);
    EXPECT_EQ(bars.close[1], 1006.0f);
    EXPECT_EQ(bars.volume[1], 101.0);
    EXPECT_EQ(bars.open[300], 1300.0f);
    EXPECT_EQ(bars.lastBar, 300.0f);
    EXPECT_EQ(bars.firstBar, 1.0f);
    EXPECT_EQ(bars.open[0], 0.0f);
}

TEST_F(LoadBarPricesTest, LastBarIsTheNewestWithOpenAndHigh)
{
    std::vector<PriceRecord> records = HostFixture::SteadyBars(300);
    for (int slot = 298; slot <= 300; ++slot)
        records[slot - 1] = {};
    records[297].high = 5; // open 0: no data
    ASSERT_TRUE(load(records).ok);
    EXPECT_EQ(data_.bars.lastBar, 297.0f);
    // Slots after the last bar are neither filled nor given the volume floor.
    EXPECT_EQ(data_.bars.open[298], 0.0f);
    EXPECT_EQ(data_.bars.volume[299], 0.0);
}

TEST_F(LoadBarPricesTest, FillsGapsFromTheSlotBeforeAndFloorsVolumes)
{
    std::vector<PriceRecord> records = HostFixture::SteadyBars(300);
    // Slot 150 is all zero, so it copies slot 149 (open 1149, close 1154) and its zero volume is
    // floored to 1.
    records[149] = {0, 0, 0, 0, 0, 0};
    // Slots 200 and 201 form a run of gaps. Both copy slot 199's close of 1204, while slot 200
    // keeps its own volume of 7.
    records[199] = {0, 0, 0, 0, 7.0, 0};
    records[200] = {0, 0, 0, 0, 0, 0};
    // 0.04 rounds to 0 and is floored to 1.0, while 1234.56 is rounded to one decimal, 1234.6.
    records[249].volume = 0.04;
    records[250].volume = 1234.56;
    ASSERT_TRUE(load(records).ok);
    const BarSeries& bars = data_.bars;
    EXPECT_EQ(bars.open[150], 1149.0f);
    EXPECT_EQ(bars.high[150], 1159.0f);
    EXPECT_EQ(bars.low[150], 1139.0f);
    EXPECT_EQ(bars.close[150], 1154.0f);
    EXPECT_EQ(bars.volume[150], 1.0);
    // A run of gaps repeats the last real bar; volumes stay their own.
    EXPECT_EQ(bars.close[200], 1204.0f);
    EXPECT_EQ(bars.close[201], 1204.0f);
    EXPECT_EQ(bars.volume[200], 7.0);
    EXPECT_EQ(bars.volume[201], 1.0);
    EXPECT_EQ(bars.volume[250], 1.0);
    EXPECT_EQ(bars.volume[251], 1234.6);
}

TEST_F(LoadBarPricesTest, FirstBarIsTheFirstWithAClose)
{
    std::vector<PriceRecord> records = HostFixture::SteadyBars(300);
    // Slots 1 and 2 are empty and slot 3 has prices but no close, so slot 4 is the first with a
    // close.
    records[0] = {};
    records[1] = {};
    records[2].close = 0;
    ASSERT_TRUE(load(records).ok);
    EXPECT_EQ(data_.bars.firstBar, 4.0f);
    // Slot 1 has no slot before it to fill from; slot 2 repeats slot 1.
    EXPECT_EQ(data_.bars.open[1], 0.0f);
    EXPECT_EQ(data_.bars.open[2], 0.0f);
}

TEST_F(LoadBarPricesTest, AShortFileReadsItsMissingRecordsAsEmpty)
{
    // The records past the end of a 200-record file read as empty, so the last bar is 200.
    ASSERT_TRUE(load(HostFixture::SteadyBars(200)).ok);
    EXPECT_EQ(data_.bars.lastBar, 200.0f);
    EXPECT_EQ(data_.bars.open[201], 0.0f);

    // A host interrupted while appending leaves record 160 cut: it is missing, not a bar (its
    // open and high, whole in the file, would otherwise make it the newest one).
    QByteArray bytes;
    for (const PriceRecord& record : HostFixture::SteadyBars(160))
        bytes += EncodePriceRecord(record);
    // Keeps only the first 8 bytes of record 160, which are its open and high floats.
    bytes.chop(kPriceRecordBytes - 8);
    host_.writePriceFile(1004, bytes);
    // data_ still holds 200 bars from the first load, so slot 160 reading 0 afterwards shows that
    // the reload replaces the old values.
    ASSERT_TRUE(LoadBarPrices(host_.dataDir(), data_).ok);
    EXPECT_EQ(data_.bars.lastBar, 159.0f);
    EXPECT_EQ(data_.bars.open[160], 0.0f);
    EXPECT_EQ(data_.bars.high[160], 0.0f);
    EXPECT_EQ(data_.bars.volume[160], 0.0);
}

TEST_F(LoadBarPricesTest, ReportsMissingFileNoDataAndNonFiniteNumbers)
{
    // Nothing has been written yet, so the price file is missing.
    LoadResult result = LoadBarPrices(host_.dataDir(), data_);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message,
        QStringLiteral("株価ファイルが見つかりません。\r\n\r\n") + host_.dataDir() + "w/1/w1004");

    // An empty record list leaves no slot with data, so the load fails and lastBar stays 0.
    result = load({});
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(
        result.message.startsWith(QStringLiteral("株価ファイルにデータのある週がありません。")));
    EXPECT_EQ(data_.bars.lastBar, 0.0f);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Fields 0 to 3 put NaN or infinity into the open, high, low or close of record 42 (index 41).
    // Field 4 reaches the close again, as NaN, and also makes the volume negative infinity. Every
    // case must fail with a message naming record 42.
    for (int field = 0; field < 5; ++field) {
        SCOPED_TRACE(field);
        std::vector<PriceRecord> records = HostFixture::SteadyBars(300);
        PriceRecord& r = records[41];
        (field == 0          ? r.open
                : field == 1 ? r.high
                : field == 2 ? r.low
                             : r.close)
            = field % 2 ? inf : nan;
        if (field == 4)
            r.volume = -std::numeric_limits<double>::infinity();
        result = load(records);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.message.startsWith(
            QStringLiteral("株価ファイルの 42 件目のデータが数値ではありません。")))
            << result.message.toStdString();
    }
}

TEST_F(LoadBarPricesTest, AVolumeThatRoundsPastTheDoubleRangeIsNotANumber)
{
    std::vector<PriceRecord> records = HostFixture::SteadyBars(300);
    // The largest double is finite, but its 15-digit text, 1.79769313486232e308, lies above it, so
    // rounding through that text leaves the double range.
    records[41].volume = std::numeric_limits<double>::max();
    const LoadResult result = load(records);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.startsWith(
        QStringLiteral("株価ファイルの 42 件目のデータが数値ではありません。")))
        << result.message.toStdString();
}

TEST_F(LoadBarPricesTest, OpensTheFolderOfTheCode)
{
    // Code 2000 is the last code of folder 1, as the path test shows.
    data_.indexCode = 2000;
    host_.writePrices(2000, HostFixture::SteadyBars(150));
    ASSERT_TRUE(LoadBarPrices(host_.dataDir(), data_).ok);
    EXPECT_EQ(data_.bars.lastBar, 150.0f);
}

// One table row holds the split percents to place by slot and the adjusted closes expected at
// chosen slots; every price starts at 1000.
struct SplitCase
{
    const char* name;
    std::vector<std::pair<int, std::int16_t>> splits;
    std::vector<std::pair<int, float>> adjClose; // slot, expected adjusted close
};

TEST(AdjustForSplits, DividesEarlierSlotsByEachLaterSplit)
{
    // A split of p percent at slot s divides every slot before s by 1 + p/100. So 100 halves them
    // to 500, two splits of 100 quarter the oldest to 250, -50 doubles them to 2000, and 200 gives
    // 1000 / 3. A percent of -100 or -150 would divide by zero or by a negative and is skipped. A
    // split at slot 1, or past lastBar (280 here), changes nothing.
    const SplitCase cases[] = {
        {"one split of 100", {{200, 100}}, {{1, 500}, {199, 500}, {200, 1000}, {300, 1000}}},
        {"two splits", {{100, 100}, {200, 100}},
            {{1, 250}, {99, 250}, {100, 500}, {199, 500}, {200, 1000}}},
        {"reverse split", {{50, -50}}, {{1, 2000}, {49, 2000}, {50, 1000}}},
        {"-100 is skipped", {{50, -100}}, {{1, 1000}, {49, 1000}}},
        {"-150 is skipped", {{50, -150}}, {{49, 1000}}},
        {"slot 1 changes nothing", {{1, 100}}, {{1, 1000}, {2, 1000}}},
        {"beyond lastBar is ignored", {{290, 100}}, {{1, 1000}, {289, 1000}}},
        {"a third", {{10, 200}}, {{9, 333.333344f}}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        BarSeries bars;
        for (int slot = 1; slot <= kBarSlots; ++slot) {
            bars.open[slot] = bars.high[slot] = bars.low[slot] = bars.close[slot] = 1000;
            bars.volume[slot] = 10;
        }
        bars.lastBar = 280;
        for (const auto& [slot, percent] : c.splits)
            bars.splitPercent[slot] = percent;
        ASSERT_TRUE(AdjustForSplits(bars));
        // Open, high and low are adjusted like close, while the raw close and volume stay as
        // loaded.
        for (const auto& [slot, close] : c.adjClose) {
            EXPECT_EQ(bars.adjClose[slot], close) << slot;
            EXPECT_EQ(bars.adjOpen[slot], close) << slot;
            EXPECT_EQ(bars.adjHigh[slot], close) << slot;
            EXPECT_EQ(bars.adjLow[slot], close) << slot;
            EXPECT_EQ(bars.close[slot], 1000.0f) << slot;
            EXPECT_EQ(bars.volume[slot], 10.0) << slot;
        }
    }
}

TEST(AdjustForSplits, StopsWhereAPriceWouldNotFitAFloat)
{
    BarSeries bars;
    bars.lastBar = 100;
    // A split of -99 percent multiplies the earlier prices by 100. Slot 1's 1e30 would pass the
    // float maximum of about 3.4e38 after five such splits, so AdjustForSplits reports false and
    // every adjusted close stays finite.
    for (int slot = 1; slot <= 100; ++slot) {
        bars.open[slot] = bars.high[slot] = bars.low[slot] = bars.close[slot] = 1e30f;
        bars.splitPercent[slot] = -99;
    }
    EXPECT_FALSE(AdjustForSplits(bars));
    for (int slot = 1; slot <= 100; ++slot)
        EXPECT_TRUE(std::isfinite(bars.adjClose[slot])) << slot;
}

TEST(LastBarDateTexts, YearMonthAndDay)
{
    // The year comes from the long date. The expected month follows the short date's digits rather
    // than a number, so 230105 and 50105 give 01 while 105, with one digit before its day, gives
    // 1. The day never has a leading zero.
    const struct
    {
        float dateShort;
        std::int32_t dateLong;
        const char* year;
        const char* month;
        const char* day;
    } cases[] = {
        {230105, 20230105, "2023", "01", "5"},
        {231120, 20231120, "2023", "11", "20"},
        {105, 20000105, "2000", "1", "5"},
        {50105, 20050105, "2005", "01", "5"},
        {991231, 19991231, "1999", "12", "31"},
        {1010, 20001010, "2000", "10", "10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dateShort);
        BarSeries bars;
        // Only the slot that lastBar names, 7 here, is read.
        bars.lastBar = 7;
        bars.dateShort[7] = c.dateShort;
        bars.dateLong[7] = c.dateLong;
        const DateTexts texts = LastBarDateTexts(bars);
        EXPECT_EQ(texts.year, QString::fromLatin1(c.year));
        EXPECT_EQ(texts.month, QString::fromLatin1(c.month));
        EXPECT_EQ(texts.day, QString::fromLatin1(c.day));
    }
}

TEST(LoadMarketData, LoadsAdjustsAndDerivesTheDateTexts)
{
    HostFixture host;
    // The installation holds 297 bars, so slot 297 is both the last bar and the saved last bar.
    host.writeInstallation(297);
    std::vector<PriceRecord> records = HostFixture::SteadyBars(297);
    // A 100 percent split at slot 100 halves slot 99's close of 1104 to 552, while slot 100's
    // close of 1105 stays whole.
    records[99].splitPercent = 100;
    host.writePrices(1004, records);
    MarketData data = Weekly();
    const LoadResult result = LoadMarketData(host.dataDir(), data);
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    EXPECT_EQ(data.bars.lastBar, 297.0f);
    EXPECT_EQ(data.savedLastBar, 297.0f);
    EXPECT_EQ(data.bars.adjClose[99], 1104.0f / 2);
    EXPECT_EQ(data.bars.adjClose[100], 1105.0f);
    // Slot 297 is three weeks before the last date of the file, 2023-11-24.
    EXPECT_EQ(data.working.year, QStringLiteral("2023"));
    EXPECT_EQ(data.working.month, QStringLiteral("11"));
    EXPECT_EQ(data.working.day, QStringLiteral("3"));
    EXPECT_EQ(data.saved.day, data.working.day);
}

TEST(LoadMarketData, StopsAtTheFirstFailure)
{
    HostFixture host;
    host.writeInstallation();
    // A date file with a single date fails the date step. lastBar staying 0 and the year staying
    // empty show that no later step changed the data.
    host.writeDateFile("230105\r\n");
    MarketData data = Weekly();
    const LoadResult result = LoadMarketData(host.dataDir(), data);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.startsWith(QStringLiteral("日付ファイル")));
    EXPECT_EQ(data.bars.lastBar, 0.0f);
    EXPECT_TRUE(data.working.year.isEmpty());
}

} // namespace
} // namespace soramina
