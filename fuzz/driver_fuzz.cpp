// `driver` as the start-up reads it: its first field names the host data directory.
#include "fuzz_support.h"

#include "data/install_paths.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace soramina;
    ScratchDir::write(QStringLiteral("driver"), data, size);
    const DriverRead read = ReadDriverFile(ScratchDir::path().chopped(1));
    if (read.status == DriverStatus::Ok && read.dataDir.isEmpty()) {
        std::fprintf(stderr, "driver read as Ok without a directory\n");
        std::abort();
    }
    return 0;
}
