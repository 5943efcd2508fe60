#include "data/price_record.h"

#include "platform/numtext.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>

namespace soramina {
namespace {

constexpr int kVolumeDigits = 15;

template <typename T>
T TakeLittleEndian(const std::array<char, kPriceRecordBytes>& bytes, int offset)
{
    return qFromLittleEndian<T>(bytes.data() + offset);
}

template <typename T> void PutLittleEndian(QByteArray& bytes, int offset, T value)
{
    qToLittleEndian<T>(value, bytes.data() + offset);
}

// Adds one to a string of decimal digits.
void IncrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

} // namespace

PriceRecord PriceRecordAt(const QByteArray& file, int n)
{
    std::array<char, kPriceRecordBytes> bytes {};
    const qsizetype offset = qsizetype(n - 1) * kPriceRecordBytes;
    // A record cut by the end of the file (a host interrupted while appending) is no record.
    if (offset >= 0 && file.size() - offset >= kPriceRecordBytes)
        std::memcpy(bytes.data(), file.constData() + offset, bytes.size());
    PriceRecord record;
    record.open = TakeLittleEndian<float>(bytes, 0);
    record.high = TakeLittleEndian<float>(bytes, 4);
    record.low = TakeLittleEndian<float>(bytes, 8);
    record.close = TakeLittleEndian<float>(bytes, 12);
    record.volume = TakeLittleEndian<double>(bytes, 16);
    record.splitPercent = TakeLittleEndian<std::int16_t>(bytes, 24);
    return record;
}

QByteArray EncodePriceRecord(const PriceRecord& record)
{
    QByteArray bytes(kPriceRecordBytes, '\0');
    PutLittleEndian(bytes, 0, record.open);
    PutLittleEndian(bytes, 4, record.high);
    PutLittleEndian(bytes, 8, record.low);
    PutLittleEndian(bytes, 12, record.close);
    PutLittleEndian(bytes, 16, record.volume);
    PutLittleEndian(bytes, 24, record.splitPercent);
    return bytes;
}

double RoundVolume(double stored)
{
    if (stored == 0)
        return 0;
    const SignificantDigits d = RoundToSignificantDigits(stored, kVolumeDigits);
    // The digits up to the first decimal make the volume in tenths; the next digit rounds it.
    // They are read back as "<tenths>e-1", or with all the digits and a larger power where the
    // volume has no decimals left (so no zeros are written out).
    const int kept = d.exponent + 2;
    std::string tenths = "0";
    int power = -1;
    bool roundUp = false;
    if (kept >= kVolumeDigits) {
        tenths = d.digits;
        power = kept - kVolumeDigits - 1;
    } else if (kept > 0) {
        tenths = d.digits.substr(0, static_cast<std::size_t>(kept));
        roundUp = d.digits[static_cast<std::size_t>(kept)] >= '5';
    } else if (kept == 0) {
        roundUp = d.digits[0] >= '5';
    }
    if (roundUp)
        IncrementDigits(tenths);
    std::array<char, 32> text {};
    char* out = text.data();
    if (d.negative)
        *out++ = '-';
    out = std::copy(tenths.begin(), tenths.end(), out);
    *out++ = 'e';
    *std::to_chars(out, text.data() + text.size() - 1, power).ptr = '\0';
    return std::strtod(text.data(), nullptr);
}

} // namespace soramina
