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

// The working directory of this process; empty when the system cannot tell.
std::wstring CurrentDirectory()
{
    std::wstring name(::GetCurrentDirectoryW(0, nullptr), L'\0');
    const DWORD length = ::GetCurrentDirectoryW(DWORD(name.size()), name.data());
    if (length == 0 || length >= name.size())
        return {};
    name.resize(length);
    return name;
}

std::wstring WithoutTrailingSeparator(std::wstring path)
{
    if (path.size() > 3 && (path.back() == L'\\' || path.back() == L'/'))
        path.pop_back();
    return path;
}

// A variable of the environment; empty when it is not set.
std::wstring EnvironmentValue(const wchar_t* name)
{
    std::wstring value(::GetEnvironmentVariableW(name, nullptr, 0), L'\0');
    const DWORD length = ::GetEnvironmentVariableW(name, value.data(), DWORD(value.size()));
    value.resize(length < value.size() ? length : 0);
    return value;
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
    const std::wstring folder = own.substr(0, own.find_last_of(L'\\') + 1);
    const std::wstring viewer = folder + L"soramina.exe";
    // The viewer runs in this program's working directory, but CreateProcessW takes one of
    // fewer than MAX_PATH characters only. The Start-menu entries start this program in its own
    // folder, which holds no program directory: from a long one, the viewer starts in the
    // user's local application data folder, where it goes anyway. Any other long folder may be
    // a program directory the user meant, so it is refused, not silently replaced.
    std::wstring workingDir = CurrentDirectory();
    if (workingDir.size() >= MAX_PATH
        && ::CompareStringOrdinal(WithoutTrailingSeparator(workingDir).c_str(), -1,
               WithoutTrailingSeparator(folder).c_str(), -1, TRUE)
            == CSTR_EQUAL)
        workingDir = EnvironmentValue(L"LOCALAPPDATA");
    if (workingDir.size() >= MAX_PATH)
        return ShowError(L"作業フォルダーのパスが長すぎるため、ソラミナを起動できません。\r\n"
            L"Windows がプログラムに渡せる作業フォルダーは " + std::to_wstring(MAX_PATH - 1)
            + L" 文字（MAX_PATH）までです。\r\n\r\n" + workingDir
            + L"\r\n\r\n短いパスのフォルダーから起動してください。");
    // The viewer's own path first, then the argument; a Windows path holds no quote.
    std::wstring commandLine = L"\"" + viewer + L"\"" + (demo ? L" --demo" : L"");
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process {};
    if (!::CreateProcessW(viewer.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
            workingDir.empty() ? nullptr : workingDir.c_str(), &startup, &process))
        return ShowError(L"ソラミナを起動できません。\r\n\r\n" + viewer + L"\r\n"
            + ErrorText(::GetLastError())
            + L"\r\n\r\nソラミナのインストールをやり直してください。");
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return 0;
}
