#include "platform/run_directory.h"

#include "platform/file_contract.h"

#include <QDir>
#include <QFile>
#include <QString>

#ifdef Q_OS_UNIX
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace soramina {
namespace {

#ifdef Q_OS_UNIX
// A private runtime directory in the folder, made by mkdtemp (so never a planted link), named for
// this user; empty when none could be made.
QByteArray MakePrivateDirectory(const QString& folder)
{
    QByteArray dir = QFile::encodeName(
        folder + QStringLiteral("/runtime-soramina-%1-XXXXXX").arg(::geteuid()));
    if (::mkdtemp(dir.data()) == nullptr)
        return {};
    return dir;
}

// Whether Qt takes the session's runtime directory as it is: a folder of this user's that no
// one else may enter (else Qt says why in English and makes one of its own).
bool SessionRuntimeDirectoryFits()
{
    const QByteArray dir = qgetenv("XDG_RUNTIME_DIR");
    struct stat info
    {
    };
    return !dir.isEmpty() && ::stat(dir.constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::geteuid() && (info.st_mode & 0777) == 0700;
}
#endif

} // namespace

RuntimeDirectoryOfRun::RuntimeDirectoryOfRun()
{
#ifdef Q_OS_UNIX
    if (SessionRuntimeDirectoryFits())
        return;
    // Made and handed to the signal handler with the ending signals held, so that no signal
    // between the two leaves the directory behind. Made first thing in main, on the one thread.
    // A temporary folder that is a file or may not be written leaves the system's own.
    const EndingSignalsHeld held;
    made_ = MakePrivateDirectory(QDir::tempPath());
    if (made_.isEmpty())
        made_ = MakePrivateDirectory(QStringLiteral("/tmp"));
    if (!made_.isEmpty()) {
        qputenv("XDG_RUNTIME_DIR", made_);
        RemoveOnEndingSignal(made_);
    }
#endif
}

RuntimeDirectoryOfRun::~RuntimeDirectoryOfRun()
{
    if (!made_.isEmpty())
        QDir(QFile::decodeName(made_)).removeRecursively();
}

} // namespace soramina
