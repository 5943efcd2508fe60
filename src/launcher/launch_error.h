#pragma once

#include <QString>

namespace soramina {

// Tells the user why the viewer could not be started, in the program's message box, and gives
// the launcher's exit status for it.
int ShowLaunchError(int& argc, char** argv, const QString& message);

} // namespace soramina
