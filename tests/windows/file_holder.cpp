// Holds a file open without letting any other program read, write or delete it, as Windows holds
// a running program's file, until it is ended (run under wine by scripts/test-windows: the setup
// must find that it cannot replace the file before it changes anything). Prints one line once
// the file is held.
#include <windows.h>

#include <cstdio>

int main()
{
    // The file's name as UTF-16, from the command line: a byte argv cannot hold every name.
    int argc = 0;
    wchar_t** argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
    if (!argv || argc != 2) {
        std::fputs("usage: file_holder FILE\n", stderr);
        return 2;
    }
    const HANDLE file = ::CreateFileW(argv[1], GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "cannot open the file: error %lu\n", ::GetLastError());
        return 1;
    }
    std::puts("held");
    std::fflush(stdout);
    ::Sleep(INFINITE);
    return 0;
}
