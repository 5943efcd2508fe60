#pragma once

#include "platform/files.h"

#include <QString>

namespace soramina {

// A message about a data file: the text, a blank line, then the file's path as ShownPath gives it.
QString FileMessage(const QString& text, const QString& path);

// The message about a file that exists but cannot be read: the text, the reason on its own
// line, a blank line, then the path.
QString UnreadableFileMessage(const QString& text, const QString& reason, const QString& path);

// The message of a read that failed: notFound for a missing file, unreadable with the reason
// for one that cannot be read.
QString FailedReadMessage(
    const FileRead& file, const QString& notFound, const QString& unreadable, const QString& path);

// A text from outside as it is echoed: every character that can steer a terminal, break the
// line or hide or reorder the text around it written as \xHH or \uHHHH: the C0 and C1 control
// characters (ESC among them), the formatting characters (bidirectional marks, embeddings,
// overrides and isolates, zero-width characters, the byte order mark, the soft hyphen) and
// the line and paragraph separators.
QString EscapedText(const QString& text);

// A path as messages show it: escaped as EscapedText does, so that nothing reaches a terminal
// or splits the message, and the middle of a path longer than kShownPathLength characters
// replaced by "…".
QString ShownPath(const QString& path);
inline constexpr qsizetype kShownPathLength = 300;

} // namespace soramina
