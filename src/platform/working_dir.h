#pragma once

#include <QString>

namespace soramina {

// The working directory as the programs name it. Qt reads a folder's name as UTF-8, so the name
// of a folder made under another code page (an archive's Shift_JIS names unpacked as they are)
// comes back with replacement characters, and a path built from it names a file that is not
// there. Such a folder is then reached as "." (the system keeps its bytes) and shown with each
// byte that is not UTF-8 written as \xNN.
struct WorkingDir
{
    QString path; // absolute, in the system's form, or "." when no QString names it exactly
    QString shown; // for messages and printed paths
};

WorkingDir CurrentWorkingDir();

// A file name as the system holds it, shown with each byte that is not part of a UTF-8
// character written as \xNN.
QString ShownFileName(const QByteArray& bytes);

// name taken from dir, as QDir::absoluteFilePath does, except that below "." a relative name
// stays relative: its absolute form would pass through the working directory's name.
QString PathBelow(const QString& dir, const QString& name);

} // namespace soramina
