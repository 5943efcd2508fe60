#include "platform/headless.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#endif

namespace soramina {
namespace {

#ifdef Q_OS_UNIX
// The path names a directory of this user that no one else may enter, checked on the entry
// itself: a symbolic link (perhaps planted by another user in the shared temporary
// directory) never passes, and nothing is changed to make it pass.
bool IsPrivateDirectory(const QByteArray& path)
{
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::getuid() && (info.st_mode & 0777) == 0700;
}

struct RuntimeDirectory
{
    QByteArray path; // empty when none could be had
    bool ownRun = false; // made for this run alone
};

// The runtime directory of this user in the temporary directory: the fixed one when it is
// made now or is already private, else a fresh one with a random name for this run.
RuntimeDirectory PrivateRuntimeDirectory()
{
    const QByteArray base
        = QFile::encodeName(QDir::tempPath() + QStringLiteral("/runtime-soramina-%1").arg(getuid()));
    if ((::mkdir(base.constData(), 0700) == 0 || errno == EEXIST) && IsPrivateDirectory(base))
        return {base, false};
    QByteArray fresh = base + "-XXXXXX";
    if (::mkdtemp(fresh.data()) != nullptr && IsPrivateDirectory(fresh))
        return {fresh, true};
    return {};
}
#endif

} // namespace

HeadlessQt::HeadlessQt()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef Q_OS_UNIX
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const RuntimeDirectory dir = PrivateRuntimeDirectory();
        if (!dir.path.isEmpty())
            qputenv("XDG_RUNTIME_DIR", dir.path);
        if (dir.ownRun)
            ownRuntimeDir_ = dir.path;
    }
#endif
#ifdef Q_OS_WIN
    // The offscreen platform reads fonts from one folder, by default one beside Qt's libraries,
    // which a self-contained program does not have: take the system's font folder.
    const QString windows = qEnvironmentVariable("SystemRoot", qEnvironmentVariable("windir"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR") && !windows.isEmpty())
        qputenv("QT_QPA_FONTDIR", (windows + QStringLiteral("\\Fonts")).toLocal8Bit());
#endif
}

HeadlessQt::~HeadlessQt()
{
    if (!ownRuntimeDir_.isEmpty())
        QDir(QFile::decodeName(ownRuntimeDir_)).removeRecursively();
}

} // namespace soramina
