#pragma once

#include <QByteArray>

#include <functional>
#include <optional>

namespace soramina {

// Reads at most `size` bytes into `into`: the count, 0 at the end of the file, or a negative
// number when the read failed.
using ReadSome = std::function<qsizetype(char* into, qsizetype size)>;

// The read loop of both systems' ReadFileHead: the bytes until the end of the file or maxBytes,
// whichever comes first, or nothing when a read failed (never the shorter start of a file).
// sizeHint, the file's size, sizes the buffer at first; the file may grow or shrink meanwhile.
std::optional<QByteArray> ReadBounded(
    qsizetype sizeHint, qsizetype maxBytes, const ReadSome& readSome);

} // namespace soramina
