#include "launcher/user_dirs.h"

#include "launcher/copy_record.h"

#include "data/file_message.h"
#include "data/install_paths.h"
#include "platform/file_lookup.h"
#include "platform/file_read.h"
#include "platform/file_replace.h"
#include "platform/system_error_text.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <optional>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace soramina {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
// Far above any installed picture, advice text or demo file; a larger file is refused, never cut.
constexpr qsizetype kCopyLimit = 64 * 1024 * 1024;

PrepareResult Failure(const QString& dir, const QString& reason)
{
    return {false,
        QStringLiteral("ソラミナのフォルダを用意できません。") + kCrLf + kCrLf + dir + kCrLf + kCrLf
            + reason};
}

PrepareResult MakeDir(const QString& dir)
{
    const QFileInfo info(dir);
    if (info.exists() && !info.isDir())
        return Failure(dir, QStringLiteral("同じ名前のファイルがあるため、フォルダを作れません。"));
    if (const std::optional<QString> reason = MakeDirectories(dir))
        return Failure(dir, QStringLiteral("フォルダを作れません。") + *reason);
    return {};
}

// The user's own file, under this name in any case (the viewer finds it so), or a link of
// theirs, even one that leads nowhere.
bool AlreadyThere(const QString& path)
{
    const QFileInfo found(ResolveCaseInsensitive(path));
    return found.exists() || found.isSymLink();
}

// A folder on the way from dir to its relative path `name` that is a symbolic link: what lies
// behind it is the user's, and nothing is written through it.
bool BehindALink(const QString& dir, const QString& name)
{
    QString folder = dir;
    const QStringList parts = name.split(QLatin1Char('/'));
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        folder += QLatin1Char('/') + parts[i];
        if (QFileInfo(ResolveCaseInsensitive(folder)).isSymLink())
            return true;
    }
    return false;
}

// The folder as it is there, its names found without regard to case as the viewer finds
// them; the folders that are not there yet keep the given names.
QString FolderAsThere(const QString& folder)
{
    const QString resolved = ResolveCaseInsensitive(folder);
    if (resolved != folder || QFileInfo(folder).isDir())
        return resolved;
    const QFileInfo info(folder);
    return info.path() == folder ? folder
                                 : FolderAsThere(info.path()) + QLatin1Char('/') + info.fileName();
}

// The bytes of an installed file, or the failure to read it.
PrepareResult ReadInstalled(const QString& from, const QString& targetDir, QByteArray* bytes)
{
    const FileRead read = ReadFileHead(from, kCopyLimit + 1);
    if (read.status != FileReadStatus::Ok || read.bytes.size() > kCopyLimit) {
        const QString reason
            = read.status == FileReadStatus::Ok ? SystemErrorText(EFBIG) : read.reason;
        return Failure(
            targetDir, ShownPath(from) + QStringLiteral(" を読めません。") + kCrLf + reason);
    }
    *bytes = read.bytes;
    return {};
}

// Brings the copy of one installed file up to date: a missing copy is made, an untouched one
// (its content as recorded, or already the installed one) follows the installed file, and a
// changed one, a link or anything else in its place is the user's and stays. The record
// afterwards holds the file when the copy is the installed version.
PrepareResult UpdateCopy(const QString& from, const QString& targetDir, const QString& name,
    const CopyRecord& before, CopyRecord* after)
{
    if (BehindALink(targetDir, name))
        return {};
    // Into the folders the user has, under their names in any case.
    const QString to = ResolveCaseInsensitive(
        FolderAsThere(QFileInfo(targetDir + QLatin1Char('/') + name).path()) + QLatin1Char('/')
        + QFileInfo(name).fileName());
    const QFileInfo there(to);
    if (there.isSymLink() || (there.exists() && !there.isFile()))
        return {};
    QByteArray installed;
    if (PrepareResult read = ReadInstalled(from, targetDir, &installed); !read.ok)
        return read;
    const QByteArray installedHash = ContentHash(installed);
    if (there.exists()) {
        const FileRead copy = ReadFileHead(to, kCopyLimit + 1);
        if (copy.status != FileReadStatus::Ok || copy.bytes.size() > kCopyLimit)
            return {};
        const QByteArray copyHash = ContentHash(copy.bytes);
        if (copyHash == installedHash) {
            after->insert(name, installedHash);
            return {};
        }
        if (before.value(name) != copyHash)
            return {};
    } else if (PrepareResult made = MakeDir(QFileInfo(to).path()); !made.ok) {
        return made;
    }
    QString error;
    if (!ReplaceFileAtomically(to, installed, &error))
        return Failure(targetDir, name + QStringLiteral(" を書けません: ") + error);
    after->insert(name, installedHash);
    return {};
}

// Brings the copies of every file below sourceDir up to date in targetDir, except the names in
// `skipped` at the top level, and keeps the record of what was copied. Each file is replaced
// before the record names its new version, so that a start cut short in between finds the copy
// equal to the installed file and records it then.
PrepareResult CopyInstalledFiles(
    const QString& sourceDir, const QString& targetDir, const QStringList& skipped)
{
    if (!QFileInfo(sourceDir).isDir())
        return Failure(targetDir,
            sourceDir + QStringLiteral(" がありません。") + kCrLf
                + QStringLiteral("ソラミナのインストールをやり直してください。"));
    const CopyRecord before = ReadCopyRecord(targetDir);
    CopyRecord after;
    const QDir source(sourceDir);
    QDirIterator files(sourceDir, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString from = files.next();
        const QString name = source.relativeFilePath(from);
        if (skipped.contains(name))
            continue;
        if (PrepareResult updated = UpdateCopy(from, targetDir, name, before, &after); !updated.ok)
            return updated;
    }
    if (after == before)
        return {};
    QString error;
    if (!WriteCopyRecord(targetDir, after, &error))
        return Failure(targetDir, kCopyRecordName + QStringLiteral(" を書けません: ") + error);
    return {};
}

// The data directory is written relative to the program directory, where the viewer runs, so that
// `driver` holds no part of the user's own path (which the Japanese code page may not hold).
PrepareResult WriteDriverIfMissing(const QString& dir, const QString& dataDir)
{
    if (AlreadyThere(dir + QStringLiteral("/driver")))
        return {};
    QString error;
    if (!WriteDriverFile(dir, dataDir, &error))
        return Failure(dir, QStringLiteral("driver ファイルを書けません: ") + error);
    return {};
}

} // namespace

QString HomeDirectory()
{
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty())
        return home;
#ifdef Q_OS_UNIX
    // Without HOME, the home directory the system has for the user, as a login shell would set it.
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && *entry->pw_dir)
        return QFile::decodeName(entry->pw_dir);
#endif
    return QDir::homePath();
}

QString UserDataHome(const QString& xdgDataHome, const QString& home)
{
    if (QDir::isAbsolutePath(xdgDataHome))
        return QDir::cleanPath(xdgDataHome);
    return QDir::cleanPath(home + QStringLiteral("/.local/share"));
}

PrepareResult PrepareProgramDir(const QString& sourceDir, const QString& programDir)
{
    if (PrepareResult made = MakeDir(programDir); !made.ok)
        return made;
    if (PrepareResult copied = CopyInstalledFiles(sourceDir, programDir, {}); !copied.ok)
        return copied;
    return WriteDriverIfMissing(programDir, QLatin1Char('.') + kDirSeparator);
}

PrepareResult PrepareDemoDir(const QString& demoSourceDir, const QString& demoDir)
{
    // A folder of the copy that is a link is the user's, the top one as the ones below: used
    // as it is, nothing written through it.
    if (QFileInfo(demoDir).isSymLink())
        return {};
    if (PrepareResult made = MakeDir(demoDir); !made.ok)
        return made;
    // The installed demo's `driver` names the installed host data; the copy gets its own.
    const QStringList skipped {QStringLiteral("driver")};
    if (PrepareResult copied = CopyInstalledFiles(demoSourceDir, demoDir, skipped); !copied.ok)
        return copied;
    // The host data folder under the name the copy has it, in whatever case.
    const QString dataDir
        = QFileInfo(FolderAsThere(demoDir + QStringLiteral("/hostdata"))).fileName();
    return WriteDriverIfMissing(demoDir, dataDir + kDirSeparator);
}

} // namespace soramina
