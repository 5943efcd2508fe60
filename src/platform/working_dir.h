#pragma once

#include <QString>

namespace soramina {

// The working directory as the programs name it. Qt reads a folder's name as UTF-8, so the name
// of a folder made under another code page (an archive's Shift_JIS names unpacked as they are)
// comes back with replacement characters, and a path built from it names a file that is not
// there. Such a folder is then reached as "." (the system keeps its bytes) and shown with each
// byte that is not UTF-8 kept as ShownFileName keeps it, to be written as \xNN.
// A working directory that was removed (or whose name the system cannot give) has no path at
// all: nothing may be taken from it, least of all a relative name.
struct WorkingDir
{
    QString path; // absolute, in the system's form, or "." when no QString names it exactly;
                  // empty when the folder has no name any more
    QString shown; // for messages and printed paths
};

WorkingDir CurrentWorkingDir();

// A file name as the system holds it, for messages and printed paths: the UTF-8 characters as
// they are, each other byte as the lone surrogate U+DC00 + byte (never a character of a name
// Qt decodes), which EscapedText writes as \xNN.
QString ShownFileName(const QByteArray& bytes);

// name taken from dir, as QDir::absoluteFilePath does, except that below "." a relative name
// stays relative: its absolute form would pass through the working directory's name.
QString PathBelow(const QString& dir, const QString& name);

} // namespace soramina
