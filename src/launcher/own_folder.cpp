#include "launcher/own_folder.h"

#include "launcher/copy_record.h"

namespace soramina {

bool IsLeftoverName(const QString& name)
{
    const QString prefix = QStringLiteral(".soramina-");
    // The record's name has the same form, and is no temporary file.
    if (name.size() != prefix.size() + 6 || !name.startsWith(prefix) || name == kCopyRecordName)
        return false;
    for (const QChar c : name.mid(prefix.size()))
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return false;
    return true;
}

} // namespace soramina
