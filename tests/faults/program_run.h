#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace soramina {

// Where a program's standard output goes.
enum class Output {
    Pipe, // a pipe the test reads
    NonBlockingPipe, // the same, non-blocking on the program's side and one page large
    DeviceFull, // /dev/full
    Closed, // no standard output at all
    ReaderGone, // a pipe whose reader has gone (EPIPE)
    File, // the file ProgramSetup::outputFile
};

// A run of a built program as a machine may run it, made without root.
struct ProgramSetup
{
    Output output = Output::Pipe;
    QString outputFile;
    long long fileSizeLimit = -1; // RLIMIT_FSIZE, as `ulimit -f` sets it, SIGXFSZ at its default
    long long addressSpaceLimit = -1; // RLIMIT_AS in bytes, as `ulimit -v` sets it (in KiB)
    long long stackLimit = -1; // RLIMIT_STACK in bytes, as `ulimit -s` sets it (in KiB)
    bool obeyPermissions = true; // root's capabilities gone, so that modes refuse as for others
    QString tmpDir; // TMPDIR; XDG_RUNTIME_DIR, DISPLAY and the session bus are always unset
    QStringList environment; // further NAME=value entries
    QList<QByteArray> rawArguments; // after the arguments, as bytes that need not be UTF-8
    QString workingDirectory; // the test's own when empty
    QByteArray workingDirectoryBytes; // in place of workingDirectory: a name that may not be UTF-8
    // The working directory is removed once the program is in it, as a shell's folder is removed
    // by another one (it must be empty).
    bool removeWorkingDirectory = false;
    // When a file appears in this folder, this signal is sent to the program (0: none).
    QString watchedFolder;
    int signalOnCreate = 0;
    // A command run beside the program, in its environment, with "%PID%" for the program's
    // process id (one that waits for the program's window); when it ends, this signal is sent to
    // the program (0: none). It is ended when the program ends first.
    QStringList watcher;
    int signalWhenWatcherEnds = 0;
};

struct ProgramOutcome
{
    bool ended = false; // ended on its own, within the time
    int status = -1; // the exit status
    int signal = 0; // the signal that ended it
    QByteArray out;
    QByteArray err;
};

// Runs the program (a path in the build folder) with the arguments; killed after a minute,
// which then reads as not ended.
ProgramOutcome RunProgram(
    const QString& program, const QStringList& arguments, const ProgramSetup& setup = {});

} // namespace soramina
