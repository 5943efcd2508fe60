/*
 * Finds the installation and loads the bars for a CLI command, as the viewer's start-up does. The
 * program folder comes from the option or the working directory, and the data folder from the
 * option or `driver`. Then the host type is read from COMTYPE.TBL and the bars are loaded. The
 * first failing step stops the load and returns a message naming the file or folder involved.
 * CallerFolderFault separately rejects relative paths once the start folder has no name.
 */
#include "cli/cli_context.h"

#include "cli/cli_output.h"
#include "data/file_message.h"
#include "platform/file_lookup.h"
#include "platform/working_dir.h"

#include <QDir>

namespace soramina {
namespace {

// programDir is kept without a trailing separator, because programFile and other callers add one
// themselves.
QString WithoutSeparator(QString dir)
{
    if (dir.endsWith(kDirSeparator))
        dir.chop(1);
    return dir;
}

// dataDir ends with a separator.
QString WithSeparator(QString dir)
{
    if (!dir.endsWith(kDirSeparator))
        dir += kDirSeparator;
    return dir;
}

// A folder without `driver` is no program folder of ours: reinstalling would not help.
QString NotAProgramDirMessage()
{
    return QStringLiteral("driver ファイルが見つかりません。このフォルダはソラミナのプログラム"
                          "フォルダではありません。\r\n--install-dir でプログラムフォルダを指定"
                          "してください。");
}

// The data directory as `driver` or the option names it; the message when there is none.
std::optional<QString> FindDataDir(
    const CliOptions& options, InstallPaths& paths, const QString& programDirShown)
{
    // An explicit data folder skips `driver` entirely, so a program folder without `driver` is
    // accepted then.
    if (!options.dataDir.isEmpty()) {
        paths.dataDir = WithSeparator(SystemPath(QDir(options.dataDir).absolutePath()));
        return std::nullopt;
    }
    const DriverRead driver = ReadDriverFile(paths.programDir);
    // The folder looked in, as the user may not know which one the tool takes.
    switch (driver.status) {
    case DriverStatus::Missing:
        // Messages name the folder in the form the user sees, not the system path.
        return FileMessage(NotAProgramDirMessage(), programDirShown);
    case DriverStatus::Empty:
        return FileMessage(DriverEmptyMessage(), programDirShown);
    case DriverStatus::Unreadable:
        return FileMessage(DriverUnreadableMessage(driver.reason), programDirShown);
    case DriverStatus::Ok:
        break;
    }
    paths.dataDir = driver.dataDir;
    return std::nullopt;
}

} // namespace

QString CliContext::programFile(const QString& name) const
{
    // programDir has no trailing separator, so exactly one goes between it and the name.
    return ResolveCaseInsensitive(paths.programDir + kDirSeparator + name);
}

std::optional<QString> CallerFolderFault(
    const CliContext& context, const QString& option, const QString& path)
{
    // No message when the start folder is known or the path is absolute. An empty or relative path
    // fails only when callerDir is empty.
    if (!context.callerDir.isEmpty() || (!path.isEmpty() && QDir::isAbsolutePath(path)))
        return std::nullopt;
    const QString removed
        = QStringLiteral("作業フォルダが削除されたか、その名前を読めません。");
    // Without a path the user is asked to give the folder as an absolute path with the option.
    // Otherwise the given path is quoted back.
    if (path.isEmpty())
        return removed + QStringLiteral("%1 でフォルダを絶対パスで指定してください。").arg(option);
    return removed + QStringLiteral("%1 の %2 は絶対パスで指定してください。").arg(option, Echoed(path));
}

std::optional<QString> LoadCliContext(const CliOptions& options, CliContext& context)
{
    InstallPaths& paths = context.paths;
    // The working directory supplies both the system path and the form shown in messages. An
    // option path is shown as its system path.
    if (options.installDir.isEmpty()) {
        const WorkingDir working = CurrentWorkingDir();
        paths.programDir = WithoutSeparator(working.path);
        context.programDirShown = WithoutSeparator(working.shown);
    } else {
        paths.programDir = WithoutSeparator(SystemPath(QDir(options.installDir).absolutePath()));
        context.programDirShown = paths.programDir;
    }
    // A data-folder failure returns before the host type or bars are read.
    if (std::optional<QString> message = FindDataDir(options, paths, context.programDirShown))
        return message;
    paths.currentDataDir = DataDirFromDriver(paths.programDir, paths.dataDir);

    const HostTypeRead hostType = ReadHostType(paths.currentDataDir);
    // Host type faults matter only when no index code was given, because then the host type
    // chooses the code. Otherwise whatever ReadHostType returned is kept.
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
    // The CLI always loads weekly bars.
    market.dataPeriod = DataPeriod::Week;
    // The identity is taken before loading, so a change during the load is seen by a later watch.
    context.loadedFiles = IdentifyHostFiles(paths.currentDataDir, market);
    const LoadResult loaded = LoadMarketData(paths.currentDataDir, market);
    if (!loaded.ok)
        return loaded.message;
    return std::nullopt;
}

} // namespace soramina
