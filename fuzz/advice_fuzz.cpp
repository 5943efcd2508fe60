// An advice text file: the four lines of a message read at the positions the selection uses,
// and the whole file walked as sequential CP932 fields.
#include "fuzz_support.h"

#include "engine/advice.h"
#include "platform/sjis_fields.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The first and last positions of both files, and a few in between.
constexpr int kPositions[] = {0, 1, 2, 14, 308, 313, 314};

void Fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace soramina;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ScratchDir::write(QString::fromLatin1(kOddAdviceFile), bytes);
    for (const int position : kPositions) {
        const QStringList lines = ReadAdviceLines(
            ScratchDir::path().chopped(1), {QString::fromLatin1(kOddAdviceFile), position});
        if (lines.size() != 4)
            Fail("an advice message without four lines");
    }

    SjisFieldReader reader(bytes);
    QString field;
    std::size_t fields = 0;
    while (reader.next(field)) {
        // Every field takes at least one byte, or ends the file.
        if (++fields > size + 1)
            Fail("the field reader makes no progress");
    }
    if (!reader.atEnd())
        Fail("the field reader stopped before the end");
    return 0;
}
