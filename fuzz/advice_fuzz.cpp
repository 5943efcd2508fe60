// An advice text file read as sequential CP932 fields.
#include "fuzz_support.h"

#include "platform/sjis_fields.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace soramina;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    DecodeCp932(bytes);
    SjisFieldReader reader(bytes);
    QString field;
    std::size_t fields = 0;
    while (reader.next(field)) {
        // Every field takes at least one byte, or ends the file.
        if (++fields > size + 1) {
            std::fprintf(stderr, "the field reader makes no progress\n");
            std::abort();
        }
    }
    if (!reader.atEnd()) {
        std::fprintf(stderr, "the field reader stopped before the end\n");
        std::abort();
    }
    return 0;
}
