// soramina-cli watch while a host rewrites the demo's date and price files in every way a host
// does: each line it prints is one whole state the writer made, never a mix of two.
#include "cli/cli_run.h"
#include "data/price_record.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <thread>

#include <linux/securebits.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace soramina {
namespace {

const QString kDemo = QStringLiteral(SORAMINA_BUILD_DIR "/demo");

// Shorter than the quiet time, as a host's pauses inside one update are.
constexpr auto kPause = std::chrono::milliseconds(300);

struct Snapshot
{
    QByteArray dates;
    QByteArray prices;
};

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The demo's state `weeks` weeks later: the 300-week window moved on, each new week a little
// above the one before, in the demo's own file formats (CR LF dates, 26-byte records).
Snapshot LaterSnapshot(const Snapshot& demo, int weeks)
{
    QList<QByteArray> dates = demo.dates.split('\n');
    while (!dates.isEmpty() && dates.last().trimmed().isEmpty())
        dates.removeLast();
    QDate last
        = QDate::fromString(QStringLiteral("20") + QString::fromLatin1(dates.last().trimmed()),
            QStringLiteral("yyyyMMdd"));
    QByteArray prices = demo.prices;
    for (int k = 0; k < weeks; ++k) {
        dates.removeFirst();
        last = last.addDays(7);
        dates.append(last.toString(QStringLiteral("yyMMdd")).toLatin1() + '\r');
        QByteArray record = prices.right(kPriceRecordBytes);
        float close = 0;
        std::memcpy(&close, record.constData() + 12, sizeof close);
        const float step = float(double(close) * (k % 2 == 0 ? 1.03 : 0.985));
        for (int field = 0; field < 4; ++field)
            std::memcpy(record.data() + field * 4, &step, sizeof step);
        prices = prices.mid(kPriceRecordBytes) + record;
    }
    return {dates.join('\n') + '\n', prices};
}

// The line watch prints for a state: the last row of history, in watch's order of fields.
QString ExpectedLine(const Snapshot& snapshot)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.path() + QStringLiteral("/w/1"));
    for (const auto& [name, bytes] : {std::pair {QStringLiteral("/date.wek"), snapshot.dates},
             std::pair {QStringLiteral("/w/1/w1004"), snapshot.prices},
             std::pair {QStringLiteral("/COMTYPE.TBL"), QByteArray("4\r\n")}}) {
        QFile file(dir.path() + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    EXPECT_EQ(RunCli({QStringLiteral("--install-dir"), kDemo, QStringLiteral("--data-dir"),
                         dir.path(), QStringLiteral("history")},
                  outStream, errStream),
        0);
    outStream.flush();
    const QStringList row = out.trimmed().split(QLatin1Char('\n')).last().split(QLatin1Char(','));
    EXPECT_EQ(row.size(), 6);
    return QStringList {
        row.value(1), row.value(0), row.value(2), row.value(3), row.value(4), row.value(5)}
        .join(QLatin1Char(','));
}

void Pause()
{
    std::this_thread::sleep_for(kPause);
}

void WriteFile(const QString& path, const QByteArray& bytes, QIODevice::OpenMode mode)
{
    QFile file(path);
    ASSERT_TRUE(file.open(mode)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The ways a host writes one file, each with pauses inside the write.
using HostWrite = std::function<void(const QString& path, const QByteArray& bytes)>;

void InPlaceInChunks(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    constexpr qsizetype kChunk = 1000;
    for (qsizetype at = 0; at < bytes.size(); at += kChunk) {
        ASSERT_EQ(file.write(bytes.mid(at, kChunk)), std::min(kChunk, bytes.size() - at));
        file.flush();
        Pause();
    }
    file.resize(bytes.size());
}

void ByRename(const QString& path, const QByteArray& bytes)
{
    const QString temporary = path + QStringLiteral(".new");
    WriteFile(temporary, bytes.left(bytes.size() / 2), QIODevice::WriteOnly);
    Pause();
    WriteFile(temporary, bytes.mid(bytes.size() / 2), QIODevice::Append);
    ASSERT_EQ(std::rename(temporary.toLocal8Bit().constData(), path.toLocal8Bit().constData()), 0);
}

void TruncateThenWrite(const QString& path, const QByteArray& bytes)
{
    WriteFile(path, {}, QIODevice::WriteOnly | QIODevice::Truncate);
    Pause();
    WriteFile(path, bytes, QIODevice::WriteOnly);
}

void DeleteThenCreate(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(QFile::remove(path));
    Pause();
    WriteFile(path, bytes.left(100), QIODevice::WriteOnly);
    Pause();
    WriteFile(path, bytes.mid(100), QIODevice::Append);
}

class HostWriter
{
public:
    explicit HostWriter(const QString& dataDir)
        : dates_(dataDir + QStringLiteral("/date.wek"))
        , prices_(dataDir + QStringLiteral("/w/1/w1004"))
    { }
    // The date file first, then the price file, as a host closing a week does.
    void write(const Snapshot& snapshot, const HostWrite& how)
    {
        how(dates_, snapshot.dates);
        Pause();
        how(prices_, snapshot.prices);
    }

private:
    QString dates_;
    QString prices_;
};

// The running watch command, read line by line; run by root, it keeps no capability, so that
// file modes refuse it as they refuse an ordinary user.
class Watch
{
public:
    Watch(const QString& dataDir, int count)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        process_.setProcessEnvironment(environment);
        process_.setChildProcessModifier([] {
            if (::geteuid() == 0)
                ::prctl(PR_SET_SECUREBITS, SECBIT_NOROOT | SECBIT_NOROOT_LOCKED);
        });
        process_.start(QStringLiteral(SORAMINA_BUILD_DIR "/soramina-cli"),
            {QStringLiteral("--install-dir"), kDemo, QStringLiteral("--data-dir"), dataDir,
                QStringLiteral("watch"), QStringLiteral("--count"), QString::number(count),
                QStringLiteral("--timeout"), QStringLiteral("300")});
    }
    ~Watch()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    // The next line; empty when none comes within a generous bound (the program hangs or ended).
    QString nextLine()
    {
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(60000))
                return {};
        }
        return QString::fromUtf8(process_.readLine()).chopped(1);
    }
    QProcess& process() { return process_; }

private:
    QProcess process_;
};

TEST(CliWatch, PrintsEveryWholeUpdateOnceAndNeverAMixOfTwo)
{
    QTemporaryDir root;
    const QString dataDir = root.path() + QStringLiteral("/hostdata");
    ASSERT_TRUE(QDir().mkpath(dataDir + QStringLiteral("/w/1")));
    const Snapshot demo {ReadAll(kDemo + QStringLiteral("/hostdata/date.wek")),
        ReadAll(kDemo + QStringLiteral("/hostdata/w/1/w1004"))};
    ASSERT_EQ(demo.prices.size(), 300 * kPriceRecordBytes);
    HostWriter writer(dataDir);
    writer.write(demo, ByRename);
    WriteFile(dataDir + QStringLiteral("/COMTYPE.TBL"), "4\r\n", QIODevice::WriteOnly);

    const std::pair<const char*, HostWrite> ways[] = {
        {"in place in chunks", InPlaceInChunks},
        {"by rename", ByRename},
        {"truncate then write", TruncateThenWrite},
        {"delete then create", DeleteThenCreate},
    };
    constexpr int kRounds = 2;
    constexpr int kUpdates = kRounds * 4 + 1;
    // The writer's states, numbered by the weeks the window moved on.
    std::vector<Snapshot> states;
    for (int weeks = 0; weeks <= kUpdates + 1; ++weeks)
        states.push_back(LaterSnapshot(demo, weeks));
    // A line that mixes the files of two states would be none of these.
    QStringList expected;
    for (const Snapshot& state : states)
        expected.append(ExpectedLine(state));
    ASSERT_EQ(expected.removeDuplicates(), 0);

    Watch watch(dataDir, kUpdates);
    ASSERT_EQ(watch.nextLine(), expected[0]);
    // Only Linux's sleeps bound the host's pauses: every pause is far shorter than the quiet
    // time, so no state between two whole ones ever looks settled.
    int state = 0;
    for (int round = 0; round < kRounds; ++round) {
        for (const auto& [name, how] : ways) {
            SCOPED_TRACE(name);
            writer.write(states[std::size_t(++state)], how);
            EXPECT_EQ(watch.nextLine(), expected[state]);
        }
    }
    // Two updates in a row, the second begun within the quiet time: only the second is taken.
    writer.write(states[std::size_t(++state)], InPlaceInChunks);
    writer.write(states[std::size_t(++state)], ByRename);
    EXPECT_EQ(watch.nextLine(), expected[state]);

    ASSERT_TRUE(watch.process().waitForFinished(60000));
    EXPECT_EQ(watch.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(watch.process().exitCode(), 0);
    EXPECT_EQ(watch.process().readAllStandardOutput(), QByteArray());
    EXPECT_EQ(watch.process().readAllStandardError(), QByteArray());
}

// The files in every passing state a host or a machine leaves them in, each kept longer than
// the quiet time so that it is read (or, where one file alone changed, held for the grace
// time): nothing is printed for any of them, nothing on standard error either, and the whole
// update that follows is printed.
TEST(CliWatch, StatesThatAreNotWholeUpdatesPrintNothing)
{
    QTemporaryDir root;
    const QString dataDir = root.path() + QStringLiteral("/hostdata");
    ASSERT_TRUE(QDir().mkpath(dataDir + QStringLiteral("/w/1")));
    const Snapshot demo {ReadAll(kDemo + QStringLiteral("/hostdata/date.wek")),
        ReadAll(kDemo + QStringLiteral("/hostdata/w/1/w1004"))};
    HostWriter writer(dataDir);
    writer.write(demo, ByRename);
    WriteFile(dataDir + QStringLiteral("/COMTYPE.TBL"), "4\r\n", QIODevice::WriteOnly);
    const QString dates = dataDir + QStringLiteral("/date.wek");
    const QString prices = dataDir + QStringLiteral("/w/1/w1004");
    const auto replaced
        = [](const QString& path, const std::function<bool(const QByteArray&)>& make) {
              QFile::remove(path);
              QDir(path).removeRecursively();
              ASSERT_TRUE(make(QFile::encodeName(path)));
          };
    const Snapshot next = LaterSnapshot(demo, 1);
    const Snapshot older = LaterSnapshot(demo, 0);
    const std::pair<const char*, std::function<void()>> states[] = {
        {"a cut date file", [&] { WriteFile(dates, next.dates.left(900), QIODevice::WriteOnly); }},
        {"the date file missing", [&] { QFile::remove(dates); }},
        {"a folder for the date file",
            [&] {
                replaced(
                    dates, [](const QByteArray& p) { return QDir().mkdir(QFile::decodeName(p)); });
            }},
        {"a FIFO for the date file",
            [&] {
                replaced(
                    dates, [](const QByteArray& p) { return ::mkfifo(p.constData(), 0644) == 0; });
            }},
        {"the date file a link to /dev/zero",
            [&] {
                replaced(dates,
                    [](const QByteArray& p) { return ::symlink("/dev/zero", p.constData()) == 0; });
            }},
        {"new dates beside a cut price file",
            [&] {
                replaced(dates, [&](const QByteArray& p) {
                    QFile file(QFile::decodeName(p));
                    return file.open(QIODevice::WriteOnly)
                        && file.write(next.dates) == next.dates.size();
                });
                WriteFile(prices, next.prices.left(200 * kPriceRecordBytes + 3),
                    QIODevice::WriteOnly | QIODevice::Truncate);
            }},
        {"the old week again", [&] { writer.write(older, ByRename); }},
        // A host pausing between its two files for longer than the quiet time: the next
        // week's dates beside this week's prices would shift every price by a week.
        {"the next week's date file alone", [&] { ByRename(dates, next.dates); }},
    };

    Watch watch(dataDir, 1);
    ASSERT_EQ(watch.nextLine(), ExpectedLine(demo));
    for (const auto& [name, make] : states) {
        SCOPED_TRACE(name);
        make();
        // Longer than the quiet time and a check: the state is read before the next one.
        EXPECT_FALSE(watch.process().waitForReadyRead(3500))
            << watch.process().readAll().toStdString();
        ASSERT_EQ(watch.process().state(), QProcess::Running);
    }
    writer.write(next, ByRename);
    EXPECT_EQ(watch.nextLine(), ExpectedLine(next));
    ASSERT_TRUE(watch.process().waitForFinished(60000));
    EXPECT_EQ(watch.process().exitCode(), 0);
    EXPECT_EQ(watch.process().readAllStandardError(), QByteArray());
}

// A host that leaves its new price file unreadable for a while (mode 000): nothing is printed
// while it cannot be read, and the update is printed once it is readable again, though its
// size, time and identity are as they were.
TEST(CliWatch, AFileMadeReadableAgainIsRead)
{
    QTemporaryDir root;
    const QString dataDir = root.path() + QStringLiteral("/hostdata");
    ASSERT_TRUE(QDir().mkpath(dataDir + QStringLiteral("/w/1")));
    const Snapshot demo {ReadAll(kDemo + QStringLiteral("/hostdata/date.wek")),
        ReadAll(kDemo + QStringLiteral("/hostdata/w/1/w1004"))};
    HostWriter writer(dataDir);
    writer.write(demo, ByRename);
    WriteFile(dataDir + QStringLiteral("/COMTYPE.TBL"), "4\r\n", QIODevice::WriteOnly);
    const QByteArray prices = QFile::encodeName(dataDir + QStringLiteral("/w/1/w1004"));

    Watch watch(dataDir, 1);
    ASSERT_EQ(watch.nextLine(), ExpectedLine(demo));
    const Snapshot next = LaterSnapshot(demo, 1);
    writer.write(next, ByRename);
    ASSERT_EQ(::chmod(prices.constData(), 0), 0);
    // Longer than the quiet time and a check: the unreadable state is read and refused.
    EXPECT_FALSE(watch.process().waitForReadyRead(3500))
        << watch.process().readAll().toStdString();
    ASSERT_EQ(::chmod(prices.constData(), 0644), 0);
    EXPECT_EQ(watch.nextLine(), ExpectedLine(next));
    ASSERT_TRUE(watch.process().waitForFinished(60000));
    EXPECT_EQ(watch.process().exitCode(), 0);
    EXPECT_EQ(watch.process().readAllStandardError(), QByteArray());
}

} // namespace
} // namespace soramina
