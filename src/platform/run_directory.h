#pragma once

#include <QByteArray>

namespace soramina {

// For as long as it lives, a program whose session has no runtime directory (XDG_RUNTIME_DIR)
// has a private one of its own in the temporary directory, so that Qt neither makes a shared
// one nor says so in English. The directory is made for this run alone (never a planted link)
// and removed at its end, also when SIGTERM, SIGINT or SIGHUP ends the run, so that a run
// leaves nothing behind. A session's own runtime directory is used as it is; on Windows
// there is nothing to do.
class RuntimeDirectoryOfRun
{
public:
    RuntimeDirectoryOfRun();
    ~RuntimeDirectoryOfRun();
    RuntimeDirectoryOfRun(const RuntimeDirectoryOfRun&) = delete;
    RuntimeDirectoryOfRun& operator=(const RuntimeDirectoryOfRun&) = delete;

private:
    QByteArray made_; // empty when none was made
};

} // namespace soramina
