#pragma once

#include <QIcon>
#include <QString>

namespace soramina {

// The name of the menu entry (jp.soramina.Viewer.desktop), which desktops match windows with.
QString DesktopEntryName();

// The program's icon in every size the menu entry has, from the program's own resources, so
// that it shows wherever the program was started from.
QIcon ProgramIcon();

// Ties every window of the process to the menu entry: its name (the app id on Wayland) and the
// icon that task bars and window lists show. The window class on X11 is the program's name, which
// the entry names as its StartupWMClass. On Windows the process takes the ID that the Start-menu
// entries carry, so that a taskbar pin starts what they start.
void SetDesktopIdentity();

} // namespace soramina
