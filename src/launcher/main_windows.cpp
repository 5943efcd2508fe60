// soramina-launcher.exe: what the Start-menu entries start. It starts soramina.exe from its own
// folder with the same argument (--demo for the demo entry); the viewer itself prepares and
// enters the user's program directory (or demo copy). No shell is involved, and no Qt: the only
// thing this program shows is a system message box when the viewer cannot be started.
#include "platform/own_path_windows.h"
#include "platform/running_mark.h"

#include <windows.h>

#include <string>

namespace {

// The title, text and icon of the message box: the program's own (icon 1 of its resources).
constexpr wchar_t kTitle[] = L"ソラミナ";

int ShowError(const std::wstring& text)
{
    MSGBOXPARAMSW box {};
    box.cbSize = sizeof box;
    box.hInstance = ::GetModuleHandleW(nullptr);
    box.lpszText = text.c_str();
    box.lpszCaption = kTitle;
    box.dwStyle = MB_OK | MB_USERICON;
    box.lpszIcon = MAKEINTRESOURCEW(1);
    ::MessageBoxIndirectW(&box);
    return 1;
}

// The system's text of an error code, without its line break.
std::wstring ErrorText(DWORD error)
{
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring reason = length ? std::wstring(text, length) : std::wstring();
    ::LocalFree(text);
    while (!reason.empty() && (reason.back() == L'\r' || reason.back() == L'\n'))
        reason.pop_back();
    return reason.empty() ? L"エラー " + std::to_wstring(error) : reason;
}

// The short (8.3) form of a path; empty where the volume keeps no short names.
std::wstring ShortPath(const std::wstring& path)
{
    std::wstring name(::GetShortPathNameW(path.c_str(), nullptr, 0), L'\0');
    const DWORD length = ::GetShortPathNameW(path.c_str(), name.data(), DWORD(name.size()));
    if (length == 0 || length >= name.size())
        return {};
    name.resize(length);
    return name;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    // The setup program waits while this mutex exists; the viewer started here holds it too.
    ::CreateMutexW(nullptr, FALSE, soramina::kRunningMarkName);
    int argc = 0;
    wchar_t** argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
    const bool demo = argv && argc == 2 && std::wstring(argv[1]) == L"--demo";
    const bool wrong = !argv || argc > 2 || (argc == 2 && !demo);
    ::LocalFree(argv);
    if (wrong)
        return ShowError(L"使い方: soramina-launcher [--demo]");

    const std::wstring own = soramina::OwnProgramPath();
    const std::wstring viewer = own.substr(0, own.find_last_of(L'\\') + 1) + L"soramina.exe";
    // CreateProcessW starts no program whose path has MAX_PATH characters or more: from a longer
    // folder the viewer is started by its short (8.3) path, where the volume keeps short names,
    // and is refused with a line naming the limit where that fails too. The working directory is
    // this process's own, which the system keeps under MAX_PATH.
    const bool tooLong = viewer.size() >= MAX_PATH;
    const std::wstring started = tooLong ? ShortPath(viewer) : viewer;
    // The viewer's own path first, then the argument; a Windows path holds no quote.
    std::wstring commandLine = L"\"" + started + L"\"" + (demo ? L" --demo" : L"");
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process {};
    if (started.empty() || started.size() >= MAX_PATH
        || !::CreateProcessW(started.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
            nullptr, nullptr, &startup, &process)) {
        if (tooLong)
            return ShowError(L"ソラミナのフォルダーのパスが長すぎるため、ソラミナを起動できません。\r\n"
                L"Windows が起動できるプログラムのパスは " + std::to_wstring(MAX_PATH - 1)
                + L" 文字（MAX_PATH）までです。\r\n\r\n" + viewer
                + L"\r\n\r\nソラミナを短いパスのフォルダーにインストールしてください。");
        return ShowError(L"ソラミナを起動できません。\r\n\r\n" + viewer + L"\r\n"
            + ErrorText(::GetLastError())
            + L"\r\n\r\nソラミナのインストールをやり直してください。");
    }
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return 0;
}
