#include "app/session_bus.h"

#include <QByteArray>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace soramina {

void UseOnlyTheSessionBus()
{
#ifdef Q_OS_UNIX
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && ::access((runtime + "/bus").constData(), F_OK) == 0)
        return;
    // An address of no transport: the bus library refuses it at once, where an unset one would
    // make it launch a bus of its own.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
#endif
}

} // namespace soramina
