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

// A message of one or more lines (CR LF) as one line: the lines joined by a blank, each with its
// control characters escaped and shortened in the middle as ShownPath does (an echoed argument
// may be anything).
QString OneLine(const QString& message);

// Writes the message as one line to the context's error stream; returns exit status 1.
int CliFail(CliContext& context, const QString& message);

} // namespace soramina
