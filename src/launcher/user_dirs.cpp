#include "launcher/user_dirs.h"

#include "launcher/copy_record.h"
#include "launcher/own_folder.h"

#include "data/file_message.h"
#include "data/install_paths.h"
#include "platform/file_lookup.h"
#include "platform/file_read.h"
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
            + reason,
        {}};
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
// changed one, a link or anything else in its place, or in place of a folder on its way, is the
// user's and stays. The record afterwards holds the file while the copy is one of ours. Only a
// missing copy that cannot be made is a failure: the viewer needs it, but not the newer version
// of one it has (that is told in `notes`).
PrepareResult UpdateCopy(const QString& from, const OwnFolder& top, const QString& name,
    const CopyRecord& before, CopyRecord* after, QStringList* notes)
{
    // Into the folders the user has, under their names in any case.
    std::optional<OwnFolder> below;
    const OwnFolder* folder = &top;
    const QStringList parts = name.split(QLatin1Char('/'));
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        below = folder->folder(folder->nameThere(parts[i]));
        folder = &*below;
        if (folder->state() == OwnFolder::State::Link)
            return {};
        if (folder->state() == OwnFolder::State::Failed)
            return Failure(top.path(), SystemPath(folder->path()) + kCrLf + folder->reason());
        folder->removeLeftovers();
    }
    const QString fileName = folder->nameThere(parts.last());
    const OwnFolder::Kind there = folder->kind(fileName);
    if (there == OwnFolder::Kind::Link || there == OwnFolder::Kind::Other)
        return {};
    QByteArray installed;
    if (PrepareResult read = ReadInstalled(from, top.path(), &installed); !read.ok)
        return read;
    const QByteArray installedHash = ContentHash(installed);
    if (there == OwnFolder::Kind::File) {
        const FileRead copy = folder->read(fileName, kCopyLimit + 1);
        if (copy.status != FileReadStatus::Ok || copy.bytes.size() > kCopyLimit)
            return {};
        const QByteArray copyHash = ContentHash(copy.bytes);
        if (copyHash == installedHash) {
            after->insert(name, installedHash);
            return {};
        }
        if (before.value(name) != copyHash)
            return {};
        if (const std::optional<QString> error = folder->replace(fileName, installed)) {
            // Still the recorded version, which a later start brings up to date.
            after->insert(name, copyHash);
            notes->append(SystemPath(folder->path() + QLatin1Char('/') + fileName)
                + QStringLiteral(" を新しい版にできません: ") + *error);
            return {};
        }
    } else if (const std::optional<QString> error = folder->replace(fileName, installed)) {
        // What the user put there meanwhile is theirs.
        if (folder->kind(fileName) != OwnFolder::Kind::Missing)
            return {};
        return Failure(top.path(), name + QStringLiteral(" を書けません: ") + *error);
    }
    after->insert(name, installedHash);
    return {};
}

// Brings the copies of every file below sourceDir up to date in the folder, except the names in
// `skipped` at the top level, and keeps the record of what was copied. Each file is replaced
// before the record names its new version, so that a start cut short in between finds the copy
// equal to the installed file and records it then. A record that is not a file of ours (a link,
// a folder) is the user's: it is neither read nor written, and no record is kept.
PrepareResult CopyInstalledFiles(
    const QString& sourceDir, const OwnFolder& top, const QStringList& skipped, QStringList* notes)
{
    if (!QFileInfo(sourceDir).isDir())
        return Failure(top.path(),
            sourceDir + QStringLiteral(" がありません。") + kCrLf
                + QStringLiteral("ソラミナのインストールをやり直してください。"));
    top.removeLeftovers();
    const FileRead recorded = top.read(kCopyRecordName, kCopyRecordReadLimit + 1);
    const CopyRecord before
        = recorded.status == FileReadStatus::Ok && recorded.bytes.size() <= kCopyRecordReadLimit
        ? CopyRecordFromBytes(recorded.bytes)
        : CopyRecord();
    CopyRecord after;
    const QDir source(sourceDir);
    QDirIterator files(sourceDir, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString from = files.next();
        const QString name = source.relativeFilePath(from);
        if (skipped.contains(name))
            continue;
        if (PrepareResult updated = UpdateCopy(from, top, name, before, &after, notes); !updated.ok)
            return updated;
    }
    const QByteArray bytes = CopyRecordBytes(after);
    const OwnFolder::Kind there = top.kind(kCopyRecordName);
    if ((recorded.status == FileReadStatus::Ok && recorded.bytes == bytes)
        || there == OwnFolder::Kind::Link || there == OwnFolder::Kind::Other)
        return {};
    if (const std::optional<QString> error = top.replace(kCopyRecordName, bytes))
        notes->append(SystemPath(top.path() + QLatin1Char('/') + kCopyRecordName)
            + QStringLiteral(" を書けません: ") + *error);
    return {};
}

// The data directory is written relative to the program directory, where the viewer runs, so that
// `driver` holds no part of the user's own path (which the Japanese code page may not hold).
PrepareResult WriteDriverIfMissing(const OwnFolder& folder, const QString& dataDir)
{
    if (folder.kind(folder.nameThere(QStringLiteral("driver"))) != OwnFolder::Kind::Missing)
        return {};
    QString error;
    const std::optional<QByteArray> bytes = DriverFileBytes(dataDir, &error);
    if (bytes) {
        if (const std::optional<QString> failed = folder.replace(QStringLiteral("driver"), *bytes))
            error = *failed;
        else
            return {};
    }
    return Failure(folder.path(), QStringLiteral("driver ファイルを書けません: ") + error);
}

// The folder, opened as one of ours; a link there is the user's and is used as it is.
std::optional<PrepareResult> OpenOwnFolder(const OwnFolder& folder)
{
    switch (folder.state()) {
    case OwnFolder::State::Open:
        return std::nullopt;
    case OwnFolder::State::Link:
        return PrepareResult {};
    case OwnFolder::State::Failed:
        break;
    }
    return Failure(folder.path(), folder.reason());
}

} // namespace

#ifdef Q_OS_UNIX
QByteArray HomeDirectoryBytes()
{
    const QByteArray home = qgetenv("HOME");
    if (home.startsWith('/'))
        return home;
    // Without an absolute HOME, the home directory the system has for the user, as a login
    // shell would set it; a relative one would name a folder below wherever the viewer started.
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && *entry->pw_dir)
        return QByteArray(entry->pw_dir);
    return {};
}
#endif

QString HomeDirectory()
{
#ifdef Q_OS_UNIX
    if (const QByteArray home = HomeDirectoryBytes(); !home.isEmpty())
        return QFile::decodeName(home);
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
    const OwnFolder folder = OwnFolder::Prepare(programDir);
    if (std::optional<PrepareResult> notOurs = OpenOwnFolder(folder))
        return *notOurs;
    QStringList notes;
    if (PrepareResult copied = CopyInstalledFiles(sourceDir, folder, {}, &notes); !copied.ok)
        return copied;
    PrepareResult written = WriteDriverIfMissing(folder, QLatin1Char('.') + kDirSeparator);
    written.notes = notes;
    return written;
}

PrepareResult PrepareDemoDir(const QString& demoSourceDir, const QString& demoDir)
{
    // A folder of the copy that is a link is the user's, the top one as the ones below: used
    // as it is, nothing written through it.
    const OwnFolder folder = OwnFolder::Prepare(demoDir);
    if (std::optional<PrepareResult> notOurs = OpenOwnFolder(folder))
        return *notOurs;
    // The installed demo's `driver` names the installed host data; the copy gets its own.
    const QStringList skipped {QStringLiteral("driver")};
    QStringList notes;
    if (PrepareResult copied = CopyInstalledFiles(demoSourceDir, folder, skipped, &notes);
        !copied.ok)
        return copied;
    // The host data folder under the name the copy has it, in whatever case.
    PrepareResult written = WriteDriverIfMissing(
        folder, folder.nameThere(QStringLiteral("hostdata")) + kDirSeparator);
    written.notes = notes;
    return written;
}

} // namespace soramina
