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

// Whether the address space the system allows the program (ulimit -v, ulimit -d) is below what
// it needs to start its libraries and the threads they draw with. Below that, Qt waits for ever
// on a thread it could not start, and fontconfig crashes: checked before either runs.
bool TooLittleAddressSpace();
// The least address space either program starts with: the viewer's libraries on an X display
// start their threads from about 150000 KiB on, the tool's from about 100000; the rest is room
// for a user without fontconfig's cache, who needs more.
inline constexpr long long kLeastAddressSpaceKiB = 200000;

// Writes the one line about too little memory to standard error without asking for memory;
// returns exit status 1.
int TellOutOfMemory();

} // namespace soramina
