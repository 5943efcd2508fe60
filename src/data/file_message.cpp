#include "data/file_message.h"

namespace soramina {

QString FileMessage(const QString& text, const QString& path)
{
    return text + QStringLiteral("\r\n\r\n") + path;
}

} // namespace soramina
