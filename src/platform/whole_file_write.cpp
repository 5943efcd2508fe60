/*
 * Builds a file's content in an in-memory QBuffer through the caller's callback, then hands the
 * bytes to ReplaceFileAtomically. Either failure becomes one message headed by the escaped path.
 */
#include "platform/whole_file_write.h"

#include "platform/escaped_text.h"
#include "platform/file_replace.h"

#include <QBuffer>

namespace soramina {

std::optional<QString> WriteWholeFile(
    const QString& path, const std::function<bool(QIODevice&)>& make, const QString& cannotMake)
{
    QBuffer content;
    content.open(QIODevice::WriteOnly);
    QString reason;
    if (!make(content))
        reason = cannotMake;
    else
        ReplaceFileAtomically(path, content.data(), &reason);
    // An empty reason means make succeeded and the replacement set no reason.
    if (reason.isEmpty())
        return std::nullopt;
    return QStringLiteral("%1 に書き込めません。\r\n").arg(EscapedText(path)) + reason;
}

} // namespace soramina
