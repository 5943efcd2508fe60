#pragma once

#include <QString>

namespace soramina {

// The viewer's messages about the data folder at start-up. Each names the folder or file it
// looked for and ends with what to do: choose the folder again on the locate screen, which
// follows the message. Reinstalling would not help, so none of them asks for it.

// `driver` is missing (a link that leads nowhere) or names no folder.
QString DriverMissingStartMessage(const QString& programDir);
QString DriverEmptyStartMessage(const QString& programDir);
// COMTYPE.TBL holds no type number.
QString HostTypeNoNumberStartMessage(const QString& dataDir);
// The data of the folder cannot be loaded (the reader's message, e.g. a missing date file).
QString DataFolderStartMessage(const QString& loadMessage, const QString& dataDir);

} // namespace soramina
