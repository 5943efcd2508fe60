#include "app/startup/system_file_dialog.h"

#include <QRegularExpression>

#ifdef Q_OS_WIN
#include <QDir>
#include <QWidget>

#include <windows.h>

#include <commdlg.h>

#include <string>
#endif

namespace soramina {

QString SystemDialogFilter(const QStringList& nameFilters)
{
    static const QRegularExpression patterns(QStringLiteral("\\(([^()]*)\\)\\s*$"));
    QString filter;
    for (const QString& nameFilter : nameFilters) {
        const QRegularExpressionMatch match = patterns.match(nameFilter);
        const QString shown = match.hasMatch() ? match.captured(1) : nameFilter;
        filter += nameFilter + QChar(0)
            + shown.simplified().toLower().replace(QLatin1Char(' '), QLatin1Char(';')) + QChar(0);
    }
    return filter + QChar(0);
}

#ifdef Q_OS_WIN
QString ChooseWithSystemDialog(
    QWidget* owner, const QStringList& nameFilters, const QString& startDir)
{
    const std::wstring filter = SystemDialogFilter(nameFilters).toStdWString();
    const std::wstring initialDir = QDir::toNativeSeparators(startDir).toStdWString();
    // Room for a path in the long form, which may reach 32767 characters.
    std::wstring file(32768, L'\0');
    OPENFILENAMEW dialog {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner ? reinterpret_cast<HWND>(owner->window()->winId()) : nullptr;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrInitialDir = initialDir.c_str();
    // The working directory is the program directory, where the advice texts are read: the
    // dialog must not move it to the folder the user browsed to.
    dialog.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY
        | OFN_NOCHANGEDIR | OFN_DONTADDTORECENT | OFN_ENABLESIZING;
    if (!::GetOpenFileNameW(&dialog))
        return {};
    return QString::fromWCharArray(file.c_str());
}
#endif

} // namespace soramina
