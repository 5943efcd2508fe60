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
    // The viewer's own path first, then the argument; a Windows path holds no quote.
    std::wstring commandLine = L"\"" + viewer + L"\"" + (demo ? L" --demo" : L"");
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process {};
    if (!::CreateProcessW(viewer.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
            nullptr, &startup, &process))
        return ShowError(L"ソラミナを起動できません。\r\n\r\n" + viewer + L"\r\n"
            + ErrorText(::GetLastError())
            + L"\r\n\r\nソラミナのインストールをやり直してください。");
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return 0;
}
