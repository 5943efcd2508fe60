#pragma once

namespace soramina {

// Makes Qt's accessibility present the viewer's own top-level windows (the screens) as windows,
// which AT-SPI calls frames: Qt gives a plain top-level widget the role of a client area, a
// `filler` to a screen reader. Dialogs keep their own role. Once a process.
void InstallAccessibleWindows();

} // namespace soramina
