#pragma once

#include <QString>

namespace soramina {

// Prepares the per-user directories that the menu's launcher starts the viewer in. Files the
// user already has are never replaced: only missing ones are copied, each written whole
// (through a temporary file and a rename), so that a failed copy leaves nothing half-written
// that a later start would take for the user's own. A file counts as there under its name in
// any case, as the viewer finds it, and nothing is written through a folder that is a link.

struct PrepareResult
{
    bool ok = true;
    QString message; // Japanese, lines separated by CR LF; empty when ok
};

// The user's home directory: $HOME, else the one the system's user database names.
QString HomeDirectory();

// The base of per-user data files: $XDG_DATA_HOME when it is an absolute path, else
// home/.local/share.
QString UserDataHome(const QString& xdgDataHome, const QString& home);

// The program directory: made when missing, the pictures and advice texts of sourceDir copied
// into it where missing, and, with no `driver` yet, one naming the program directory itself
// (as a relative path, which the viewer takes from its program directory), which holds no
// COMTYPE.TBL: the viewer then opens its locate screen, and the user's choice there rewrites
// `driver` for good.
PrepareResult PrepareProgramDir(const QString& sourceDir, const QString& programDir);

// A copy of the demo installation in demoSourceDir (its program files and its host data
// directory hostdata/, found in any case), with a `driver` that names the copy's own host data
// directory, relative to the copy. A copy that is a link is the user's and is left as it is.
PrepareResult PrepareDemoDir(const QString& demoSourceDir, const QString& demoDir);

// Message of a viewer that cannot be started.
QString ViewerStartFailedMessage(const QString& viewer, const QString& reason);

} // namespace soramina
