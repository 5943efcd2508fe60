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

// Whether the address space the system allows the program (ulimit -v, ulimit -d) is below
// `leastKiB`, what it needs for the libraries it is about to start. Below that, Qt's
// accessibility and display threads could not start and Qt waited for them for ever, Qt's
// screen-reader bridge crashed, and fontconfig crashed: checked before they run.
bool TooLittleAddressSpace(long long leastKiB);
// Measured on an X display with a screen reader's bridge: Qt's threads failed to start up to
// about 130000 KiB, the bridge's D-Bus connection crashed at about 240000 and could not start
// its thread (Qt waiting for it for ever) at 300000. The tool without a display: fontconfig
// crashed at about 85000 as Qt started. The rest is room for a user without fontconfig's cache,
// who needs more.
inline constexpr long long kLeastViewerAddressSpaceKiB = 400000;
inline constexpr long long kLeastToolAddressSpaceKiB = 100000;

// Writes the one line about too little memory to standard error without asking for memory;
// returns exit status 1.
int TellOutOfMemory();

} // namespace soramina
