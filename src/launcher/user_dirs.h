#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace soramina {

// Prepares the per-user directories that the viewer runs in when it is not started in a program
// directory of its own. The installed pictures, advice texts and demo files are copied in, each
// written whole (through a temporary file and a rename), so that a failed copy leaves nothing
// half-written that a later start would take for the user's own. A record of what was copied
// (copy_record.h) lets a later start bring an untouched copy up to the installed version, while
// a file the user changed is never replaced and one they deleted is copied again. A file counts
// as there under its name in any case, as the viewer finds it; a link in its place is the
// user's, and nothing is ever written through a link (own_folder.h), the folder's own included.
// The temporary files of a start cut short are removed by a later one once they are old.

struct PrepareResult
{
    bool ok = true;
    QString message; // Japanese, lines separated by CR LF; empty when ok
    // Copies that could not be brought up to the installed version, one line each, for the
    // terminal: the viewer starts with the copies there are.
    QStringList notes;
};

// The user's home directory: $HOME when it is an absolute path, else the one the system's user
// database names.
QString HomeDirectory();

#ifdef Q_OS_UNIX
// The same as the system names it, in its own bytes (empty when there is none).
QByteArray HomeDirectoryBytes();
#endif

// The base of per-user data files: $XDG_DATA_HOME when it is an absolute path, else
// home/.local/share.
QString UserDataHome(const QString& xdgDataHome, const QString& home);

// The program directory: made when missing, the pictures and advice texts of sourceDir brought
// into it as above, and, with no `driver` yet, one naming the program directory itself
// (as a relative path, which the viewer takes from its program directory), which holds no
// COMTYPE.TBL: the viewer then opens its locate screen, and the user's choice there rewrites
// `driver` for good.
PrepareResult PrepareProgramDir(const QString& sourceDir, const QString& programDir);

// A copy of the demo installation in demoSourceDir (its program files and its host data
// directory hostdata/, found in any case), with a `driver` that names the copy's own host data
// directory, relative to the copy. A copy that is a link is the user's and is left as it is.
PrepareResult PrepareDemoDir(const QString& demoSourceDir, const QString& demoDir);

} // namespace soramina
