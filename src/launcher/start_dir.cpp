#include "launcher/start_dir.h"

#include "launcher/user_dirs.h"
#include "platform/file_lookup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include "platform/own_path_windows.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <string>
#endif

namespace soramina {
namespace {

// The running program's own folder, from the system rather than from the command line.
QString OwnDir()
{
#ifdef Q_OS_WIN
    const std::wstring own = OwnProgramPath();
    return own.empty() ? QString()
                       : QFileInfo(QDir::fromNativeSeparators(QString::fromStdWString(own))).path();
#else
    const QString self = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return self.isEmpty() ? QString() : QFileInfo(self).path();
#endif
}

// The user's own folders: %LOCALAPPDATA% from the system on Windows, the XDG data home elsewhere.
QString UserBase()
{
#ifdef Q_OS_WIN
    PWSTR path = nullptr;
    const HRESULT result = ::SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &path);
    QString folder;
    if (SUCCEEDED(result))
        folder = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    ::CoTaskMemFree(path);
    return folder;
#else
    return UserDataHome(qEnvironmentVariable("XDG_DATA_HOME"), HomeDirectory());
#endif
}

bool HoldsDriver(const QString& dir)
{
    const QFileInfo driver(ResolveCaseInsensitive(dir + QStringLiteral("/driver")));
    return driver.exists() || driver.isSymLink();
}

} // namespace

StartPlaces InstalledStartPlaces()
{
    const QString ownDir = OwnDir();
    QString installed;
#ifdef Q_OS_WIN
    installed = ownDir;
#else
    // The installation's layout: bin/soramina and share/soramina/.
    if (!ownDir.isEmpty())
        installed = QDir::cleanPath(ownDir + QStringLiteral("/" SORAMINA_VIEWER_TO_SHARE));
#endif
    return {installed, UserBase()};
}

StartDir ChooseStartDir(const QString& workingDir, bool demo, const StartPlaces& places)
{
    if (!demo && HoldsDriver(workingDir))
        return {true, workingDir, {}};
    if (places.userBase.isEmpty())
        return {false, {},
            QStringLiteral("ソラミナのフォルダを用意できません。\r\n\r\n"
                           "ユーザーのアプリケーションデータのフォルダが見つかりません。")};
    // In the system's own form, as the user sees it in messages.
    const QString dir = SystemPath(QDir::cleanPath(
        places.userBase + (demo ? QStringLiteral("/soramina-demo") : QStringLiteral("/soramina"))));
    const PrepareResult prepared = demo
        ? PrepareDemoDir(places.installedDir + QStringLiteral("/demo"), dir)
        : PrepareProgramDir(places.installedDir + QStringLiteral("/program"), dir);
    if (!prepared.ok)
        return {false, {}, prepared.message};
    return {true, dir, {}};
}

} // namespace soramina
