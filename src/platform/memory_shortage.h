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

// Writes the one line about too little memory to standard error without asking for memory;
// returns exit status 1.
int TellOutOfMemory();

} // namespace soramina
