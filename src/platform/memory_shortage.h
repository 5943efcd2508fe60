#pragma once

#include <QImage>
#include <QPixmap>

namespace soramina {

// A picture or buffer the system could not give memory for is told as every failed allocation
// is: std::bad_alloc, caught where the program can still end in order. Qt gives a null image
// (and draws nothing into it, or writes through a null line) where new would throw.
void CheckAllocated(const QImage& image);
void CheckAllocated(const QPixmap& picture);

// For the rest of the program: a failed allocation that cannot reach main's handler (it was
// thrown inside Qt, through a function that lets no exception out) still ends the program with
// the one line and status 1, the runtime directory of the run removed, instead of an abort with
// English. Any other exception that ends the program does so as before. Nothing is being
// replaced then: a file is made in memory before it replaces the old one.
void EndOnLostShortage();

// Whether the address space the system allows the viewer (ulimit -v, ulimit -d) is below what
// it needs to start its libraries on a display. Below that, Qt's accessibility and display
// threads could not start and Qt waited for them for ever, and fontconfig crashed: checked
// before either runs.
bool TooLittleAddressSpace();
// Measured on an X display with a screen reader's bridge: Qt's threads failed to start up to
// about 130000 KiB, and the bridge's D-Bus connection crashed at about 240000; the rest is room
// for a user without fontconfig's cache, who needs more.
inline constexpr long long kLeastAddressSpaceKiB = 300000;

// Writes the one line about too little memory to standard error without asking for memory;
// returns exit status 1.
int TellOutOfMemory();

} // namespace soramina
