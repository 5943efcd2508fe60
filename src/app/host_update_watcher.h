#pragma once

#include "data/market_snapshot.h"

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

namespace soramina {

// How long the host files must stay unchanged before they are read, and how often they are
// looked at where change notification does not reach (network drives, some mounts, wine). A
// weekly update changes both files: when only one of them differs from the files of the bars
// shown, the host may be pausing between the two, and the files must stay unchanged for the
// longer grace time.
struct WatchTiming
{
    int quietMs = 2000;
    int checkMs = 3000;
    int graceMs = 60000;
};

// Watches the host's date and price files of the shown index for the host's weekly update and
// offers each whole update once: a change (notified for the files or their folders, or seen by
// the regular check of size, time and identity) waits until both files have been quiet for
// the quiet time, then both are read with the loading rules; a reading during which a file
// changed waits again, and a refused one is tried again at the next change. The receiver of
// `updated` puts the new bars in place of `shown`.
class HostUpdateWatcher : public QObject
{
    Q_OBJECT
public:
    HostUpdateWatcher(QString currentDataDir, const MarketData& shown, WatchTiming timing = {});

    // Starts watching from `loaded`, the files as they were taken just before the bars shown
    // were loaded: a change during or after that load is read as any other.
    void start(const HostFilesIdentity& loaded);
    // Looks at both files now (a notification, the regular check).
    void check();
    // Reads both files now, for a reload the user asked for: offers an accepted update as
    // `updated` does and returns the reading. Files written within the quiet time, or one file
    // alone written within the grace time, are not read (a host may be between its two files):
    // the reading is Changing and the watch reads them once they are quiet.
    MarketSnapshot reloadNow();

signals:
    void updated(const soramina::MarketData& market);

private:
    void quietElapsed();
    // Takes `now` as the files' latest state; a change starts the quiet time again.
    void noteChange(const HostFilesIdentity& now);
    // Whether only one of the files differs from those of the bars shown.
    bool oneFileChanged(const HostFilesIdentity& now) const;
    // The files and folders to be told about; a file renamed or deleted drops out of the
    // notification and is added again once it is back, one the user cannot read once it is
    // readable.
    void watchPaths();
    // The path of a file written within `withinMs`, or nothing.
    QString recentlyModified(const HostFilesIdentity& identity, int withinMs) const;
    void take(const MarketSnapshot& snapshot);

    QString currentDataDir_;
    const MarketData& shown_;
    WatchTiming timing_;
    QFileSystemWatcher notifier_;
    QTimer checkTimer_;
    QTimer quietTimer_;
    QTimer graceTimer_;
    QElapsedTimer sinceChange_; // since the latest change seen
    HostFilesIdentity lastSeen_; // at the latest look
    HostFilesIdentity lastRead_; // of the latest reading, accepted or refused
    HostFilesIdentity shownFiles_; // of the bars shown
};

} // namespace soramina
