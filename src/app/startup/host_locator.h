#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace soramina {

// The directory of a chosen host type file, with its trailing separator; nothing when the
// chosen file is not COMTYPE.TBL (in any case).
std::optional<QString> LocatedDirectory(const QString& chosenPath);

struct HostLocation
{
    bool ok = false;
    QString dataDir; // with its trailing separator
    std::int16_t hostType = 0;
    QString message; // why the choice was refused
    QString refusedDir; // the data folder refused because its files do not load
};

// Checks the user's choice of the host type file, reads the host type from it, loads the date
// and price files of the index it selects as a start does, and writes the directory into the
// program directory's `driver`, in that order, so that `driver` is only rewritten for a
// directory that serves.
HostLocation LocateHostData(const QString& programDir, const QString& chosenPath);

} // namespace soramina
