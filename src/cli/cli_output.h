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

// A message of one or more lines (CR LF) as one line: the lines joined by a blank, each with its
// control characters escaped and shortened in the middle as ShownPath does (an echoed argument
// may be anything).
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
