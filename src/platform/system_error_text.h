#pragma once

#include <QString>

namespace soramina {

// The reason of a system error number (errno) as one Japanese sentence.
QString SystemErrorText(int errorNumber);
// The reason for a path that names a directory, device, FIFO or socket instead of a file.
QString NotRegularFileText();

#ifdef _WIN32
// The reason of a Windows error code (GetLastError) as one Japanese sentence: the same
// sentence as the matching system error number where there is one.
QString WindowsErrorText(unsigned long error);
#endif

} // namespace soramina
