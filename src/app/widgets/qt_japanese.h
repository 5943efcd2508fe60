#pragma once

class QCoreApplication;

namespace soramina {

// Installs Qt's own Japanese translations (file dialog, message box buttons) in the
// application, whatever the user's locale: the program speaks Japanese only. Returns false when
// the translation file is missing; Qt's texts then stay English.
bool InstallQtJapanese(QCoreApplication& app);

} // namespace soramina
