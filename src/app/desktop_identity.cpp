/*
 * Gives the process its desktop identity: a fixed entry name, an icon built from bundled images in
 * seven sizes, and, on Unix, a UTF-8 character type when the locale's codeset is another.
 */
#include "app/desktop_identity.h"

#include "platform/app_user_model.h"

#include <QApplication>

#ifdef Q_OS_UNIX
#include <clocale>
#include <cstring>
#include <langinfo.h>
#endif

namespace soramina {

QString DesktopEntryName()
{
    return QStringLiteral("jp.soramina.Viewer");
}

QIcon ProgramIcon()
{
    QIcon icon;
    // Each size drawn for itself, the small ones for title bars and task lists.
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/icon_%1.png").arg(size), QSize(size, size));
    return icon;
}

void SetDesktopIdentity()
{
    SetProcessAppUserModelId();
    QGuiApplication::setDesktopFileName(DesktopEntryName());
    QApplication::setWindowIcon(ProgramIcon());
}

void UseUtf8CharacterType()
{
#ifdef Q_OS_UNIX
    // nl_langinfo reports the codeset of the locale already in effect; if C.UTF-8 is missing,
    // setlocale fails and leaves the locale as it was.
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0)
        std::setlocale(LC_CTYPE, "C.UTF-8");
#endif
}

} // namespace soramina
