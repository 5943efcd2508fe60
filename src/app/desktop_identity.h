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

// Makes the C library's character type UTF-8 (C.UTF-8) where the locale's is another (LANG=C),
// after QApplication has taken the locale from the environment. Xlib converts the window titles
// into WM_NAME by that character type, and a Japanese title in a Latin-1 one reads as garbage in
// task lists that read WM_NAME. Nothing changes where the character type is UTF-8 already or
// C.UTF-8 is missing, nor on Windows.
void UseUtf8CharacterType();

} // namespace soramina
