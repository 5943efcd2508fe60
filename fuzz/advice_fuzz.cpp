// An advice text file: the four lines of a message read at the positions the selection uses,
// and the whole file walked as sequential CP932 fields. The bytes go straight to the reader's
// parsing; the file handling is fuzzed with `driver`.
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
    const QByteArray bytes = FuzzBytes(data, size, kAdviceReadLimit);
    for (const int position : kPositions) {
        const QStringList lines = AdviceLinesFromBytes(bytes, position);
        if (lines.size() != 4)
            Fail("an advice message without four lines");
    }

    SjisFieldReader reader(bytes);
    SjisFieldReader skipping(bytes);
    QString field;
    std::size_t fields = 0;
    while (reader.next(field)) {
        if (!skipping.skip())
            Fail("skipping finds fewer fields than reading");
        // Every field takes at least one byte, or ends the file.
        if (++fields > size + 1)
            Fail("the field reader makes no progress");
    }
    if (!reader.atEnd() || skipping.skip())
        Fail("the field reader stopped before the end");
    return 0;
}
