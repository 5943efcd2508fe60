/*
 * Tests the readout texts for a single bar stored at slot 7. IndexText cuts after one decimal and
 * drops a leading zero, so 0.25 gives ".2". VolumeText drops the last character of the text.
 * LastBarReadout takes the year, month and day texts from the caller, while CursorReadout,
 * CandleReadout and TrendReadout write the month without a leading zero.
 */
#include "engine/readout_text.h"

#include <gtest/gtest.h>

namespace soramina {
namespace {

TEST(ReadoutText, IndexIsCutAfterOneDecimal)
{
    EXPECT_EQ(IndexText(63.47f), QStringLiteral("63.4"));
    EXPECT_EQ(IndexText(63), QStringLiteral("63"));
    EXPECT_EQ(IndexText(0.25f), QStringLiteral(".2"));
    EXPECT_EQ(IndexText(48.123f), QStringLiteral("48.1"));
    EXPECT_EQ(IndexText(100), QStringLiteral("100"));
}

TEST(ReadoutText, VolumeLosesItsLastCharacter)
{
    EXPECT_EQ(VolumeText(123456), QStringLiteral("12345"));
    // The last character is cut from the formatted text, so 1234.5 keeps its decimal point.
    EXPECT_EQ(VolumeText(1234.5), QStringLiteral("1234."));
}

BarSeries OneBar()
{
    BarSeries bars;
    bars.open[7] = 15012.5f;
    bars.high[7] = 15230;
    bars.low[7] = 14980.25f;
    bars.close[7] = 15101;
    bars.volume[7] = 123456;
    bars.dateShort[7] = 230105;
    bars.dateLong[7] = 20230105;
    return bars;
}

TEST(ReadoutText, LastBarReadoutUsesTheDateTextsOfTheSeries)
{
    EXPECT_EQ(LastBarReadout(OneBar(), 7,
                  {QStringLiteral("2023"), QStringLiteral("01"), QStringLiteral("5")}, 63.47f),
        QStringLiteral("2023年01月5日   週始値15012.5円  高値15230円  安値14980.25円  終値15101円"
                       "   週出来高 12345万株  指標 63.4"));
}

TEST(ReadoutText, CursorReadoutDropsLeadingZerosAndAddsTheSmoothedIndex)
{
    EXPECT_EQ(CursorReadout(OneBar(), 7, 71, 48.123f),
        QStringLiteral("2023年1月5日   週始値15012.5円  高値15230円  安値14980.25円  終値15101円"
                       "   週出来高 12345万株  指標 71  SM:48.1"));
}

TEST(ReadoutText, CandleAndTrendReadoutsForAScreenReader)
{
    EXPECT_EQ(CandleReadout(OneBar(), 7),
        QStringLiteral(
            "2023年1月5日の週  始値15012.5円  高値15230円  安値14980.25円  終値15101円"));
    // The cut goes toward zero, so −3.456 becomes −3.4.
    EXPECT_EQ(TrendReadout(OneBar(), 7, -3.456f), QStringLiteral("2023年1月5日   大勢曲線 -3.4"));
    EXPECT_EQ(TrendReadout(OneBar(), 7, 12), QStringLiteral("2023年1月5日   大勢曲線 12"));
}

} // namespace
} // namespace soramina
