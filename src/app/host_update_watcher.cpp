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
    connect(&checkTimer_, &QTimer::timeout, this, &HostUpdateWatcher::check);
    connect(&quietTimer_, &QTimer::timeout, this, &HostUpdateWatcher::quietElapsed);
    connect(&notifier_, &QFileSystemWatcher::fileChanged, this, &HostUpdateWatcher::check);
    connect(&notifier_, &QFileSystemWatcher::directoryChanged, this, &HostUpdateWatcher::check);
}

void HostUpdateWatcher::start(const HostFilesIdentity& loaded)
{
    lastSeen_ = loaded;
    lastRead_ = loaded;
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
    const HostFilesIdentity now = IdentifyHostFiles(currentDataDir_, shown_);
    if (now != lastSeen_) {
        lastSeen_ = now;
        quietTimer_.start();
    }
}

void HostUpdateWatcher::quietElapsed()
{
    const HostFilesIdentity now = IdentifyHostFiles(currentDataDir_, shown_);
    if (now != lastSeen_) {
        lastSeen_ = now;
        quietTimer_.start();
        return;
    }
    // Read once per state of the files: a refused one waits for the next change.
    if (now == lastRead_)
        return;
    take(ReadMarketSnapshot(currentDataDir_, shown_, &now));
}

MarketSnapshot HostUpdateWatcher::reloadNow()
{
    const HostFilesIdentity now = IdentifyHostFiles(currentDataDir_, shown_);
    const QString recent = recentlyModified(now);
    if (!recent.isEmpty()) {
        lastSeen_ = now;
        quietTimer_.start();
        MarketSnapshot waiting;
        waiting.status = SnapshotStatus::Changing;
        waiting.message = FileMessage(
            QStringLiteral(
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
    lastSeen_ = snapshot.identity;
    if (snapshot.status == SnapshotStatus::Changing) {
        quietTimer_.start();
        return;
    }
    lastRead_ = snapshot.identity;
    if (snapshot.status == SnapshotStatus::Accepted)
        emit updated(snapshot.market);
}

QString HostUpdateWatcher::recentlyModified(const HostFilesIdentity& identity) const
{
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    const std::pair<const FileIdentity&, QString> files[] = {
        {identity.dates, DateFilePath(currentDataDir_, shown_.dataPeriod)},
        {identity.prices, PriceFilePath(currentDataDir_, shown_.dataPeriod, shown_.indexCode)},
    };
    for (const auto& [file, path] : files) {
        // A file time a little ahead of the clock (a file server's) counts as recent too.
        if (file.kind == FileIdentity::Kind::Regular
            && std::llabs(now - file.modifiedMs()) < timing_.quietMs)
            return path;
    }
    return {};
}

} // namespace soramina
