#include "platform/run_directory.h"

#include "platform/file_contract.h"

#include <QDir>
#include <QFile>
#include <QString>

#ifdef Q_OS_UNIX
#include <csignal>
#include <cstdlib>
#include <unistd.h>
#endif

namespace soramina {
namespace {

#ifdef Q_OS_UNIX
// A private runtime directory in the temporary directory, made by mkdtemp (so never a planted
// link), named for this user; empty when none could be made.
QByteArray MakePrivateDirectory()
{
    QByteArray dir = QFile::encodeName(
        QDir::tempPath() + QStringLiteral("/runtime-soramina-%1-XXXXXX").arg(getuid()));
    if (::mkdtemp(dir.data()) == nullptr)
        return {};
    return dir;
}
#endif

} // namespace

RuntimeDirectoryOfRun::RuntimeDirectoryOfRun()
{
#ifdef Q_OS_UNIX
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    // Made and handed to the signal handler with the ending signals held, so that no signal
    // between the two leaves the directory behind. Made first thing in main, on the one thread.
    sigset_t ending;
    sigset_t before;
    sigemptyset(&ending);
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&ending, signalNumber);
    ::pthread_sigmask(SIG_BLOCK, &ending, &before);
    made_ = MakePrivateDirectory();
    if (!made_.isEmpty()) {
        qputenv("XDG_RUNTIME_DIR", made_);
        RemoveOnEndingSignal(made_);
    }
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
#endif
}

RuntimeDirectoryOfRun::~RuntimeDirectoryOfRun()
{
    if (!made_.isEmpty())
        QDir(QFile::decodeName(made_)).removeRecursively();
}

} // namespace soramina
