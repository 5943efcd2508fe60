#pragma once

#include <QString>
#include <QStringList>

namespace soramina {

// Where the installed files and the user's own folders are.
struct StartPlaces
{
    // The installed files: program/ (pictures and advice texts) and demo/ (the demo
    // installation). Empty when it cannot be found.
    QString installedDir;
    // The base of the user's folders (~/.local/share, %LOCALAPPDATA%). Empty when unknown.
    QString userBase;
    // Why the user's folders cannot be used, one line: a name of theirs that is not UTF-8 would
    // be read as another folder's. Empty when they can.
    QString userBaseRefused;
};

struct StartDir
{
    bool ok = true;
    QString dir; // where the viewer runs (ok only)
    QString message; // Japanese, lines separated by CR LF (not ok only)
    QStringList notes; // copies not brought up to date, one line each, for the terminal
};

// A program directory holds the `driver` file (a regular file, or a link to one) beside the
// program's own advice texts, each found in any case. A folder named `driver`, or a `driver`
// beside none of the program's files (the user's own, in their home folder), makes none.
bool IsProgramDir(const QString& dir);

// The places of this installation: the installed files beside or below the running program
// (in a build tree, the build's own in share/soramina beside it), the user's folders from the
// system.
StartPlaces InstalledStartPlaces();

// Where the viewer runs, however it was started: the working directory when it is a program
// directory (a demo installation or a folder set up by hand); otherwise the user's program
// directory (userBase/soramina), prepared from the installed files. With `demo`, always the user's
// copy of the demo installation (userBase/soramina-demo).
StartDir ChooseStartDir(const QString& workingDir, bool demo, const StartPlaces& places);

} // namespace soramina
