/*
 * Drives the host-file watch with a file notifier and three timers. Notifications and the
 * repeating check both call check, which re-adds the watch paths and hands the files' identity to
 * noteChange; any difference restarts the quiet timer. When the quiet time ends, quietElapsed
 * skips states already read and defers a one-file change through the grace timer. Otherwise it
 * passes a reading to take, which records lastSeen_, lastRead_ and shownFiles_ and emits updated
 * for an accepted market. reloadNow applies the same rules at once.
 */
#include "app/host_update_watcher.h"

#include "data/file_message.h"
#include "platform/file_lookup.h"

#include <QDateTime>
#include <QFileInfo>

#include <cstdlib>
#include <utility>

namespace soramina {
namespace {

// The folder of a file path, as the notification takes it.
QString FolderOf(const QString& path)
{
    return QFileInfo(path).absolutePath();
}

} // namespace

HostUpdateWatcher::HostUpdateWatcher(
    QString currentDataDir, const MarketData& shown, WatchTiming timing)
    : currentDataDir_(std::move(currentDataDir))
    , shown_(shown)
    , timing_(timing)
{
    checkTimer_.setInterval(timing_.checkMs);
    quietTimer_.setSingleShot(true);
    quietTimer_.setInterval(timing_.quietMs);
    graceTimer_.setSingleShot(true);
    connect(&checkTimer_, &QTimer::timeout, this, &HostUpdateWatcher::check);
    connect(&quietTimer_, &QTimer::timeout, this, &HostUpdateWatcher::quietElapsed);
    // The grace timer ends in the same handler, so every quiet-time test runs again when it fires.
    connect(&graceTimer_, &QTimer::timeout, this, &HostUpdateWatcher::quietElapsed);
    connect(&notifier_, &QFileSystemWatcher::fileChanged, this, &HostUpdateWatcher::check);
    connect(&notifier_, &QFileSystemWatcher::directoryChanged, this, &HostUpdateWatcher::check);
}

void HostUpdateWatcher::start(const HostFilesIdentity& loaded)
{
    // All three identities start equal, so the loaded state is neither a change nor due for
    // reading.
    lastSeen_ = loaded;
    lastRead_ = loaded;
    shownFiles_ = loaded;
    sinceChange_.start();
    watchPaths();
    checkTimer_.start();
    check();
}

void HostUpdateWatcher::watchPaths()
{
    const QString dates = ResolveCaseInsensitive(DateFilePath(currentDataDir_, shown_.dataPeriod));
    const QString prices = ResolveCaseInsensitive(
        PriceFilePath(currentDataDir_, shown_.dataPeriod, shown_.indexCode));
    const QStringList watched = notifier_.files() + notifier_.directories();
    for (const QString& path : {dates, prices, FolderOf(dates), FolderOf(prices)}) {
        // The system refuses to notify of what the user cannot read (and Qt says so on standard
        // error): such a path is left to the regular check until it is readable.
        if (!watched.contains(path) && QFileInfo(path).isReadable())
            notifier_.addPath(path);
    }
}

void HostUpdateWatcher::check()
{
    watchPaths();
    noteChange(IdentifyHostFiles(currentDataDir_, shown_));
}

void HostUpdateWatcher::noteChange(const HostFilesIdentity& now)
{
    if (now == lastSeen_)
        return;
    lastSeen_ = now;
    sinceChange_.start();
    // A new change cancels any pending grace wait, and the full quiet time runs again from this
    // change.
    graceTimer_.stop();
    quietTimer_.start();
}

bool HostUpdateWatcher::oneFileChanged(const HostFilesIdentity& now) const
{
    // Exclusive or: true when exactly one file differs, for example new dates with the old prices;
    // both changed or neither gives false.
    return (now.dates != shownFiles_.dates) != (now.prices != shownFiles_.prices);
}

void HostUpdateWatcher::quietElapsed()
{
    const HostFilesIdentity now = IdentifyHostFiles(currentDataDir_, shown_);
    // A change since the last look restarts the wait instead of reading a file that may still be
    // written.
    if (now != lastSeen_) {
        noteChange(now);
        return;
    }
    // Read once per state of the files: a refused one waits for the next change.
    if (now == lastRead_)
        return;
    if (oneFileChanged(now) && sinceChange_.elapsed() < timing_.graceMs) {
        // Waits only for the remainder: with a 60000 ms grace and 45000 ms since the change, the
        // timer is set to 15000 ms.
        graceTimer_.start(int(timing_.graceMs - sinceChange_.elapsed()));
        return;
    }
    take(ReadMarketSnapshot(currentDataDir_, shown_, &now));
}

MarketSnapshot HostUpdateWatcher::reloadNow()
{
    const HostFilesIdentity now = IdentifyHostFiles(currentDataDir_, shown_);
    const bool oneFile = oneFileChanged(now);
    // A lone changed file must be older than the grace time; otherwise both must be older than the
    // quiet time.
    const QString recent = recentlyModified(now, oneFile ? timing_.graceMs : timing_.quietMs);
    if (!recent.isEmpty()) {
        noteChange(now);
        // noteChange returns early on a state it has already seen, so the quiet timer is started
        // here in any case.
        quietTimer_.start();
        MarketSnapshot waiting;
        waiting.status = SnapshotStatus::Changing;
        waiting.message = FileMessage(oneFile
                ? QStringLiteral("日付ファイルと株価ファイルの一方だけが書き換えられています。"
                                 "ホストの更新が終わるのを待って自動で更新されます。")
                : QStringLiteral(
                    "ファイルはいま書き込まれています。書き込みが終われば自動で更新されます。"),
            recent);
        waiting.identity = now;
        return waiting;
    }
    MarketSnapshot snapshot = ReadMarketSnapshot(currentDataDir_, shown_);
    take(snapshot);
    return snapshot;
}

void HostUpdateWatcher::take(const MarketSnapshot& snapshot)
{
    // A reading that saw the files move does not count as read; the wait restarts so they are read
    // again once quiet.
    if (snapshot.status == SnapshotStatus::Changing) {
        noteChange(snapshot.identity);
        quietTimer_.start();
        return;
    }
    lastSeen_ = snapshot.identity;
    lastRead_ = snapshot.identity;
    // A refused reading updates lastRead_ only, so it is not retried until the files change, and
    // the shown files stay those of the bars on screen.
    if (snapshot.status == SnapshotStatus::Accepted || snapshot.status == SnapshotStatus::Unchanged)
        shownFiles_ = snapshot.identity;
    if (snapshot.status == SnapshotStatus::Accepted)
        emit updated(snapshot.market);
}

QString HostUpdateWatcher::recentlyModified(const HostFilesIdentity& identity, int withinMs) const
{
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    const std::pair<const FileIdentity&, QString> files[] = {
        {identity.dates, DateFilePath(currentDataDir_, shown_.dataPeriod)},
        {identity.prices, PriceFilePath(currentDataDir_, shown_.dataPeriod, shown_.indexCode)},
    };
    for (const auto& [file, path] : files) {
        // A file time a little ahead of the clock (a file server's) counts as recent too.
        if (file.kind == FileIdentity::Kind::Regular
            && std::llabs(now - file.modifiedMs()) < withinMs)
            return path;
    }
    return {};
}

} // namespace soramina
