#pragma once

#include "data/market_data.h"
#include "platform/file_identity.h"

#include <QString>

namespace soramina {

// The two host files of the loaded index at one moment: an update of the host is told by them.
struct HostFilesIdentity
{
    FileIdentity dates;
    FileIdentity prices;

    bool operator==(const HostFilesIdentity&) const = default;
};

HostFilesIdentity IdentifyHostFiles(const QString& currentDataDir, const MarketData& shown);

enum class SnapshotStatus {
    Accepted, // new bars, whole, to be shown
    Unchanged, // the same bars as those shown
    Unreadable, // a file missing, not a regular file, cut or damaged
    Changing, // a file changed while it was read
    TooFewBars, // fewer bars than the charts show
    Older, // a last bar older than the one shown
};

// One reading of both host files, taken as a whole update or refused with the reason.
struct MarketSnapshot
{
    SnapshotStatus status = SnapshotStatus::Unreadable;
    QString message; // why it was refused, naming the file (lines separated by CR LF)
    MarketData market; // the loaded bars (Accepted and Unchanged only)
    HostFilesIdentity identity; // both files as they were during the read
};

// Both host files of shown's index and period read again with the loading rules and bounds of
// the start-up, with each file's identity taken before and after the read: a file that
// changed meanwhile (a host still writing, a file renamed over the name) refuses the reading.
// Accepted only when the bars load whole, reach the charts' bar count and end no earlier than
// shown's saved last bar; bars equal to the shown ones are Unchanged. With `settled`, the
// files as they were seen to have settled, a file that differs from it before the read
// refuses the reading too.
MarketSnapshot ReadMarketSnapshot(const QString& currentDataDir, const MarketData& shown,
    const HostFilesIdentity* settled = nullptr);

// The date of the last bar as the update notice gives it: "2026年1月2日".
QString LastBarDateText(const MarketData& market);

} // namespace soramina
