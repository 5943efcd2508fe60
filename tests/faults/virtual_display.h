#pragma once

#include <QString>

#include <sys/types.h>

namespace soramina {

// An X display of its own for a test (Xvfb on a display number free at the time), gone with the
// object.
class VirtualDisplay
{
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N", or empty when Xvfb could not be started.
    QString name() const { return name_; }

private:
    pid_t server_ = -1;
    QString name_;
};

} // namespace soramina
