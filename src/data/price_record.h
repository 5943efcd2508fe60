#pragma once

#include <QByteArray>

#include <cstdint>

namespace soramina {

// One record of a host price file: 26 bytes, little-endian.
struct PriceRecord
{
    float open = 0;
    float high = 0;
    float low = 0;
    float close = 0;
    double volume = 0;
    std::int16_t splitPercent = 0;
};

inline constexpr int kPriceRecordBytes = 26;

// Record n (counting from 1) of the file's bytes; a record past the end of the file, or cut by
// it, reads as 0 in every field.
PriceRecord PriceRecordAt(const QByteArray& file, int n);

QByteArray EncodePriceRecord(const PriceRecord& record);

// A stored volume as the host's one-decimal volume format gives it back: rounded to one decimal
// on its 15-digit decimal text, a 5 in the second decimal rounding away from zero
// (1234.55 -> 1234.6, 0.05 -> .1, 0.04 -> 0). The largest doubles round to infinity.
double RoundVolume(double stored);

} // namespace soramina
