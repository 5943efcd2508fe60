#pragma once

// Windows only, and without Qt: the launcher, which links no Qt, uses it as the viewer does.
#include <windows.h>

#include <string>

namespace soramina {

// The running program's own path, from the system rather than from the command line; empty when
// the system cannot tell.
inline std::wstring OwnProgramPath()
{
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, name.data(), DWORD(name.size()));
        if (length == 0)
            return {};
        if (length < name.size()) {
            name.resize(length);
            return name;
        }
        name.resize(name.size() * 2);
    }
}

} // namespace soramina
