/*
 * Builds the messages about data files: the text, a blank line made of CR LF twice, then the path
 * escaped and cut in the middle. FailedReadMessage picks the missing or unreadable form by the
 * read status, and only the unreadable form carries the reason.
 */
#include "data/file_message.h"

#include "platform/escaped_text.h"

namespace soramina {
namespace {

// A cut position in the middle of a surrogate pair moved by `step` (-1 or 1) onto its edge.
qsizetype WholeCharacters(const QString& text, qsizetype position, int step)
{
    // A low surrogate at the cut means its pair starts one before: step -1 ends the head before
    // the pair and step 1 starts the tail after it, so the result can be one character shorter.
    return position > 0 && position < text.size() && text[position].isLowSurrogate()
        ? position + step
        : position;
}

} // namespace

QString FileMessage(const QString& text, const QString& path)
{
    return text + QStringLiteral("\r\n\r\n") + ShownPath(path);
}

QString UnreadableFileMessage(const QString& text, const QString& reason, const QString& path)
{
    return FileMessage(text + QStringLiteral("\r\n") + reason, path);
}

QString FailedReadMessage(
    const FileRead& file, const QString& notFound, const QString& unreadable, const QString& path)
{
    return file.status == FileReadStatus::Unreadable
        ? UnreadableFileMessage(unreadable, file.reason, path)
        : FileMessage(notFound, path);
}

QString ShownPath(const QString& path)
{
    return ShortenedInTheMiddle(EscapedText(path));
}

QString ShortenedInTheMiddle(const QString& shown)
{
    if (shown.size() <= kShownPathLength)
        return shown;
    const qsizetype head = WholeCharacters(shown, kShownPathLength / 2, -1);
    // Example with a limit of 300: the head keeps 150 characters and the tail 149, so with the
    // ellipsis the result is 300 long.
    const qsizetype tailStart = WholeCharacters(
        shown, shown.size() - (kShownPathLength - kShownPathLength / 2 - 1), 1);
    return shown.left(head) + QChar(0x2026) + shown.mid(tailStart);
}

} // namespace soramina
