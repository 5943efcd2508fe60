#pragma once

#include "platform/file_read.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

namespace soramina {

// The rule every file the programs read or write keeps, in one place:
//
// - A file read is a regular file, read whole up to a bound that every reader sets far above
//   what it can hold; a file past the bound is refused, never cut (ReadWholeFile). What is not
//   a regular file, cannot be opened, is too large or is damaged is refused as a whole and told
//   in one Japanese sentence; nothing of it is used.
// - What the libraries below say while they decode a file (Qt's image handlers, libpng,
//   libjpeg) never reaches the user: it is caught (LibraryMessageTrap) and turns the file into
//   a damaged one.
// - A file written replaces the old one whole or not at all (ReplaceFileAtomically): no
//   temporary file is left beside it on a failure, nor when a signal ends the program during the
//   write (CriticalWriteSection): every signal whose default action ends the program (SIGTERM,
//   SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGXCPU, SIGVTALRM, SIGPROF,
//   SIGIO, SIGPWR, SIGSTKFLT and the real-time signals), but those that tell of a fault of the
//   program itself.
// - Paths and texts from files are echoed only escaped (EscapedText in platform/escaped_text.h).

// The whole regular file when it holds at most maxBytes; a longer one is Unreadable with the
// reason that it is too large. One byte past the bound is read to tell the two apart.
FileRead ReadWholeFile(const QString& path, qsizetype maxBytes);

// While it lives, what Qt and the libraries it calls say goes nowhere: Qt's messages, and what
// a library writes straight to standard error (libpng does). It is counted, so that a decoder
// that complained marks its file as damaged. Everything before it is back when it ends. Used
// around decoding outside data, on one thread at a time.
class LibraryMessageTrap
{
public:
    LibraryMessageTrap();
    ~LibraryMessageTrap();
    LibraryMessageTrap(const LibraryMessageTrap&) = delete;
    LibraryMessageTrap& operator=(const LibraryMessageTrap&) = delete;

    // Whether anything was said since the trap was set.
    bool caughtAny() const;

private:
    QtMessageHandler previous_;
    int before_;
    int savedError_ = -1; // standard error while the trap holds it
    int caught_ = -1; // where standard error goes meanwhile
};

// While it lives, the ending signals named above wait: a file being replaced removes its temporary
// file or completes the rename first, and the signal then ends the program as it would have.
// Sections may nest and may be on any thread; the signal waits for the last one to end.
class CriticalWriteSection
{
public:
    CriticalWriteSection();
    ~CriticalWriteSection();
    CriticalWriteSection(const CriticalWriteSection&) = delete;
    CriticalWriteSection& operator=(const CriticalWriteSection&) = delete;
};

// While it lives, the ending signals are blocked on this thread (a step that must not be cut
// before its cleanup is in place).
class EndingSignalsHeld
{
public:
    EndingSignalsHeld();
    ~EndingSignalsHeld();
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

private:
#ifdef Q_OS_UNIX
    sigset_t before_;
#endif
};

// An empty folder of this run that an ending signal removes before ending the
// program (the runtime directory made for the run); the program removes it itself otherwise.
void RemoveOnEndingSignal(const QByteArray& emptyFolder);
// Removes that folder now, for a program that must end at once; safe in a signal or message
// handler.
void RemoveFolderOfRun();

} // namespace soramina
