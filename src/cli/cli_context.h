#pragma once

#include "data/install_paths.h"
#include "data/market_data.h"
#include "data/market_snapshot.h"

#include <QString>
#include <QTextStream>

#include <functional>
#include <optional>

namespace soramina {

// The global options of soramina-cli.
struct CliOptions
{
    QString installDir; // the program directory; empty: the current directory
    QString dataDir; // the host data directory instead of the one `driver` names
    std::optional<float> indexCode; // instead of the code chosen by the host type
};

// What every command works on: the installation as the viewer finds it and the loaded bars.
struct CliContext
{
    InstallPaths paths;
    MarketData market;
    // The host files as they were just before `market` was loaded: a watch reads any change since.
    HostFilesIdentity loadedFiles;
    QTextStream* out = nullptr; // the command's result
    QTextStream* err = nullptr; // one line when the command fails
    // Writes what `out` holds to standard output now, for a command that goes on running
    // (watch); 0 or the error number. Unset where `out` is all the output (tests).
    std::function<int()> flushOutput;
    // The working directory the tool was started in (files it writes); empty when it was
    // removed.
    QString callerDir;
    QString programDirShown; // paths.programDir as messages and `info` name it

    // A file the viewer opens by bare name from its working directory (advice texts,
    // pictures): looked up in the program directory without regard to case.
    QString programFile(const QString& name) const;
};

// A path the user gave, as the tool takes it: relative to the folder the tool was started in.
// The message when that folder has no name any more (it was removed while the shell stayed in
// it): a relative path then names nothing, and is never taken from another folder.
std::optional<QString> CallerFolderFault(
    const CliContext& context, const QString& option, const QString& path);

// Finds the installation and loads the bars as the viewer's start-up does; the message of
// the first failure, or nothing when everything was loaded. The bar count is not checked.
std::optional<QString> LoadCliContext(const CliOptions& options, CliContext& context);

} // namespace soramina
