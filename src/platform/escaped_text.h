#pragma once

#include <QByteArray>
#include <QString>

namespace soramina {

// A text from outside as it is echoed: every character that can steer a terminal, break the
// line or hide or reorder the text around it written as \xHH or \uHHHH: the C0 and C1 control
// characters (ESC, CR and LF among them), the formatting characters (bidirectional marks,
// embeddings, overrides and isolates, zero-width characters, the byte order mark, the soft
// hyphen), the line and paragraph separators, and the characters that show as nothing (the
// Hangul fillers, the combining grapheme joiner, the variation selectors, the blank Braille
// pattern). A lone surrogate U+DC80 to U+DCFF stands for a byte of a name that is not UTF-8
// (ShownFileName in platform/working_dir.h) and is written as that byte, \xHH. On POSIX systems
// a backslash is written \\, so that a name holding the four characters \x1B and one holding
// ESC read differently (on Windows it separates folders and is no character of a name).
QString EscapedText(const QString& text);

// The same, without touching a backslash: for a text whose outside parts were escaped once
// already, passed through again to be safe.
QString EscapedControls(const QString& text);

// Bytes from outside (a name or an argument that may not be UTF-8): the UTF-8 characters as
// EscapedText writes them, every other byte as \xHH.
QString EscapedBytes(const QByteArray& bytes);

} // namespace soramina
