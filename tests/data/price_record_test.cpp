/*
 * Tests for the price record format. RoundVolume rounds a stored volume to one decimal using its
 * 15-digit decimal text. EncodePriceRecord writes one little-endian record, and PriceRecordAt
 * reads record n, counted from 1, back from a file's bytes, giving zeros for any record the bytes
 * do not hold whole.
 */
#include "data/price_record.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace soramina {
namespace {

TEST(RoundVolume, RoundsOnTheDecimalTextHalfAwayFromZero)
{
    // 1234.55 and 0.05 round up although stored just below the half, and -2.25 rounds away from
    // zero to -2.3. The 15-digit text of 123456789012345.67 is 123456789012346, which has no
    // decimal left to round.
    const struct
    {
        double stored;
        double volume;
    } cases[] = {
        {0, 0},
        {1234.56, 1234.6},
        {1234.55, 1234.6}, // stored just below the half; its 15-digit text is 1234.55000000000
        {1234.549, 1234.5},
        {0.25, 0.3},
        {0.05, 0.1},
        {0.04, 0},
        {0.0049, 0},
        {9.96, 10},
        {99999.95, 100000},
        {-2.25, -2.3},
        {12345.0, 12345},
        {1e20, 1e20},
        {123456789012345.67, 123456789012346},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(RoundVolume(c.stored), c.volume);
    }
}

TEST(PriceRecord, EncodesLittleEndianAndReadsBack)
{
    // The layout is four floats, a double and a 16-bit split percent. 1.5f starts the bytes as 00
    // 00 c0 3f, and -100 is the last two bytes at offset 24, 9c ff.
    const PriceRecord record {1.5f, -2.0f, 3.25f, 1e10f, 1234.5, -100};
    const QByteArray bytes = EncodePriceRecord(record);
    ASSERT_EQ(bytes.size(), kPriceRecordBytes);
    EXPECT_EQ(bytes.left(4), QByteArray("\x00\x00\xc0\x3f", 4));
    EXPECT_EQ(bytes.mid(24), QByteArray("\x9c\xff", 2));
    const PriceRecord back = PriceRecordAt(bytes, 1);
    EXPECT_EQ(back.open, 1.5f);
    EXPECT_EQ(back.high, -2.0f);
    EXPECT_EQ(back.low, 3.25f);
    EXPECT_EQ(back.close, 1e10f);
    EXPECT_EQ(back.volume, 1234.5);
    EXPECT_EQ(back.splitPercent, -100);
}

TEST(PriceRecord, ARecordCutByTheEndOrPastItReadsAsZero)
{
    const PriceRecord full {1, 2, 3, 4, 5, 6};
    // Record 2 is cut after 1 to kPriceRecordBytes - 1 bytes. Even at 13 bytes, with open, high
    // and low whole, it reads as all zero, like record 3 past the end.
    for (const int kept : {1, 8, 10, 13, kPriceRecordBytes - 1}) {
        SCOPED_TRACE(kept);
        const QByteArray file = EncodePriceRecord(full) + EncodePriceRecord(full).left(kept);
        EXPECT_EQ(PriceRecordAt(file, 1).close, 4.0f);
        for (const int n : {2, 3}) {
            const PriceRecord empty = PriceRecordAt(file, n);
            EXPECT_EQ(empty.open, 0.0f);
            EXPECT_EQ(empty.high, 0.0f);
            EXPECT_EQ(empty.low, 0.0f);
            EXPECT_EQ(empty.close, 0.0f);
            EXPECT_EQ(empty.volume, 0.0);
            EXPECT_EQ(empty.splitPercent, 0);
        }
    }
}

} // namespace
} // namespace soramina
