#include "platform/picture_file.h"

#include "platform/file_contract.h"
#include "platform/file_lookup.h"
#include "platform/file_read.h"
#include "platform/memory_shortage.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

#include <cstdint>
#include <vector>

namespace soramina {
namespace {

std::uint32_t LittleEndian(const QByteArray& bytes, qsizetype at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | std::uint8_t(bytes[at + i]);
    return value;
}

// Whether LZW data of a GIF image gives at least `pixels` pixels before its end code (or its
// bytes) end. Only the lengths of the table's strings are followed, not their pixels.
bool LzwGivesPixels(const QByteArray& data, int minimumCodeSize, qint64 pixels)
{
    constexpr int kMostCodes = 4096;
    constexpr int kLongestCode = 12;
    if (minimumCodeSize < 2 || minimumCodeSize > 8)
        return false;
    const int clear = 1 << minimumCodeSize;
    const int end = clear + 1;
    std::vector<qint64> length(kMostCodes, 1);
    int codeSize = minimumCodeSize + 1;
    int next = clear + 2;
    int previous = -1;
    qint64 given = 0;
    const qint64 bits = qint64(data.size()) * 8;
    qint64 bit = 0;
    while (given < pixels && bit + codeSize <= bits) {
        int code = 0;
        for (int b = 0; b < codeSize; ++b, ++bit)
            code |= ((std::uint8_t(data[bit >> 3]) >> (bit & 7)) & 1) << b;
        if (code == clear) {
            codeSize = minimumCodeSize + 1;
            next = clear + 2;
            previous = -1;
            continue;
        }
        if (code == end)
            break;
        const bool known = code < clear || (code > end && code < next);
        if (!known && (code != next || previous < 0))
            return false;
        if (previous >= 0 && next < kMostCodes) {
            length[next] = length[previous] + 1;
            ++next;
            if (next == (1 << codeSize) && codeSize < kLongestCode)
                ++codeSize;
        }
        given += length[code];
        previous = code;
    }
    return given >= pixels;
}

// Whether the GIF's blocks run to its trailer and each image's data gives all its pixels: the
// GIF decoder draws a file cut in its image data as far as it goes, without a word.
bool GifIsWhole(const QByteArray& bytes)
{
    constexpr qsizetype kHeader = 13;
    if (bytes.size() < kHeader)
        return false;
    const auto at = [&bytes](qsizetype i) { return std::uint8_t(bytes[i]); };
    const auto colorTable = [](std::uint8_t flags) {
        return (flags & 0x80) ? qsizetype(3) << ((flags & 0x07) + 1) : 0;
    };
    qsizetype i = kHeader + colorTable(at(10));
    // Sub-blocks: a size byte, that many bytes, until a size of 0; false when the data ends.
    const auto skipSubBlocks = [&](QByteArray* data) {
        while (i < bytes.size()) {
            const std::uint8_t size = at(i++);
            if (size == 0)
                return true;
            if (data)
                data->append(bytes.mid(i, size));
            i += size;
        }
        return false;
    };
    while (i < bytes.size()) {
        switch (at(i)) {
        case 0x3b:
            return true;
        case 0x21:
            i += 2;
            if (!skipSubBlocks(nullptr))
                return false;
            break;
        case 0x2c: {
            if (i + 11 > bytes.size())
                return false;
            const qint64 pixels = qint64(LittleEndian(bytes, i + 5, 2)) * LittleEndian(bytes, i + 7, 2);
            i += 10 + colorTable(at(i + 9));
            if (i >= bytes.size())
                return false;
            const int minimumCodeSize = at(i++);
            QByteArray data;
            if (!skipSubBlocks(&data) || !LzwGivesPixels(data, minimumCodeSize, pixels))
                return false;
            break;
        }
        default:
            return false;
        }
    }
    return false;
}

// Whether a BMP holds the pixel rows its header promises: its decoder fills the missing rows
// of a cut file with black, without a word.
bool BmpIsWhole(const QByteArray& bytes)
{
    constexpr qsizetype kHeaders = 14 + 16;
    if (bytes.size() < kHeaders)
        return false;
    const std::uint32_t pixelsAt = LittleEndian(bytes, 10, 4);
    const std::uint32_t infoSize = LittleEndian(bytes, 14, 4);
    qint64 width = 0;
    qint64 height = 0;
    std::uint32_t bits = 0;
    std::uint32_t compression = 0;
    if (infoSize == 12) {
        width = LittleEndian(bytes, 18, 2);
        height = LittleEndian(bytes, 20, 2);
        bits = LittleEndian(bytes, 24, 2);
    } else {
        if (bytes.size() < 14 + 20)
            return false;
        width = qint32(LittleEndian(bytes, 18, 4));
        height = qint32(LittleEndian(bytes, 22, 4));
        bits = LittleEndian(bytes, 28, 2);
        compression = LittleEndian(bytes, 30, 4);
    }
    constexpr std::uint32_t kRgb = 0;
    constexpr std::uint32_t kBitFields = 3;
    if (compression != kRgb && compression != kBitFields) {
        // Run-length data is as long as the file header says the file is.
        const std::uint32_t fileSize = LittleEndian(bytes, 2, 4);
        return qint64(bytes.size()) >= qint64(fileSize);
    }
    const qint64 rowBytes = (qAbs(width) * bits + 31) / 32 * 4;
    return qint64(bytes.size()) >= qint64(pixelsAt) + rowBytes * qAbs(height);
}

// Whether the data ends where its format says it does, for the formats whose decoders draw
// a cut file without telling.
bool IsWhole(const QByteArray& bytes, const QByteArray& format)
{
    if (format == "gif")
        return GifIsWhole(bytes);
    if (format == "bmp")
        return BmpIsWhole(bytes);
    return true;
}

} // namespace

PictureRead ReadPicture(const QString& path)
{
    const FileRead file = ReadWholeFile(path, kPictureReadLimit);
    switch (file.status) {
    case FileReadStatus::Missing:
        return {};
    case FileReadStatus::Unreadable:
        return {{}, file.reason};
    case FileReadStatus::Ok:
        break;
    }
    return DecodePicture(file.bytes);
}

PictureRead DecodePicture(const QByteArray& bytes)
{
    const PictureRead damaged {{}, QStringLiteral("絵として読めません。")};
    const LibraryMessageTrap trap;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    const QSize size = reader.size();
    QImage image;
    if (!reader.read(&image) || image.isNull() || trap.caughtAny() || !IsWhole(bytes, format)) {
        // A picture the decoder had no memory for is not damaged: the shortage is told as such.
        // Twice the picture: the decoder holds its lines beside the image it fills. One larger
        // than Qt reads at all is damaged whatever the memory.
        const qint64 imageBytes = qint64(size.width()) * size.height() * 4;
        if (size.isValid() && imageBytes <= qint64(QImageReader::allocationLimit()) * 1024 * 1024)
            CheckAllocated(QImage(size.width(), size.height() * 2, QImage::Format_ARGB32));
        return damaged;
    }
    return {image, {}};
}

QImage PictureFromBytes(const QByteArray& bytes)
{
    return DecodePicture(bytes).image;
}

const PictureRead& PictureShelf::read(const QString& path)
{
    const QFileInfo file(ResolveCaseInsensitive(path));
    const QString canonical = file.canonicalFilePath();
    const QString key = canonical.isEmpty() ? file.absoluteFilePath() : canonical;
    const auto found = reads_.find(key);
    if (found != reads_.end())
        return found->second;
    return reads_.emplace(key, ReadPicture(path)).first->second;
}

} // namespace soramina
