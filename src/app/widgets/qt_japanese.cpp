/*
 * Sets a Japanese default locale and installs a Qt translator owned by the application; if it
 * fails to load, the translator is deleted and false is returned.
 */
#include "app/widgets/qt_japanese.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace soramina {

bool InstallQtJapanese(QCoreApplication& app)
{
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral(":/translations/qtbase_ja.qm"))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace soramina
