#include "launcher/start_dir.h"

#include "launcher/user_dirs.h"
#include "platform/escaped_text.h"
#include "platform/file_lookup.h"
#include "platform/working_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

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

#ifndef Q_OS_WIN
// The folder's name shown escaped when it is not UTF-8: Qt reads such a name with replacement
// characters, and a path built from it names another folder.
std::optional<QString> NotUtf8(const QString& what, const QByteArray& bytes)
{
    if (QFile::encodeName(QFile::decodeName(bytes)) == bytes)
        return std::nullopt;
    return what + QStringLiteral(" のフォルダ名 ") + EscapedText(ShownFileName(bytes))
        + QStringLiteral(" は UTF-8 ではないため、ソラミナのフォルダを用意できません。"
                         "XDG_DATA_HOME に UTF-8 の名前のフォルダを指定してください。");
}

// Why the user's folders cannot be used: the name they are made under is not UTF-8, whether it
// comes from XDG_DATA_HOME, HOME or the system's user database.
QString UserBaseRefused()
{
    if (const QByteArray dataHome = qgetenv("XDG_DATA_HOME"); dataHome.startsWith('/'))
        return NotUtf8(QStringLiteral("XDG_DATA_HOME"), dataHome).value_or(QString());
    const QString what = qgetenv("HOME").startsWith('/') ? QStringLiteral("HOME")
                                                         : QStringLiteral("ホームフォルダ");
    return NotUtf8(what, HomeDirectoryBytes()).value_or(QString());
}
#endif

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

// The installed files: share/soramina beside bin/ when installed, beside the program in a build
// tree (laid out so by the build).
QString InstalledDir(const QString& ownDir)
{
    if (ownDir.isEmpty())
        return {};
#ifdef Q_OS_WIN
    return ownDir;
#else
    const QString installed
        = QDir::cleanPath(ownDir + QStringLiteral("/" SORAMINA_VIEWER_TO_SHARE));
    const QString built = ownDir + QStringLiteral("/share/soramina");
    if (!QFileInfo(installed + QStringLiteral("/program")).isDir()
        && QFileInfo(built + QStringLiteral("/program")).isDir())
        return built;
    return installed;
#endif
}

} // namespace

bool IsProgramDir(const QString& dir)
{
    for (const char* name : {"driver", "OTG_KISU.TXT", "OTG_GUSU.TXT"}) {
        // isFile follows a link and is true for a regular file only.
        if (!QFileInfo(ResolveCaseInsensitive(dir + QLatin1Char('/') + QLatin1String(name)))
                 .isFile())
            return false;
    }
    return true;
}

StartPlaces InstalledStartPlaces()
{
#ifdef Q_OS_WIN
    return {InstalledDir(OwnDir()), UserBase(), {}};
#else
    return {InstalledDir(OwnDir()), UserBase(), UserBaseRefused()};
#endif
}

StartDir ChooseStartDir(const QString& workingDir, bool demo, const StartPlaces& places)
{
    if (!demo && IsProgramDir(workingDir))
        return {true, workingDir, {}, {}};
    if (!places.userBaseRefused.isEmpty())
        return {false, {}, places.userBaseRefused, {}};
    if (places.userBase.isEmpty())
        return {false, {},
            QStringLiteral("ソラミナのフォルダを用意できません。\r\n\r\n"
                           "ユーザーのアプリケーションデータのフォルダが見つかりません。"),
            {}};
    // In the system's own form, as the user sees it in messages.
    const QString dir = SystemPath(QDir::cleanPath(
        places.userBase + (demo ? QStringLiteral("/soramina-demo") : QStringLiteral("/soramina"))));
    const PrepareResult prepared = demo
        ? PrepareDemoDir(places.installedDir + QStringLiteral("/demo"), dir)
        : PrepareProgramDir(places.installedDir + QStringLiteral("/program"), dir);
    if (!prepared.ok)
        return {false, {}, prepared.message, {}};
    return {true, dir, {}, prepared.notes};
}

} // namespace soramina
