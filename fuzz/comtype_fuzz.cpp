// COMTYPE.TBL as the start-up reads it: its first field is the host type number. The bytes go
// straight to the reader's parsing; the file handling is fuzzed with `driver`.
#include "fuzz_support.h"

#include "data/install_paths.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace soramina;
    const HostTypeRead read = HostTypeFromBytes(FuzzBytes(data, size, kHostTypeReadLimit));
    if (read.status != HostTypeStatus::Ok && read.hostType != 0) {
        std::fprintf(stderr, "a failed read gave host type %d\n", read.hostType);
        std::abort();
    }
    IndexCodeForHostType(read.hostType);
    return 0;
}
