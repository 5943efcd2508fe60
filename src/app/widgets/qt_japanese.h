#pragma once

class QCoreApplication;

namespace soramina {

// Makes Japanese the program's locale (dates, numbers, the names of file types) and installs
// Qt's own Japanese translations (file dialog, message box buttons), built into the program, in
// the application, whatever the user's locale: the program speaks Japanese only. Returns false
// when the translations cannot be installed; Qt's texts then stay English.
bool InstallQtJapanese(QCoreApplication& app);

} // namespace soramina
