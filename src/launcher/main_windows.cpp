// soramina-launcher.exe: what the Start-menu entries start. It prepares the per-user program
// directory %LOCALAPPDATA%\soramina (or, with --demo, a per-user copy of the demo installation
// in %LOCALAPPDATA%\soramina-demo) with the same rules as on Linux, then starts soramina.exe
// from its own folder with that directory as the working directory. No shell is involved and
// the command line holds only the viewer's own path.
#include <QtGlobal>

#ifdef Q_OS_WIN

#include "launcher/launch_error.h"
#include "launcher/user_dirs.h"
#include "platform/files_windows.h"
#include "platform/running_mark.h"

#include <QDir>
#include <QString>

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <cstring>
#include <optional>

namespace {

using namespace soramina;

// This program's own folder, from the system rather than from the command line.
QString OwnDir()
{
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, name.data(), DWORD(name.size()));
        if (length < name.size()) {
            name.resize(length);
            break;
        }
        name.resize(name.size() * 2);
    }
    return QDir::fromNativeSeparators(QString::fromStdWString(name)).section(QLatin1Char('/'), 0, -2);
}

// The user's local application data folder (%LOCALAPPDATA%), from the system.
std::optional<QString> LocalAppData()
{
    PWSTR path = nullptr;
    const HRESULT result = ::SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &path);
    std::optional<QString> folder;
    if (SUCCEEDED(result))
        folder = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    ::CoTaskMemFree(path);
    return folder;
}

// Starts the viewer in the directory; nothing when it runs, else the reason.
std::optional<QString> StartViewer(const QString& viewer, const QString& dir)
{
    const std::wstring application = QDir::toNativeSeparators(viewer).toStdWString();
    const std::wstring workingDir = QDir::toNativeSeparators(dir).toStdWString();
    // The program's own path as its first argument; a Windows path holds no quote.
    std::wstring commandLine = L"\"" + application + L"\"";
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process {};
    if (!::CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
            nullptr, workingDir.c_str(), &startup, &process))
        return WindowsErrorText(::GetLastError());
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    HoldRunningMark();
    const bool demo = argc == 2 && std::strcmp(argv[1], "--demo") == 0;
    if (argc > 2 || (argc == 2 && !demo))
        return ShowLaunchError(argc, argv, QStringLiteral("使い方: soramina-launcher [--demo]"));
    const QString ownDir = OwnDir();
    const QString viewer = ownDir + QStringLiteral("/soramina.exe");
    const std::optional<QString> base = LocalAppData();
    if (!base)
        return ShowLaunchError(argc, argv,
            ViewerStartFailedMessage(QStringLiteral("%LOCALAPPDATA%"),
                QStringLiteral("ユーザーのアプリケーションデータのフォルダが見つかりません。")));

    // The directory in the system's own form: PrepareProgramDir writes it into `driver`.
    const QString dir = QDir::toNativeSeparators(
        *base + (demo ? QStringLiteral("/soramina-demo") : QStringLiteral("/soramina")));
    const PrepareResult prepared = demo
        ? PrepareDemoDir(ownDir + QStringLiteral("/demo"), dir)
        : PrepareProgramDir(ownDir + QStringLiteral("/program"), dir);
    if (!prepared.ok)
        return ShowLaunchError(argc, argv, prepared.message);
    if (const std::optional<QString> failed = StartViewer(viewer, dir))
        return ShowLaunchError(
            argc, argv, ViewerStartFailedMessage(QDir::toNativeSeparators(viewer), *failed));
    return 0;
}

#endif
