#pragma once

#include "platform/run_directory.h"

namespace soramina {

// Prepares a program that draws with Qt but never shows a window, for as long as it lives;
// made before the application object and ended after it. It chooses the offscreen platform
// unless another one is chosen, a private runtime directory when the session has none (so that
// Qt stays silent on standard error), and on Windows the system's fonts. The runtime directory
// is made for this run alone and removed at its end, also when SIGTERM, SIGINT or SIGHUP ends
// it, so that a run leaves nothing in the temporary directory.
class HeadlessQt
{
public:
    HeadlessQt();
    HeadlessQt(const HeadlessQt&) = delete;
    HeadlessQt& operator=(const HeadlessQt&) = delete;

private:
    RuntimeDirectoryOfRun runtimeDirectory_;
};

} // namespace soramina
