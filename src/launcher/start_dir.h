#pragma once

#include <QString>

namespace soramina {

// Where the installed files and the user's own folders are.
struct StartPlaces
{
    // The installed files: program/ (pictures and advice texts) and demo/ (the demo
    // installation). Empty when it cannot be found.
    QString installedDir;
    // The base of the user's folders (~/.local/share, %LOCALAPPDATA%). Empty when unknown.
    QString userBase;
};

struct StartDir
{
    bool ok = true;
    QString dir; // where the viewer runs (ok only)
    QString message; // Japanese, lines separated by CR LF (not ok only)
};

// The places of this installation: the installed files beside or below the running program,
// the user's folders from the system.
StartPlaces InstalledStartPlaces();

// Where the viewer runs, however it was started: the working directory when it holds `driver`
// (a demo installation or a folder set up by hand); otherwise the user's program directory
// (userBase/soramina), prepared from the installed files. With `demo`, always the user's copy of
// the demo installation (userBase/soramina-demo).
StartDir ChooseStartDir(const QString& workingDir, bool demo, const StartPlaces& places);

} // namespace soramina
