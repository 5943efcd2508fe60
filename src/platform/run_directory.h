#pragma once

#include <QByteArray>

namespace soramina {

// For as long as it lives, a program whose session has no runtime directory (XDG_RUNTIME_DIR)
// that Qt would take (missing, not a folder, another user's, open to others) has a private one
// of its own in the temporary directory (or /tmp, when that is a file or may not be written), so
// that Qt neither makes a shared one nor says so in English. The directory is made for this run
// alone (never a planted link) and removed at its end, also when a signal ends the run, so that
// a run leaves nothing behind. On Windows there is nothing to do.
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
