#include "platform/run_directory.h"

#include "platform/file_contract.h"

#include <QDir>
#include <QFile>
#include <QString>

#ifdef Q_OS_UNIX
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
    made_ = MakePrivateDirectory();
    if (made_.isEmpty())
        return;
    qputenv("XDG_RUNTIME_DIR", made_);
    RemoveOnEndingSignal(made_);
#endif
}

RuntimeDirectoryOfRun::~RuntimeDirectoryOfRun()
{
    if (!made_.isEmpty())
        QDir(QFile::decodeName(made_)).removeRecursively();
}

} // namespace soramina
