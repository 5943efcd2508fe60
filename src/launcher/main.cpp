// soramina-launcher: what the menu entry starts. It prepares the per-user program directory
// (or, with --demo, a per-user copy of the demo installation), then replaces itself with the
// viewer, started in that directory as its working directory. No shell is involved: the viewer
// is executed by its path, without arguments.

#include "launcher/launch_error.h"
#include "launcher/user_dirs.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

using namespace soramina;

// The installation's layout, relative to this program's own folder.
const QString kToViewer = QStringLiteral(SORAMINA_LAUNCHER_TO_VIEWER);
const QString kToShare = QStringLiteral(SORAMINA_LAUNCHER_TO_SHARE);

// This program's own folder, from the kernel rather than from argv[0].
QString OwnDir()
{
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).path();
}

} // namespace

int main(int argc, char** argv)
{
    IgnoreFileSizeSignal();
    const bool demo = argc == 2 && std::strcmp(argv[1], "--demo") == 0;
    if (argc > 2 || (argc == 2 && !demo)) {
        std::fprintf(stderr, "usage: soramina-launcher [--demo]\n");
        return 2;
    }
    const QString ownDir = OwnDir();
    const QString share = QDir::cleanPath(ownDir + QLatin1Char('/') + kToShare);
    const QString viewer = QDir::cleanPath(ownDir + QLatin1Char('/') + kToViewer);
    const QString dataHome = UserDataHome(qEnvironmentVariable("XDG_DATA_HOME"), HomeDirectory());

    const QString dir
        = dataHome + (demo ? QStringLiteral("/soramina-demo") : QStringLiteral("/soramina"));
    const PrepareResult prepared = demo
        ? PrepareDemoDir(share + QStringLiteral("/demo"), dir)
        : PrepareProgramDir(share + QStringLiteral("/program"), dir);
    if (!prepared.ok)
        return ShowLaunchError(argc, argv, prepared.message);

    const QByteArray viewerPath = QFile::encodeName(viewer);
    if (::chdir(QFile::encodeName(dir).constData()) != 0)
        return ShowLaunchError(argc, argv,
            ViewerStartFailedMessage(dir, QString::fromLocal8Bit(std::strerror(errno))));
    ::execl(viewerPath.constData(), viewerPath.constData(), static_cast<char*>(nullptr));
    return ShowLaunchError(
        argc, argv, ViewerStartFailedMessage(viewer, QString::fromLocal8Bit(std::strerror(errno))));
}
