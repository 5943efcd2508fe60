#include "app/widgets/accessible_window.h"

#include <QAccessibleWidget>
#include <QDialog>

namespace soramina {
namespace {

// The viewer's classes are the ones in its namespace; Qt's own windows (message boxes, the file
// dialog, menus) keep Qt's roles.
bool IsViewerWindow(QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && widget->isWindow() && !qobject_cast<QDialog*>(widget)
        && QByteArray(object->metaObject()->className()).startsWith("soramina::");
}

QAccessibleInterface* NewAccessibleWindow(const QString&, QObject* object)
{
    if (IsViewerWindow(object))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void InstallAccessibleWindows()
{
    // Qt keeps the factories for the life of the process; one is enough.
    static const bool installed = [] {
        QAccessible::installFactory(&NewAccessibleWindow);
        return true;
    }();
    (void)installed;
}

} // namespace soramina
