// Tells how the system presents an entry to a program, so that the wine check can say which
// kinds of link wine shows as links: prints one line, "missing" when the system finds nothing
// there, else "reparse-point " for an entry with FILE_ATTRIBUTE_REPARSE_POINT followed by
// "folder" or "file" (run under wine by scripts/test-windows).
//   link_probe PATH
#include <windows.h>

#include <shellapi.h>

#include <cstdio>

int main()
{
    int count = 0;
    wchar_t** args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!args || count != 2) {
        std::fputs("usage: link_probe PATH\n", stderr);
        return 2;
    }
    const DWORD attributes = ::GetFileAttributesW(args[1]);
    ::LocalFree(args);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        std::puts("missing");
        return 0;
    }
    std::printf("%s%s\n", (attributes & FILE_ATTRIBUTE_REPARSE_POINT) ? "reparse-point " : "",
        (attributes & FILE_ATTRIBUTE_DIRECTORY) ? "folder" : "file");
    return 0;
}
