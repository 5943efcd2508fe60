#pragma once

#include "platform/file_read.h"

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

// A path as messages show it: escaped as EscapedText (platform/escaped_text.h) does, so that
// nothing reaches a terminal or splits the message, and the middle of a path longer than
// kShownPathLength characters replaced by "…".
QString ShownPath(const QString& path);
// A text shown (escaped already) shortened so: its middle replaced by "…" past kShownPathLength.
QString ShortenedInTheMiddle(const QString& shown);
inline constexpr qsizetype kShownPathLength = 300;

} // namespace soramina
