#pragma once

namespace soramina {

// The ID by which Windows groups the running viewer's windows, a taskbar pin of them and the
// Start-menu entries (which the setup marks with the same ID) as one program. The same text as
// the Linux menu entry's name.
inline constexpr wchar_t kAppUserModelId[] = L"jp.soramina.Viewer";

// Gives the process that ID on Windows, before it shows any window; nothing elsewhere. False when
// the system refuses it.
bool SetProcessAppUserModelId();

} // namespace soramina
