#pragma once

#include <QIODevice>
#include <QString>

#include <functional>
#include <optional>

namespace soramina {

// Makes a file's content in memory and then replaces the file whole (ReplaceFileAtomically),
// so that a failed write leaves the old file or none, never a cut one, and no library reports
// the failure on its own. `make` writes the content into the device it is given and says
// whether it could. Nothing when the file was written, else the message for the user:
// "<path> に書き込めません。" and on the next line cannotMake when the content could not be
// made, or the system's reason.
std::optional<QString> WriteWholeFile(
    const QString& path, const std::function<bool(QIODevice&)>& make, const QString& cannotMake);

} // namespace soramina
