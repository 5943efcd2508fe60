#pragma once

#include <QString>

namespace soramina {

// A text from outside as it is echoed: every character that can steer a terminal, break the
// line or hide or reorder the text around it written as \xHH or \uHHHH: the C0 and C1 control
// characters (ESC among them), the formatting characters (bidirectional marks, embeddings,
// overrides and isolates, zero-width characters, the byte order mark, the soft hyphen) and
// the line and paragraph separators.
QString EscapedText(const QString& text);

} // namespace soramina
