#pragma once

#include "cli/cli_context.h"

#include <QString>

#include <cstdint>

namespace soramina {

// Numbers as the command-line tool prints them: the shortest text that reads back as the
// same float or double.
QString ShortestText(float value);
QString ShortestText(double value);
QString ShortestText(std::int32_t value);
// YYYY-MM-DD of a YYYYMMDD date.
QString IsoDate(std::int32_t dateLong);

// What the user typed, as a message echoes it: escaped (platform/escaped_text.h) and in
// brackets, so that an empty value, a blank at either end or a line break is seen.
QString Echoed(const QString& argument);
// Several arguments so, separated by blanks.
QString Echoed(const QStringList& arguments);

// A message of one or more lines (CR LF) as one line: the lines joined by a blank, each shortened
// in the middle as ShownPath does. What a message echoes is escaped where it is put in (paths
// by ShownPath, arguments by Echoed); a control character left is escaped here too.
QString OneLine(const QString& message);

// Writes the message as one line to the context's error stream; returns exit status 1.
int CliFail(CliContext& context, const QString& message);
// Writes the message as one line to the context's error stream, for a fault the command
// overcomes (its exit status stays as it is).
void CliWarn(CliContext& context, const QString& message);

// Writes a command's result to standard output, checked to the last byte and the close. When
// that fails, or standard output was closed from the start (closedOutput: its error number,
// else 0), one line goes to err and the exit status is 1; else it is `status`.
int FinishOutput(int status, const QByteArray& result, int closedOutput, QTextStream& err);

} // namespace soramina
