#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class QWidget;

namespace soramina {

// The filter text of the system's open-file dialog: for each name filter "説明(*.a *.b)" its
// description as given, then its patterns ("*.a;*.b", in lower case: the system matches names
// without regard to case), each followed by a NUL; one more NUL ends the list.
QString SystemDialogFilter(const QStringList& nameFilters);

#ifdef Q_OS_WIN
// Windows' own open-file dialog over the owner's window, in the user's language and with the
// user's places: the filters as given with the first selected, opening in the start folder.
// It changes neither the working directory nor the user's list of recent files. Returns the
// chosen file's full path, or an empty text when the user cancels.
QString ChooseWithSystemDialog(
    QWidget* owner, const QStringList& nameFilters, const QString& startDir);
#endif

} // namespace soramina
