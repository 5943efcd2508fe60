#pragma once

#include <QString>

namespace soramina {

// A message about a data file: the text, a blank line, then the file's path.
QString FileMessage(const QString& text, const QString& path);

} // namespace soramina
