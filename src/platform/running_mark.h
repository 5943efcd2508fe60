#pragma once

namespace soramina {

// The name of the mutex that tells the setup program and the uninstaller that ソラミナ runs:
// they wait for it to go before they replace or remove the program files.
inline constexpr wchar_t kRunningMarkName[] = L"Local\\jp.soramina.Viewer";

// Holds the mutex for the rest of the process's life (the system releases it when the process
// ends, however it ends). Does nothing where no setup program asks (Linux).
void HoldRunningMark();

} // namespace soramina
