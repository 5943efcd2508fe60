#include "cli/cli_context.h"

#include "data/file_message.h"
#include "platform/file_lookup.h"

#include <QDir>

namespace soramina {
namespace {

QString ProgramDirOf(const QString& installDir)
{
    QString dir
        = SystemPath(QDir(installDir.isEmpty() ? QDir::currentPath() : installDir).absolutePath());
    if (dir.endsWith(kDirSeparator))
        dir.chop(1);
    return dir;
}

QString WithSeparator(QString dir)
{
    if (!dir.endsWith(kDirSeparator))
        dir += kDirSeparator;
    return dir;
}

// The data directory as `driver` or the option names it; the message when there is none.
std::optional<QString> FindDataDir(const CliOptions& options, InstallPaths& paths)
{
    if (!options.dataDir.isEmpty()) {
        paths.dataDir = WithSeparator(SystemPath(QDir(options.dataDir).absolutePath()));
        return std::nullopt;
    }
    const DriverRead driver = ReadDriverFile(paths.programDir);
    // The folder looked in, as the user may not know which one the tool takes.
    switch (driver.status) {
    case DriverStatus::Missing:
        return FileMessage(DriverMissingMessage(), paths.programDir);
    case DriverStatus::Empty:
        return FileMessage(DriverEmptyMessage(), paths.programDir);
    case DriverStatus::Unreadable:
        return FileMessage(DriverUnreadableMessage(driver.reason), paths.programDir);
    case DriverStatus::Ok:
        break;
    }
    paths.dataDir = driver.dataDir;
    return std::nullopt;
}

} // namespace

QString CliContext::programFile(const QString& name) const
{
    return ResolveCaseInsensitive(paths.programDir + kDirSeparator + name);
}

std::optional<QString> LoadCliContext(const CliOptions& options, CliContext& context)
{
    InstallPaths& paths = context.paths;
    paths.programDir = ProgramDirOf(options.installDir);
    if (std::optional<QString> message = FindDataDir(options, paths))
        return message;
    paths.currentDataDir = DataDirFromDriver(paths.programDir, paths.dataDir);

    const HostTypeRead hostType = ReadHostType(paths.currentDataDir);
    if (!options.indexCode) {
        const QString hostTypeFile = paths.currentDataDir + QStringLiteral("COMTYPE.TBL");
        if (hostType.status == HostTypeStatus::CannotOpen)
            return FileMessage(HostTypeMissingMessage(), hostTypeFile);
        if (hostType.status == HostTypeStatus::Unreadable)
            return FileMessage(HostTypeUnreadableMessage(hostType.reason), hostTypeFile);
        if (hostType.status == HostTypeStatus::NoNumber)
            return FileMessage(HostTypeNoNumberMessage(), hostTypeFile);
    }
    paths.hostType = hostType.hostType;

    MarketData& market = context.market;
    market.indexCode = options.indexCode.value_or(IndexCodeForHostType(paths.hostType));
    market.dataPeriod = DataPeriod::Week;
    const LoadResult loaded = LoadMarketData(paths.currentDataDir, market);
    if (!loaded.ok)
        return loaded.message;
    return std::nullopt;
}

} // namespace soramina
