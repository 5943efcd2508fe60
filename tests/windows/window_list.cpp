// Lists the visible top-level windows of the wine desktop, one a line: the window's class, a tab
// and its title, in UTF-8 (run under wine by scripts/test-windows). The class tells the system's
// own dialogs (#32770) from the program's.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const wchar_t* text)
{
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(size > 0 ? size - 1 : 0, '\0');
    if (size > 1)
        ::WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

BOOL CALLBACK PrintWindow(HWND window, LPARAM)
{
    if (!::IsWindowVisible(window))
        return TRUE;
    wchar_t kind[256] = {};
    wchar_t title[1024] = {};
    ::GetClassNameW(window, kind, 256);
    ::GetWindowTextW(window, title, 1024);
    std::printf("%s\t%s\n", Utf8(kind).c_str(), Utf8(title).c_str());
    return TRUE;
}

} // namespace

int main()
{
    return ::EnumWindows(PrintWindow, 0) ? 0 : 1;
}
