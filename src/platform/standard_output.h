#pragma once

#include <QByteArray>
#include <QString>

namespace soramina {

// A program's result on standard output, as both programs write it (standard_output.cpp): the
// bytes written whole, or, when that fails or standard output was closed from the start
// (closedOutput: its error number, else 0), one line on standard error. Returns 0 when written,
// else 1.
int FinishStandardOutput(const QByteArray& bytes, int closedOutput);
// That line, without its line end.
QString StandardOutputFailureText(int errorNumber);

// Each system has its own part of what follows (standard_output_posix.cpp,
// standard_output_windows.cpp).

// For a tool whose result is its standard output, before anything else opens a file: a closed
// standard output is held open on the null device, so that no file opened later takes its
// place, and a closed pipe makes writes fail with EPIPE instead of ending the program.
// Returns EBADF when standard output was closed, else 0.
int PrepareStandardOutput();
// Writes the bytes to standard output, then flushes and closes it; 0, or the error number.
// A non-blocking standard output is waited for until it takes the rest.
int WriteStandardOutput(const QByteArray& bytes);
// Writes the bytes to standard output and leaves it open, for a result written in parts;
// 0, or the error number.
int WriteStandardOutputPart(const QByteArray& bytes);

} // namespace soramina
