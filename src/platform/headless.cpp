#include "platform/headless.h"

#include <QString>

namespace soramina {

HeadlessQt::HeadlessQt(const QString& lineOnFatal)
    : messages_(lineOnFatal)
{
    // Whatever the environment names, a window system is never reached (nor waited for).
    qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef Q_OS_WIN
    // The offscreen platform reads fonts from one folder, by default one beside Qt's libraries,
    // which a self-contained program does not have: take the system's font folder.
    const QString windows = qEnvironmentVariable("SystemRoot", qEnvironmentVariable("windir"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR") && !windows.isEmpty())
        qputenv("QT_QPA_FONTDIR", (windows + QStringLiteral("\\Fonts")).toLocal8Bit());
#endif
}

} // namespace soramina
