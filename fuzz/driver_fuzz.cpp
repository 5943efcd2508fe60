// `driver` as the start-up reads it: its first field names the host data directory. A
// directory read from it must come back unchanged when the locate screen writes it again,
// unless its characters do not survive the code page itself (bytes that do not decode).
#include "fuzz_support.h"

#include "data/install_paths.h"
#include "platform/sjis_fields.h"

#include <cstdio>
#include <cstdlib>

namespace {

void Fail(const char* what, const QString& dir)
{
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(dir));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace soramina;
    ScratchDir::write(QStringLiteral("driver"), data, size);
    const DriverRead read = ReadDriverFile(ScratchDir::path().chopped(1));
    if (read.status != DriverStatus::Ok)
        return 0;
    if (read.dataDir.isEmpty())
        Fail("driver read as Ok without a directory", read.dataDir);

    bool encoded = false;
    const QByteArray bytes = EncodeCp932(read.dataDir, &encoded);
    if (!encoded || DecodeCp932(bytes) != read.dataDir)
        return 0;

    const QString rewritten = ScratchDir::path() + QStringLiteral("rewritten");
    ScratchDir::write(QStringLiteral("rewritten/driver"), QByteArray());
    QString error;
    if (!WriteDriverFile(rewritten, read.dataDir, &error))
        Fail(qPrintable(QStringLiteral("cannot write back (%1)").arg(error)), read.dataDir);
    const DriverRead again = ReadDriverFile(rewritten);
    if (again.status != DriverStatus::Ok || again.dataDir != read.dataDir)
        Fail("written back, the directory reads differently", read.dataDir);
    return 0;
}
