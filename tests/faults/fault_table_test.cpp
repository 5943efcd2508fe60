// Every file the tools read and every file or stream they write, under every fault a machine
// produces without root. A row names a file and a fault; the contract decides what must come
// of it: a refused or missing value, one Japanese line that names the file (or none where the
// file may be missing), the exit status, the old file kept whole and nothing left beside it, no
// hang and no crash. A reader or writer added joins the tables; a fault added covers them all.
#include "app/host_update_watcher.h"
#include "app/update_notice.h"
#include "data/install_paths.h"
#include "faults/program_run.h"
#include "faults/small_tmpfs.h"
#include "faults/virtual_display.h"
#include "platform/escaped_text.h"
#include "platform/memory_shortage.h"
#include "platform/picture_file.h"
#include "platform/working_dir.h"
#include "support/child_process.h"
#include "support/qt_printers.h"
#include "support/raw_folder.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <optional>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace soramina {
namespace {

const QString kCli = QStringLiteral(SORAMINA_BUILD_DIR "/soramina-cli");
const QString kDemo = QStringLiteral(SORAMINA_BUILD_DIR "/demo");

bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every entry under the folder with its size (folders and links as such), without following
// links: what a run must leave as it found it.
QStringList Tree(const QString& root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        entries.append(info.filePath().mid(root.size()) + QLatin1Char(' ')
            + (info.isSymLink()    ? QStringLiteral("link")
                    : info.isDir() ? QStringLiteral("dir")
                                   : QString::number(info.size())));
    }
    entries.sort();
    return entries;
}

// The lines on standard error, each checked to be the tool's own Japanese: once the paths
// and file names are taken out, no English word of a library is left.
QStringList ErrorLines(const QByteArray& err)
{
    return QString::fromUtf8(err).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool IsOwnJapaneseLine(QString line)
{
    // What the user typed, echoed in brackets, is the user's own.
    static const QRegularExpression echoed(QStringLiteral("「[^」]*」"));
    static const QRegularExpression paths(QStringLiteral("(^| )[^ ]*/[^ ]*"));
    static const QRegularExpression words(QStringLiteral("[A-Za-z]{3,}"));
    static const QStringList names {QStringLiteral("driver"), QStringLiteral("ComType"),
        QStringLiteral("TBL"), QStringLiteral("PNG"), QStringLiteral("PDF"),
        QStringLiteral("Shift"), QStringLiteral("JIS"), QStringLiteral("help"),
        QStringLiteral("render"), QStringLiteral("print"), QStringLiteral("screen"),
        QStringLiteral("size"), QStringLiteral("index"), QStringLiteral("code"),
        QStringLiteral("out"), QStringLiteral("pdf"), QStringLiteral("page"),
        QStringLiteral("main"), QStringLiteral("bars"), QStringLiteral("info"),
        QStringLiteral("colour"), QStringLiteral("chart"), QStringLiteral("FILE"),
        QStringLiteral("wide"), QStringLiteral("png"), QStringLiteral("DISPLAY"),
        QStringLiteral("install"), QStringLiteral("dir"), QStringLiteral("data"),
        QStringLiteral("readout"), QStringLiteral("bar"), QStringLiteral("mode"),
        QStringLiteral("trend"), QStringLiteral("advice"), QStringLiteral("week"),
        QStringLiteral("UTF")};
    line.remove(echoed);
    line.remove(paths);
    for (const QRegularExpressionMatch& m : words.globalMatch(line)) {
        if (!names.contains(m.captured()))
            return false;
    }
    return true;
}

// A copy of the demo installation: the program folder with its pictures and advice texts and
// `driver`, and the host data folder it names.
class Installation
{
public:
    explicit Installation(const QString& programName = QStringLiteral("program"),
        const QString& dataName = QStringLiteral("hostdata"))
        : program_(root_.path() + QLatin1Char('/') + programName)
        , data_(root_.path() + QLatin1Char('/') + dataName + QLatin1Char('/'))
    {
        const DriverRead driver = ReadDriverFile(kDemo);
        const QString demoData = DataDirFromDriver(kDemo, driver.dataDir);
        Copy(kDemo, program_, {QStringLiteral("driver")});
        Copy(demoData, data_, {});
        QString error;
        valid_ = driver.status == DriverStatus::Ok && WriteDriverFile(program_, data_, &error)
            && QDir().mkdir(tmpDir());
    }

    bool valid() const { return valid_; }
    QString root() const { return root_.path(); }
    QString programDir() const { return program_; }
    QString dataDir() const { return data_; }
    // The programs' temporary folder (TMPDIR) where a row sets one: inside the root, so that
    // what a run leaves there is in the tree the row compares.
    QString tmpDir() const { return root_.path() + QStringLiteral("/tmp"); }

private:
    static void Copy(const QString& from, const QString& to, const QStringList& leaveOut)
    {
        QDir().mkpath(to);
        QDirIterator it(
            from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = path.mid(from.size() + (from.endsWith('/') ? 0 : 1));
            if (leaveOut.contains(relative) || relative.startsWith(QLatin1Char('.')))
                continue;
            if (it.fileInfo().isDir())
                QDir().mkpath(to + QLatin1Char('/') + relative);
            else
                QFile::copy(path, to + QLatin1Char('/') + relative);
        }
    }

    QTemporaryDir root_;
    QString program_;
    QString data_;
    bool valid_ = false;
};

// What becomes of a run.
struct Expected
{
    int status;
    int lines; // on standard error
};

constexpr Expected kWorks {0, 0};
constexpr Expected kWarns {0, 1};
constexpr Expected kRefused {1, 1};

// ---------------------------------------------------------------------------------------------
// Inputs

enum class Need {
    Required, // the command cannot go on without it
    Optional, // the command goes on without it, as without a missing one
};

struct Input
{
    const char* name;
    bool inProgramDir; // else in the host data folder
    const char* file;
    QStringList command; // what reads it; "%OUT%" is a file in a folder of its own
    Need need;
    const char* named; // what the line says to name the file
};

const Input kInputs[] = {
    {"driver", true, "driver", {"info"}, Need::Required, "driver"},
    {"COMTYPE.TBL", false, "COMTYPE.TBL", {"info"}, Need::Required, "ComType.TBL"},
    {"date file", false, "date.wek", {"info"}, Need::Required, "日付ファイル"},
    {"price file", false, "w/1/w1004", {"info"}, Need::Required, "株価ファイル"},
    {"advice (odd)", true, "OTG_KISU.TXT", {"advice"}, Need::Optional, "OTG_KISU.TXT"},
    {"advice (even)", true, "OTG_GUSU.TXT", {"advice"}, Need::Optional, "OTG_GUSU.TXT"},
    {"main screen picture", true, "bgimaged.gif", {"render", "--screen", "main", "--out", "%OUT%"},
        Need::Optional, "bgimaged.gif"},
    {"printed title", true, "title5.BMP", {"print", "--page", "main", "--pdf", "%OUT%"},
        Need::Optional, "title5.BMP"},
    {"printed portrait", true, "SAMURAI5.BMP", {"print", "--page", "main", "--pdf", "%OUT%"},
        Need::Optional, "SAMURAI5.BMP"},
};

// A fault put in place of a file; false when it cannot be made here.
using Spoil = std::function<bool(const QString& path)>;

bool Cut(const QString& path, qsizetype keep)
{
    const QByteArray bytes = Read(path);
    return bytes.size() > keep && Write(path, bytes.left(keep));
}

// A small picture of one colour in another format than the name says.
QByteArray PictureBytes(Qt::GlobalColor colour, const char* format)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray RandomBytes()
{
    QRandomGenerator random(27);
    QByteArray bytes(4096, '\0');
    for (char& b : bytes)
        b = char(random.bounded(256));
    return bytes;
}

bool Replace(const QString& path, const std::function<bool(const QString&)>& place)
{
    return QFile::remove(path) && place(path);
}

struct Fault
{
    const char* name;
    Spoil spoil;
};

const Fault kFileFaults[] = {
    {"missing", [](const QString& p) { return QFile::remove(p); }},
    {"empty", [](const QString& p) { return Write(p, {}); }},
    {"FIFO",
        [](const QString& p) {
            return Replace(p, [](const QString& q) {
                return ::mkfifo(QFile::encodeName(q).constData(), 0644) == 0;
            });
        }},
    {"link to /dev/zero",
        [](const QString& p) {
            return Replace(p, [](const QString& q) {
                return ::symlink("/dev/zero", QFile::encodeName(q).constData()) == 0;
            });
        }},
    {"folder",
        [](const QString& p) {
            return Replace(p, [](const QString& q) { return QDir().mkdir(q); });
        }},
    {"symbolic link loop",
        [](const QString& p) {
            return Replace(p, [](const QString& q) {
                return ::symlink(QFile::encodeName(QFileInfo(q).fileName()).constData(),
                           QFile::encodeName(q).constData())
                    == 0;
            });
        }},
    {"mode 000",
        [](const QString& p) { return ::chmod(QFile::encodeName(p).constData(), 0) == 0; }},
    {"2 GiB sparse (its content, then a hole)",
        [](const QString& p) {
            QFile file(p);
            return file.resize(qint64(2) << 30);
        }},
    {"cut at the start", [](const QString& p) { return Cut(p, 1); }},
    {"cut at half", [](const QString& p) { return Cut(p, Read(p).size() / 2); }},
    {"cut one byte before the end", [](const QString& p) { return Cut(p, Read(p).size() - 1); }},
    {"another picture format, cut",
        [](const QString& p) {
            const QByteArray png = PictureBytes(Qt::darkGreen, "PNG");
            return Write(p, png.left(png.size() / 2));
        }},
    {"a JPEG cut short",
        [](const QString& p) {
            const QByteArray jpeg = PictureBytes(Qt::darkRed, "JPEG");
            return Write(p, jpeg.left(jpeg.size() - 40));
        }},
    {"random bytes", [](const QString& p) { return Write(p, RandomBytes()); }},
};

// What the contract asks of a fault of an input, where the file alone cannot tell; and what
// the line names when it is not the file itself.
struct InputExpected
{
    Expected expected;
    const char* named = nullptr;
};

InputExpected ExpectedOf(const Input& input, const Fault& fault)
{
    const QString name = QString::fromLatin1(fault.name);
    const QString file = QString::fromLatin1(input.file);
    const auto is = [&name](const char* n) { return name == QLatin1String(n); };
    // Readers that take the start of a file take nothing of what lies past it.
    if (is("2 GiB sparse (its content, then a hole)") && input.need == Need::Required)
        return {kWorks};
    if (input.need == Need::Optional) {
        if (is("missing"))
            return {kWorks};
        // The picked advice lies in the first half; what is cut is not used.
        if (file.startsWith(QLatin1String("OTG_"))
            && (is("cut one byte before the end") || is("cut at half")))
            return {kWorks};
        return {kWarns};
    }
    // A line break lost at the end leaves the text whole.
    if (is("cut one byte before the end")
        && (file == QLatin1String("driver") || file == QLatin1String("COMTYPE.TBL")
            || file == QLatin1String("date.wek")))
        return {kWorks};
    // "4" is all there is to the host type.
    if (file == QLatin1String("COMTYPE.TBL") && (is("cut at half") || is("cut at the start")))
        return {kWorks};
    // A price file is records: a cut one is the whole records before the cut.
    if (file == QLatin1String("w/1/w1004")
        && (is("cut one byte before the end") || is("cut at half")))
        return {kWorks};
    // Whole records of finite numbers are prices, whatever else they were.
    if (file == QLatin1String("w/1/w1004") && is("another picture format, cut"))
        return {kWorks};
    // What `driver` holds is a folder name: one without the host's files there.
    if (file == QLatin1String("driver")
        && (is("cut at the start") || is("cut at half") || is("another picture format, cut")
            || is("a JPEG cut short") || is("random bytes")))
        return {kRefused, "ComType.TBL"};
    return {kRefused};
}

// The advice texts are picked by the weekly index: the command that reads each one.
QStringList AdviceCommandFor(const QString& programDir, const QString& file)
{
    for (const QStringList& command :
        {QStringList {QStringLiteral("advice")}, QStringList {"advice", "--last-week"}}) {
        const ProgramOutcome run
            = RunProgram(kCli, QStringList {"--install-dir", programDir} + command);
        if (run.out.contains("file=" + file.toLatin1() + '\n'))
            return command;
    }
    return {};
}

QStringList WithOutput(QStringList command, const QString& out)
{
    command.replaceInStrings(QStringLiteral("%OUT%"), out);
    return command;
}

// One row: the run, then the contract.
void CheckRun(const ProgramOutcome& run, const Expected& expected, const QString& named,
    const QStringList& before, const QStringList& after)
{
    ASSERT_TRUE(run.ended) << "hung or crashed; signal " << run.signal << "\n"
                           << run.err.toStdString();
    EXPECT_EQ(run.status, expected.status) << run.err.toStdString();
    const QStringList lines = ErrorLines(run.err);
    EXPECT_EQ(lines.size(), expected.lines) << run.err.toStdString();
    for (const QString& line : lines) {
        EXPECT_TRUE(IsOwnJapaneseLine(line)) << line.toStdString();
        EXPECT_TRUE(line.contains(named))
            << "does not name " << named.toStdString() << ": " << line.toStdString();
    }
    if (run.status != 0) {
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
    EXPECT_EQ(after, before) << "files changed or left behind";
}

TEST(FaultTable, EveryInputUnderEveryFault)
{
    for (const Input& input : kInputs) {
        for (const Fault& fault : kFileFaults) {
            SCOPED_TRACE(std::string(input.name) + ", " + fault.name);
            Installation install;
            ASSERT_TRUE(install.valid());
            const QString path
                = (input.inProgramDir ? install.programDir() + QLatin1Char('/') : install.dataDir())
                + QLatin1String(input.file);
            QStringList command = input.command;
            if (input.need == Need::Optional && command.front() == QLatin1String("advice"))
                command = AdviceCommandFor(install.programDir(), QLatin1String(input.file));
            ASSERT_FALSE(command.isEmpty()) << "no command reads " << input.file;
            const QString outDir = install.root() + QStringLiteral("/out");
            QDir().mkdir(outDir);
            if (!fault.spoil(path)) {
                ADD_FAILURE() << "the fault cannot be made";
                continue;
            }
            ProgramSetup setup;
            setup.tmpDir = install.tmpDir();
            const QStringList before = Tree(install.root());
            const ProgramOutcome run = RunProgram(kCli,
                QStringList {"--install-dir", install.programDir()}
                    + WithOutput(command, outDir + QStringLiteral("/made")),
                setup);
            QStringList after = Tree(install.root());
            // A render or print that succeeds makes its file; nothing else may appear.
            after.removeIf(
                [](const QString& e) { return e.startsWith(QLatin1String("/out/made ")); });
            const InputExpected expected = ExpectedOf(input, fault);
            CheckRun(run, expected.expected,
                QString::fromUtf8(expected.named ? expected.named : input.named), before, after);
            ::chmod(QFile::encodeName(path).constData(), 0644);
        }
    }
}

// The date and price files read again while the viewer or watch runs (F5's reading): whatever
// a fault makes of a file, the bars shown stay, and a reading that is refused names the file in
// one line of the program's own Japanese. None of the faults makes bars newer than those shown.
TEST(FaultTable, TheWatchedFilesUnderEveryFaultOnReload)
{
    const Input* watched[] = {&kInputs[2], &kInputs[3]};
    for (const Input* input : watched) {
        for (const Fault& fault : kFileFaults) {
            SCOPED_TRACE(std::string(input->name) + ", " + fault.name);
            Installation install;
            ASSERT_TRUE(install.valid());
            MarketData shown;
            shown.indexCode = 1004;
            ASSERT_TRUE(LoadMarketData(install.dataDir(), shown).ok);
            const MarketData before = shown;
            ASSERT_TRUE(fault.spoil(install.dataDir() + QLatin1String(input->file)));
            // No quiet or grace time: the file just spoiled is read at once.
            HostUpdateWatcher watcher(install.dataDir(), shown, {0, 60000, 0});
            bool offered = false;
            QObject::connect(&watcher, &HostUpdateWatcher::updated, [&] { offered = true; });
            const MarketSnapshot snapshot = watcher.reloadNow();
            EXPECT_FALSE(offered);
            EXPECT_NE(snapshot.status, SnapshotStatus::Accepted);
            EXPECT_EQ(shown.bars.dateLong, before.bars.dateLong);
            EXPECT_EQ(shown.bars.close, before.bars.close);
            // Root reads a file of mode 000 as any other.
            const bool readByRoot = ::geteuid() == 0 && fault.name == std::string("mode 000");
            if (ExpectedOf(*input, fault).expected.status != 0 && !readByRoot) {
                EXPECT_NE(snapshot.status, SnapshotStatus::Unchanged);
            }
            // The line names the file by its kind, or by its path where the bars it holds are
            // too few.
            if (snapshot.status != SnapshotStatus::Unchanged) {
                const QString line = OneLineMessage(snapshot.message);
                EXPECT_TRUE(IsOwnJapaneseLine(line)) << line.toStdString();
                EXPECT_TRUE(line.contains(QString::fromUtf8(input->named))
                    || line.contains(QLatin1String(input->file)))
                    << line.toStdString();
            }
            ::chmod(QFile::encodeName(install.dataDir() + QLatin1String(input->file)).constData(),
                0644);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Outputs

// A file a command writes: the command, with "%OUT%" for the path, and how its file starts.
struct FileOutput
{
    const char* name;
    QStringList command;
    QByteArray magic;
};

const FileOutput kFileOutputs[] = {
    {"PNG", {"render", "--screen", "main", "--out", "%OUT%"}, "\x89PNG"},
    {"PDF", {"print", "--page", "main", "--pdf", "%OUT%"}, "%PDF"},
};

const QByteArray kOldContent = "the old file, kept whole\n";

// Where the output goes and what is in the way. place() gets the output folder (empty, in
// the installation) and returns the path to give the command, or nothing when the fault
// cannot be made here.
struct OutputFault
{
    const char* name;
    std::function<std::optional<QString>(const QString& folder)> place;
    Expected expected;
    const char* reason; // the start of the reason the line gives; "" for a run that works
    ProgramSetup setup = {};
    bool oldFileKept = false; // the path held kOldContent before and must still
};

std::optional<QString> WithOldFile(const QString& path)
{
    return Write(path, kOldContent) ? std::optional<QString>(path) : std::nullopt;
}

// A symbolic link named `made` in `folder`, leading to `target`.
std::optional<QString> MadeLink(const QString& folder, const QString& target)
{
    const QString path = folder + "/made";
    return QFile::link(target, path) ? std::optional<QString>(path) : std::nullopt;
}

ProgramSetup SizeLimited()
{
    ProgramSetup setup;
    setup.fileSizeLimit = 1000;
    return setup;
}

std::vector<OutputFault> OutputFaults()
{
    const QString notAFile = QStringLiteral("通常のファイルではありません。");
    std::vector<OutputFault> faults = {
        {"a folder that is not there",
            [](const QString& f) { return std::optional<QString>(f + "/none/made"); }, kRefused,
            "ファイルまたはフォルダが見つかりません。"},
        {"a FIFO",
            [](const QString& f) {
                const QString p = f + "/made";
                return ::mkfifo(QFile::encodeName(p).constData(), 0644) == 0
                    ? std::optional<QString>(p)
                    : std::nullopt;
            },
            kRefused, "通常のファイルではありません。"},
        {"a link to /dev/zero",
            [](const QString& f) { return MadeLink(f, "/dev/zero"); },
            kRefused, "通常のファイルではありません。"},
        {"a link to /dev/full",
            [](const QString& f) { return MadeLink(f, "/dev/full"); },
            kRefused, "通常のファイルではありません。"},
        {"a folder",
            [](const QString& f) {
                return QDir().mkdir(f + "/made") ? std::optional<QString>(f + "/made")
                                                 : std::nullopt;
            },
            kRefused, "通常のファイルではありません。"},
        {"a symbolic link loop",
            [](const QString& f) { return MadeLink(f, "made"); },
            kRefused, "シンボリックリンクが循環しています。"},
        {"a read-only folder",
            [](const QString& f) {
                const std::optional<QString> p = WithOldFile(f + "/made");
                return p && ::chmod(QFile::encodeName(f).constData(), 0555) == 0 ? p : std::nullopt;
            },
            kRefused, "アクセスする権限がありません。", {}, true},
        {"a file of mode 000",
            [](const QString& f) {
                const std::optional<QString> p = WithOldFile(f + "/made");
                return p && ::chmod(QFile::encodeName(*p).constData(), 0) == 0 ? p : std::nullopt;
            },
            kRefused, "アクセスする権限がありません。", {}, true},
        {"a name of 255 bytes",
            [](const QString& f) {
                return std::optional<QString>(f + "/" + QString(251, 'n') + ".out");
            },
            kWorks, ""},
        {"a name of 250 bytes",
            [](const QString& f) {
                return std::optional<QString>(f + "/" + QString(246, 'n') + ".out");
            },
            kWorks, ""},
        {"a name of 256 bytes",
            [](const QString& f) {
                return std::optional<QString>(f + "/" + QString(252, 'n') + ".out");
            },
            kRefused, "パスが長すぎます。"},
        {"a path over 4096 bytes",
            [](const QString& f) {
                QString p = f;
                while (p.size() <= 4200)
                    p += "/" + QString(200, 'd');
                return std::optional<QString>(p + "/made");
            },
            kRefused, "パスが長すぎます。"},
        {"a file size limit (ulimit -f)", [](const QString& f) { return WithOldFile(f + "/made"); },
            kRefused, "ファイルが大きすぎます。", SizeLimited(), true},
    };
    return faults;
}

TEST(FaultTable, EveryFileOutputUnderEveryFault)
{
    for (const FileOutput& output : kFileOutputs) {
        for (const OutputFault& fault : OutputFaults()) {
            SCOPED_TRACE(std::string(output.name) + ", " + fault.name);
            Installation install;
            ASSERT_TRUE(install.valid());
            const QString folder = install.root() + QStringLiteral("/out");
            ASSERT_TRUE(QDir().mkdir(folder));
            ProgramSetup setup = fault.setup;
            setup.tmpDir = install.tmpDir();
            const std::optional<QString> path = fault.place(folder);
            ASSERT_TRUE(path) << "the fault cannot be made";
            const QStringList before = Tree(install.root());
            const ProgramOutcome run = RunProgram(kCli,
                QStringList {"--install-dir", install.programDir()}
                    + WithOutput(output.command, *path),
                setup);
            ::chmod(QFile::encodeName(folder).constData(), 0755);
            QStringList after = Tree(install.root());
            if (fault.expected.status == 0) {
                EXPECT_TRUE(Read(*path).startsWith(output.magic));
                after.removeIf([&](const QString& e) {
                    return e.startsWith(path->mid(install.root().size()) + ' ');
                });
            }
            CheckRun(run, fault.expected, QString::fromUtf8(fault.reason), before, after);
            if (fault.oldFileKept) {
                ::chmod(QFile::encodeName(*path).constData(), 0644);
                EXPECT_EQ(Read(*path), kOldContent);
            }
        }
    }
}

// Every signal whose default action ends a program, but those that tell of the program's own
// fault (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGABRT, SIGSYS).
std::vector<int> EndingSignals()
{
    std::vector<int> ending {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU,
        SIGVTALRM, SIGPROF, SIGIO, SIGPWR, SIGSTKFLT, SIGRTMIN, SIGRTMIN + 1, SIGRTMAX};
    return ending;
}

// A signal in the middle of the write (sent from inside the program's fsync of the new file):
// the program ends as the signal ends it, with the old file whole or the new one whole, and
// nothing beside it, in the output folder or the temporary one. SIGPIPE, which the tool
// ignores (a reader gone is told as a failed write), lets the run end as without it.
TEST(FaultTable, ASignalDuringTheWriteLeavesNothingBehind)
{
    std::vector<int> signalNumbers = EndingSignals();
    signalNumbers.push_back(SIGPIPE);
    for (const FileOutput& output : kFileOutputs) {
        for (const int signalNumber : signalNumbers) {
            SCOPED_TRACE(std::string(output.name) + ", signal " + std::to_string(signalNumber));
            Installation install;
            ASSERT_TRUE(install.valid());
            const QString folder = install.root() + QStringLiteral("/out");
            ASSERT_TRUE(QDir().mkdir(folder));
            const QString path = folder + QStringLiteral("/made");
            ASSERT_TRUE(Write(path, kOldContent));
            ProgramSetup setup;
            setup.tmpDir = install.tmpDir();
            setup.environment = {QStringLiteral("LD_PRELOAD=" SORAMINA_RAISE_IN_FSYNC),
                QStringLiteral("SORAMINA_RAISE_IN_FSYNC=%1").arg(signalNumber),
                // The sanitizers' runtime then comes after the preloaded library.
                QStringLiteral("ASAN_OPTIONS=%1:verify_asan_link_order=0")
                    .arg(qEnvironmentVariable("ASAN_OPTIONS"))};
            const ProgramOutcome run = RunProgram(kCli,
                QStringList {"--install-dir", install.programDir()}
                    + WithOutput(output.command, path),
                setup);
            if (signalNumber == SIGPIPE) {
                EXPECT_EQ(run.status, 0) << run.err.toStdString();
            } else {
                EXPECT_EQ(run.signal, signalNumber) << run.err.toStdString();
            }
            EXPECT_EQ(QDir(folder).entryList(
                          QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                QStringList {"made"});
            const QByteArray left = Read(path);
            EXPECT_TRUE(left == kOldContent || left.startsWith(output.magic));
            EXPECT_EQ(Tree(setup.tmpDir), QStringList());
        }
    }
}

// Standard output: the result is written whole or the run fails, with one line.
struct StreamFault
{
    const char* name;
    Output output;
    long long fileSizeLimit;
    Expected expected;
    const char* reason;
};

TEST(FaultTable, StandardOutputUnderEveryFault)
{
    const StreamFault faults[] = {
        {"a pipe", Output::Pipe, -1, kWorks, ""},
        {"a full pipe left non-blocking", Output::NonBlockingPipe, -1, kWorks, ""},
        {"/dev/full", Output::DeviceFull, -1, kRefused, "ディスクの空き容量が足りません。"},
        {"closed", Output::Closed, -1, kRefused, "書き込み先が開かれていません。"},
        {"a pipe whose reader has gone", Output::ReaderGone, -1, kRefused,
            "書き込み先が閉じられました。"},
        {"a file over the file size limit", Output::File, 1000, kRefused,
            "ファイルが大きすぎます。"},
    };
    Installation install;
    ASSERT_TRUE(install.valid());
    const ProgramOutcome whole = RunProgram(kCli, {"--install-dir", install.programDir(), "bars"});
    ASSERT_EQ(whole.status, 0);
    ASSERT_GT(whole.out.size(), 8192);
    for (const StreamFault& fault : faults) {
        SCOPED_TRACE(fault.name);
        ProgramSetup setup;
        setup.output = fault.output;
        setup.fileSizeLimit = fault.fileSizeLimit;
        setup.outputFile = install.root() + QStringLiteral("/bars.csv");
        const ProgramOutcome run
            = RunProgram(kCli, {"--install-dir", install.programDir(), "bars"}, setup);
        ASSERT_TRUE(run.ended) << run.signal;
        EXPECT_EQ(run.status, fault.expected.status) << run.err.toStdString();
        const QStringList lines = ErrorLines(run.err);
        ASSERT_EQ(lines.size(), fault.expected.lines) << run.err.toStdString();
        if (!lines.isEmpty()) {
            EXPECT_TRUE(IsOwnJapaneseLine(lines.front())) << lines.front().toStdString();
            EXPECT_TRUE(lines.front().contains(QString::fromUtf8(fault.reason)))
                << lines.front().toStdString();
        }
        if (fault.output == Output::Pipe || fault.output == Output::NonBlockingPipe) {
            EXPECT_EQ(run.out, whole.out);
        }
    }
}

// A full disk: the output's folder is a small tmpfs of its own, too small for the output or
// already almost full, so that the write fails with ENOSPC partway (or no file can be made).
// Each output's run fails with one line that names it, the old file is kept whole and nothing
// is left beside it.

struct FullDisk
{
    const char* name;
    const char* options; // the tmpfs's
    qint64 leaveFree; // what a file filling the tmpfs leaves free; -1: nothing filled
    // Met only by a program that makes a file: standard output's file is there before the run.
    bool newFilesOnly = false;
};

const FullDisk kFullDisks[] = {
    {"a tmpfs smaller than the output", "size=16k", -1},
    {"a tmpfs already almost full", "size=1m", 8192},
    // The root folder and the old file take both inodes: no temporary file can be made.
    {"a tmpfs without a free inode", "size=1m,nr_inodes=2", -1, true},
};

struct DiskOutput
{
    const char* name;
    QStringList command; // "%OUT%" is the file on the tmpfs
    Output output; // File: standard output goes to the file on the tmpfs
    bool namesFile; // the line names the file; else it names standard output
};

// What a run on the tmpfs came to, told by the process that saw the tmpfs.
struct FullDiskRun
{
    QString setupError; // why the tmpfs could not be mounted or filled
    ProgramOutcome run;
    QStringList before;
    QStringList after;
    QByteArray left; // the output file's bytes after the run
};

std::string Serialized(const FullDiskRun& r)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << r.setupError << r.run.ended << r.run.status << r.run.signal << r.run.out << r.run.err
           << r.before << r.after << r.left;
    return bytes.toStdString();
}

FullDiskRun Deserialized(const std::string& text)
{
    FullDiskRun r;
    QDataStream stream(QByteArray::fromStdString(text));
    stream >> r.setupError >> r.run.ended >> r.run.status >> r.run.signal >> r.run.out >> r.run.err
        >> r.before >> r.after >> r.left;
    if (stream.status() != QDataStream::Ok)
        r.setupError = QStringLiteral("no report from the child: ") + QString::fromStdString(text);
    return r;
}

ChildLimits LongChild()
{
    ChildLimits limits;
    limits.timeoutSeconds = 120;
    return limits;
}

TEST(FaultTable, EveryOutputOnAFullDisk)
{
    {
        QTemporaryDir probeDir;
        ASSERT_TRUE(probeDir.isValid());
        const ChildResult probe = RunInChild([&] {
            const std::string failed = MountSmallTmpfs(probeDir.path(), QStringLiteral("size=16k"));
            if (failed.empty())
                UnmountSmallTmpfs(probeDir.path());
            return failed;
        });
        ASSERT_TRUE(probe.finished) << probe.signal;
        if (!probe.output.empty())
            GTEST_SKIP() << "no tmpfs of its own can be mounted here (" << probe.output
                         << "): the full-disk rows are not run";
    }
    std::vector<DiskOutput> outputs;
    for (const FileOutput& file : kFileOutputs)
        outputs.push_back({file.name, file.command, Output::Pipe, true});
    outputs.push_back({"standard output", {"bars"}, Output::File, false});
    for (const DiskOutput& output : outputs) {
        for (const FullDisk& disk : kFullDisks) {
            if (disk.newFilesOnly && !output.namesFile)
                continue;
            SCOPED_TRACE(std::string(output.name) + ", " + disk.name);
            Installation install;
            ASSERT_TRUE(install.valid());
            const QString folder = install.root() + QStringLiteral("/out");
            ASSERT_TRUE(QDir().mkdir(folder));
            const QString path = folder + QStringLiteral("/made");
            ProgramSetup setup;
            setup.output = output.output;
            setup.outputFile = path;
            setup.tmpDir = install.tmpDir();
            const ChildResult child = RunInChild(
                [&] {
                    FullDiskRun r;
                    r.setupError = QString::fromStdString(
                        MountSmallTmpfs(folder, QString::fromLatin1(disk.options)));
                    if (!r.setupError.isEmpty())
                        return Serialized(r);
                    // Standard output's file is there before the run, as a shell opens it.
                    if (!Write(path, kOldContent)
                        || (disk.leaveFree >= 0
                            && !FillFileSystem(
                                folder + QStringLiteral("/filler"), disk.leaveFree))) {
                        r.setupError = QStringLiteral("the tmpfs cannot be filled");
                    } else {
                        r.before = Tree(install.root());
                        r.run = RunProgram(kCli,
                            QStringList {"--install-dir", install.programDir()}
                                + WithOutput(output.command, path),
                            setup);
                        r.after = Tree(install.root());
                        r.left = Read(path);
                    }
                    UnmountSmallTmpfs(folder);
                    return Serialized(r);
                },
                LongChild());
            ASSERT_TRUE(child.finished) << "signal " << child.signal;
            FullDiskRun r = Deserialized(child.output);
            ASSERT_TRUE(r.setupError.isEmpty()) << r.setupError.toStdString();
            if (!output.namesFile) {
                // What a shell's redirection made of the file is standard output's to fill.
                const QString entry = path.mid(install.root().size()) + ' ';
                r.before.removeIf([&](const QString& e) { return e.startsWith(entry); });
                r.after.removeIf([&](const QString& e) { return e.startsWith(entry); });
            }
            CheckRun(r.run, kRefused, QStringLiteral("ディスクの空き容量が足りません。"), r.before,
                r.after);
            const QString line = QString::fromUtf8(r.run.err);
            EXPECT_TRUE(line.contains(output.namesFile ? path : QStringLiteral("標準出力")))
                << line.toStdString();
            if (output.namesFile) {
                EXPECT_EQ(r.left, kOldContent);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Arguments and echoes: what the user types and the names of the user's folders come back
// only as the tool's own Japanese, escaped.

struct ArgumentCase
{
    const char* name;
    QStringList arguments; // after --install-dir; "%OUT%" a file in a folder of its own
    Expected expected;
    const char* says = ""; // what the line names
};

TEST(FaultTable, ArgumentsAreRefusedInJapanese)
{
    const ArgumentCase cases[] = {
        {"a screen larger than any screen",
            {"render", "--screen", "main", "--screen-size", "16000x16000", "--out", "%OUT%"},
            kRefused, "--screen-size"},
        {"a page for a screen larger than any screen",
            {"print", "--page", "main", "--screen-size", "7681x4320", "--pdf", "%OUT%"}, kRefused,
            "--screen-size"},
        {"the largest screen",
            {"render", "--screen", "main", "--screen-size", "7680x4320", "--out", "%OUT%"}, kWorks},
        {"an index code with an exponent", {"--index-code", "1e3", "info"}, kRefused,
            "--index-code"},
        {"an index code after a space", {"--index-code", " 1004", "info"}, kRefused,
            "--index-code"},
        {"an index code with a fraction that rounds",
            {"--index-code", "1003.9999999999999999", "info"}, kRefused, "--index-code"},
        {"an index code of digits", {"--index-code", "1004", "info"}, kWorks},
        {"an unknown option", {"--colour", "info"}, kRefused},
        {"no command", {}, kRefused},
        {"an unknown command", {"chart"}, kRefused},
        {"a command's unknown argument", {"render", "--screen", "main", "--wide"}, kRefused},
        // Qt's own options are not the tool's: refused as any unknown argument, never taken.
        {"Qt's style sheet option", {"info", "-stylesheet", "/nonexistent"}, kRefused},
        {"Qt's platform option", {"info", "-platform", "xcb"}, kRefused},
        // Numbers are decimal digits alone, as --week takes them.
        {"a bar with a sign", {"readout", "--bar", "+7"}, kRefused, "「+7」"},
        {"a bar after a blank", {"readout", "--bar", " 7"}, kRefused, "「 7」"},
        {"a bar before a blank", {"readout", "--bar", "7 "}, kRefused, "「7 」"},
        {"a bar with leading zeros", {"readout", "--bar", "007"}, kRefused, "「007」"},
        {"a bar", {"readout", "--bar", "7"}, kWorks},
        {"a display with a sign",
            {"render", "--screen", "trend", "--mode", "+2", "--out", "%OUT%"}, kRefused, "「trend」"},
        {"a display after a blank",
            {"render", "--screen", "trend", "--mode", " 2", "--out", "%OUT%"}, kRefused},
        {"a display before a blank",
            {"render", "--screen", "trend", "--mode", "2 ", "--out", "%OUT%"}, kRefused},
        {"a display with a leading zero",
            {"render", "--screen", "trend", "--mode", "02", "--out", "%OUT%"}, kRefused},
        {"a display", {"render", "--screen", "trend", "--mode", "2", "--out", "%OUT%"}, kWorks},
        {"a week with leading zeros", {"advice", "--week", "0250"}, kRefused, "「0250」"},
        {"a week after a blank", {"advice", "--week", " 250"}, kRefused, "「 250」"},
        {"a week across a line break", {"advice", "--week", "2\n50"}, kRefused, "「2\\x0A50」"},
        {"a week", {"advice", "--week", "250"}, kWorks},
    };
    Installation install;
    ASSERT_TRUE(install.valid());
    const QString folder = install.root() + QStringLiteral("/out");
    ASSERT_TRUE(QDir().mkdir(folder));
    for (const ArgumentCase& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList arguments {"--install-dir", install.programDir()};
        if (!c.arguments.isEmpty() && c.arguments.front() == QLatin1String("--index-code"))
            arguments = c.arguments.mid(0, 2) + arguments + c.arguments.mid(2);
        else
            arguments += WithOutput(c.arguments, folder + QStringLiteral("/made"));
        const ProgramOutcome run = RunProgram(kCli, arguments);
        ASSERT_TRUE(run.ended) << run.signal;
        EXPECT_EQ(run.status, c.expected.status) << run.err.toStdString();
        const QStringList lines = ErrorLines(run.err);
        EXPECT_EQ(lines.size(), c.expected.lines) << run.err.toStdString();
        for (const QString& line : lines) {
            EXPECT_TRUE(IsOwnJapaneseLine(line)) << line.toStdString();
            EXPECT_TRUE(line.contains(QRegularExpression(QStringLiteral("[\\x{3040}-\\x{30ff}]"))))
                << line.toStdString();
            EXPECT_TRUE(line.contains(QString::fromUtf8(c.says))) << line.toStdString();
        }
    }
}

// The same fault of render and print reads the same.
TEST(FaultTable, RenderAndPrintTellAFaultInOneForm)
{
    Installation install;
    ASSERT_TRUE(install.valid());
    ASSERT_TRUE(Write(install.dataDir() + QStringLiteral("w/1/w1004"),
        Read(install.dataDir() + QStringLiteral("w/1/w1004")).left(26 * 100)));
    const QString folder = install.root() + QStringLiteral("/out");
    ASSERT_TRUE(QDir().mkdir(folder));
    const ProgramOutcome render = RunProgram(kCli,
        {"--install-dir", install.programDir(), "render", "--screen", "main", "--out",
            folder + "/made.png"});
    const ProgramOutcome print = RunProgram(kCli,
        {"--install-dir", install.programDir(), "print", "--page", "main", "--pdf",
            folder + "/made.pdf"});
    EXPECT_EQ(render.status, 1);
    EXPECT_EQ(print.status, 1);
    EXPECT_FALSE(render.err.isEmpty());
    EXPECT_EQ(render.err, print.err);
}

// Folder names that hold a line break, terminal controls or characters that act unseen come
// back escaped, on standard output as in the messages.
TEST(FaultTable, FolderNamesAreEchoedEscaped)
{
    const struct
    {
        const char* name;
        QString folder;
        QString shown;
    } cases[] = {
        {"a line break", QStringLiteral("x\nlastBar=1"), QStringLiteral("x\\x0AlastBar=1")},
        {"an escape sequence", QStringLiteral("x\x1b[2Jy"), QStringLiteral("x\\x1B[2Jy")},
        {"a right-to-left override", QStringLiteral("x\u202Ey"), QStringLiteral("x\\u202Ey")},
        {"a left-to-right mark", QStringLiteral("x\u200Ey"), QStringLiteral("x\\u200Ey")},
        {"a right-to-left mark", QStringLiteral("x\u200Fy"), QStringLiteral("x\\u200Fy")},
        {"an Arabic letter mark", QStringLiteral("x\u061Cy"), QStringLiteral("x\\u61Cy")},
        {"a zero-width space", QStringLiteral("x\u200By"), QStringLiteral("x\\u200By")},
        {"a word joiner", QStringLiteral("x\u2060y"), QStringLiteral("x\\u2060y")},
        {"a byte order mark", QStringLiteral("x\uFEFFy"), QStringLiteral("x\\uFEFFy")},
        {"a soft hyphen", QStringLiteral("x\u00ADy"), QStringLiteral("x\\uADy")},
        {"a C1 control", QStringLiteral("x\u0085y"), QStringLiteral("x\\x85y")},
        {"a carriage return", QStringLiteral("x\ry"), QStringLiteral("x\\x0Dy")},
        // A name holding the four characters \x1B reads otherwise than one holding ESC.
        {"a backslash", QStringLiteral("x\\x1By"), QStringLiteral("x\\\\x1By")},
        {"a Hangul choseong filler", QStringLiteral("x\u115Fy"), QStringLiteral("x\\u115Fy")},
        {"a Hangul filler", QStringLiteral("x\u3164y"), QStringLiteral("x\\u3164y")},
        {"a combining grapheme joiner", QStringLiteral("x\u034Fy"), QStringLiteral("x\\u34Fy")},
        {"a variation selector", QStringLiteral("x\uFE0Fy"), QStringLiteral("x\\uFE0Fy")},
        {"a blank Braille pattern", QStringLiteral("x\u2800y"), QStringLiteral("x\\u2800y")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Installation install(c.folder);
        ASSERT_TRUE(install.valid());
        const ProgramOutcome info
            = RunProgram(kCli, {"--install-dir", install.programDir(), "info"});
        ASSERT_EQ(info.status, 0) << info.err.toStdString();
        const QStringList lines = QString::fromUtf8(info.out).split('\n', Qt::SkipEmptyParts);
        EXPECT_EQ(lines.filter(QRegularExpression("^lastBar=")).size(), 1);
        EXPECT_TRUE(lines.contains(QStringLiteral("programDir=") + install.root() + '/' + c.shown))
            << info.out.toStdString();
        const QString out = install.root() + '/' + c.folder + QStringLiteral("/made.png");
        const ProgramOutcome render = RunProgram(kCli,
            {"--install-dir", install.programDir(), "render", "--screen", "main", "--out", out});
        ASSERT_EQ(render.status, 0) << render.err.toStdString();
        EXPECT_EQ(QString::fromUtf8(render.out),
            install.root() + '/' + c.shown + QStringLiteral("/made.png\n"));
        QFile::remove(install.programDir() + QStringLiteral("/driver"));
        const ProgramOutcome missing
            = RunProgram(kCli, {"--install-dir", install.programDir(), "info"});
        EXPECT_EQ(ErrorLines(missing.err).size(), 1);
        EXPECT_TRUE(QString::fromUtf8(missing.err).contains(install.root() + '/' + c.shown))
            << "names the folder looked in: " << missing.err.toStdString();
    }
}

// A pipe or device reached through a link names no file: it is told as not a file.
TEST(FaultTable, AnOutputThatIsAPipeThroughALinkIsNotAFile)
{
    Installation install;
    ASSERT_TRUE(install.valid());
    for (const char* link : {"/dev/stdout", "/proc/self/fd/1"}) {
        SCOPED_TRACE(link);
        const ProgramOutcome run = RunProgram(kCli,
            {"--install-dir", install.programDir(), "render", "--screen", "main", "--out", link});
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(
            QString::fromUtf8(run.err).contains(QStringLiteral("通常のファイルではありません。")))
            << run.err.toStdString();
    }
}

// The tool leaves nothing in the temporary folder, whether it ends or a signal ends it.
TEST(FaultTable, RunsLeaveNothingInTheTemporaryFolder)
{
    Installation install;
    ASSERT_TRUE(install.valid());
    const QString tmp = install.tmpDir();
    ProgramSetup setup;
    setup.tmpDir = tmp;
    for (const QStringList& command : {QStringList {"info"}, QStringList {"advice"}}) {
        const ProgramOutcome run = RunProgram(
            kCli, QStringList {"--install-dir", install.programDir()} + command, setup);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(Tree(tmp), QStringList());
    }
    // Ended while it watches the host's files, once it has made anything in the temporary
    // folder, as a session's end ends it (SIGPIPE it ignores: a closed standard output is told
    // as a failed write).
    setup.watchedFolder = tmp;
    for (const int signalNumber : EndingSignals()) {
        SCOPED_TRACE("signal " + std::to_string(signalNumber));
        setup.signalOnCreate = signalNumber;
        const ProgramOutcome run = RunProgram(
            kCli, {"--install-dir", install.programDir(), "watch", "--timeout", "30"}, setup);
        EXPECT_EQ(run.signal, signalNumber) << run.status << " " << run.err.toStdString();
        EXPECT_EQ(Tree(tmp), QStringList());
    }
}

// ---------------------------------------------------------------------------------------------
// The pictures as every program reads them (the splash picture is read by the viewer alone):
// whole, or no picture and the fault, and nothing said by the decoders.

TEST(FaultTable, EveryPictureIsDecodedWholeOrNotAtAll)
{
    const char* const pictures[] = {"startup3.jpg", "bgimaged.gif", "title5.BMP", "SAMURAI5.BMP"};
    for (const char* picture : pictures) {
        for (const Fault& fault : kFileFaults) {
            SCOPED_TRACE(std::string(picture) + ", " + fault.name);
            QTemporaryDir dir;
            ASSERT_TRUE(dir.isValid());
            const QString path = dir.filePath(QString::fromLatin1(picture));
            ASSERT_TRUE(QFile::copy(kDemo + '/' + picture, path));
            ASSERT_TRUE(fault.spoil(path));
            ChildLimits limits;
            limits.obeyPermissions = true;
            const ChildResult child = RunInChild(
                [&] {
                    // What the decoders write to standard error is caught in a file.
                    const QString said = dir.filePath(QStringLiteral("said"));
                    std::fflush(stderr);
                    ::dup2(
                        ::open(QFile::encodeName(said).constData(), O_WRONLY | O_CREAT, 0600), 2);
                    const PictureRead read = ReadPicture(path);
                    std::fflush(stderr);
                    return (read.image.isNull() ? QStringLiteral("none")
                                                : QStringLiteral("picture"))
                               .toStdString()
                        + "|" + read.fault.toStdString() + "|" + Read(said).toStdString();
                },
                limits);
            ASSERT_TRUE(child.finished) << "signal " << child.signal;
            const QStringList parts = QString::fromStdString(child.output).split('|');
            ASSERT_EQ(parts.size(), 3) << child.output;
            const QLatin1String name(fault.name);
            // All of a JPEG's pixels come before its last byte, which only closes the file.
            const bool whole = name == QLatin1String("cut one byte before the end")
                && QLatin1String(picture) == QLatin1String("startup3.jpg");
            EXPECT_EQ(parts[0], whole ? QStringLiteral("picture") : QStringLiteral("none"));
            EXPECT_EQ(parts[1].isEmpty(), whole || name == QLatin1String("missing"))
                << parts[1].toStdString();
            EXPECT_EQ(parts[2], QString()) << "said: " << parts[2].toStdString();
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The viewer, where there is no display: one Japanese line and status 1, and nothing left in the
// temporary folder.

TEST(FaultTable, WithoutADisplayTheProgramsSayWhyInOneLine)
{
    Installation install;
    ASSERT_TRUE(install.valid());
    const QString tmp = install.tmpDir();
    const QString home = install.root() + QStringLiteral("/home");
    ASSERT_TRUE(QDir().mkdir(home));
    const struct
    {
        const char* name;
        QString program;
        QStringList environment;
        const char* line;
    } cases[] = {
        {"the viewer", QStringLiteral(SORAMINA_BUILD_DIR "/soramina"), {},
            "画面に接続できません。 表示先（DISPLAY）が設定されていません。"},
        {"the viewer on a display that is not there",
            QStringLiteral(SORAMINA_BUILD_DIR "/soramina"), {"DISPLAY=:98765"},
            "画面に接続できません。 表示先 :98765 に接続できません。"},
        // The platform's name as it was set, also where it is not ASCII.
        {"the viewer on a platform named in full-width letters with an escape",
            QStringLiteral(SORAMINA_BUILD_DIR "/soramina"),
            {QStringLiteral("QT_QPA_PLATFORM=ｘｃｂ\x1b")},
            "画面に接続できません。 表示の方式 ｘｃｂ\\x1B を使えません。"},
        // Started where no `driver` is, as from the menu: the display is the first thing it needs.
        {"the viewer started outside a program directory",
            QStringLiteral(SORAMINA_BUILD_DIR "/soramina"), {"HOME=" + home, "XDG_DATA_HOME=" + home},
            "画面に接続できません。 表示先（DISPLAY）が設定されていません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramSetup setup;
        setup.tmpDir = tmp;
        setup.environment = c.environment;
        const ProgramOutcome run = RunProgram(c.program, {}, setup);
        ASSERT_TRUE(run.ended) << "signal " << run.signal << ": " << run.err.toStdString();
        EXPECT_EQ(run.status, 1);
        const QStringList lines = ErrorLines(run.err);
        ASSERT_EQ(lines.size(), 1) << run.err.toStdString();
        EXPECT_TRUE(lines.front().startsWith(QString::fromUtf8(c.line))) << run.err.toStdString();
        EXPECT_TRUE(IsOwnJapaneseLine(lines.front())) << run.err.toStdString();
        EXPECT_EQ(Tree(tmp), QStringList());
    }
}

// A program folder named in another code page (Shift_JIS bytes, as an archive made on Windows
// unpacks them): the tool started in it reads it and writes beside it as in any folder, and names
// it with the bytes that are not UTF-8 written as numbers.
TEST(FaultTable, AProgramFolderNamedInAnotherCodePageIsUsedAsItIs)
{
    Installation install;
    ASSERT_TRUE(install.valid());
    const struct
    {
        QStringList arguments;
        const char* written; // the file the command writes in the folder, if any
    } cases[] = {
        {{"info"}, nullptr},
        {{"bars"}, nullptr},
        {{"advice"}, nullptr},
        {{"render", "--screen", "trend", "--out", "out.png"}, "out.png"},
        {{"print", "--page", "trend", "--pdf", "out.pdf"}, "out.pdf"},
    };
    const auto fileBytes = [](const QByteArray& path) {
        std::ifstream in(path.toStdString(), std::ios::binary);
        return QByteArray::fromStdString(
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    };
    // The same commands in the folder under its own name give what is expected.
    std::vector<ProgramOutcome> expected;
    std::vector<QByteArray> expectedFiles;
    for (const auto& c : cases) {
        ProgramSetup setup;
        setup.workingDirectory = install.programDir();
        expected.push_back(RunProgram(kCli, c.arguments, setup));
        ASSERT_EQ(expected.back().status, 0) << expected.back().err.toStdString();
        const QString written = install.programDir() + QLatin1Char('/') + QLatin1String(c.written);
        expectedFiles.push_back(c.written ? fileBytes(QFile::encodeName(written)) : QByteArray());
        if (c.written) {
            ASSERT_TRUE(QFile::remove(written));
        }
    }

    const RenamedFolder folder(install.programDir(), kShiftJisFolderName);
    ASSERT_TRUE(folder.renamed());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        ProgramSetup setup;
        setup.workingDirectoryBytes = folder.path();
        const ProgramOutcome run = RunProgram(kCli, c.arguments, setup);
        ASSERT_TRUE(run.ended);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(run.err, QByteArray());
        if (c.arguments.front() == QLatin1String("info")) {
            QByteArrayList lines = run.out.split('\n');
            QByteArrayList expectedLines = expected[i].out.split('\n');
            EXPECT_EQ(QString::fromUtf8(lines.takeFirst()),
                QStringLiteral("programDir=") + EscapedText(ShownFileName(folder.path())));
            expectedLines.removeFirst();
            EXPECT_EQ(lines, expectedLines);
        } else if (c.written) {
            const QByteArray written = fileBytes(folder.path() + '/' + c.written);
            // A PNG names what it wrote, and is the same picture; a PDF carries its time.
            if (QByteArray(c.written).endsWith(".png")) {
                EXPECT_EQ(run.out, QByteArray("./") + c.written + '\n');
                EXPECT_EQ(written, expectedFiles[i]);
            } else {
                EXPECT_EQ(run.out, expected[i].out);
                EXPECT_TRUE(written.startsWith("%PDF-")) << written.left(16).toStdString();
            }
        } else {
            EXPECT_EQ(run.out, expected[i].out);
        }
    }

    ASSERT_EQ(::unlink((folder.path() + "/driver").constData()), 0);
    ProgramSetup setup;
    setup.workingDirectoryBytes = folder.path();
    const ProgramOutcome run = RunProgram(kCli, {"info"}, setup);
    EXPECT_EQ(run.status, 1);
    const QStringList lines = ErrorLines(run.err);
    ASSERT_EQ(lines.size(), 1) << run.err.toStdString();
    EXPECT_TRUE(lines.front().endsWith(EscapedText(ShownFileName(folder.path()))))
        << run.err.toStdString();
    EXPECT_FALSE(lines.front().contains(QChar(0xFFFD))) << run.err.toStdString();
}

// The viewer without a runtime directory or a session bus: it makes its own runtime directory,
// says nothing of it, and any signal that ends it leaves the temporary folder as it was.
TEST(FaultTable, TheViewerLeavesNothingInTheTemporaryFolder)
{
    Installation install;
    ASSERT_TRUE(install.valid());
    const QString tmp = install.tmpDir();
    std::vector<int> signalNumbers = EndingSignals();
    signalNumbers.push_back(SIGPIPE);
    for (const int signalNumber : signalNumbers) {
        SCOPED_TRACE("signal " + std::to_string(signalNumber));
        ProgramSetup setup;
        setup.tmpDir = tmp;
        setup.environment = {QStringLiteral("QT_QPA_PLATFORM=offscreen")};
        setup.workingDirectory = install.programDir();
        // Ended when it makes anything in the temporary folder, as a session's end ends it.
        setup.watchedFolder = tmp;
        setup.signalOnCreate = signalNumber;
        const ProgramOutcome run
            = RunProgram(QStringLiteral(SORAMINA_BUILD_DIR "/soramina"), {}, setup);
        EXPECT_EQ(run.signal, signalNumber) << run.status << " " << run.err.toStdString();
        EXPECT_FALSE(run.err.contains("QStandardPaths")) << run.err.toStdString();
        EXPECT_EQ(Tree(tmp), QStringList());
    }
}

// The processes this one has been left as the subreaper of, by name; each is ended.
QStringList EndLeftProcesses()
{
    QStringList names;
    for (int round = 0; round < 10; ++round) {
        QList<pid_t> left;
        for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            bool number = false;
            const pid_t pid = pid_t(entry.toInt(&number));
            const QByteArray stat = Read(QStringLiteral("/proc/%1/stat").arg(entry));
            const qsizetype close = stat.lastIndexOf(')');
            // "pid (name) state ppid …"
            const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
            if (!number || close < 0 || fields.size() < 2 || fields[1].toInt() != ::getpid())
                continue;
            const qsizetype open = stat.indexOf('(');
            names << QString::fromUtf8(stat.mid(open + 1, close - open - 1));
            left << pid;
        }
        if (left.isEmpty())
            break;
        for (const pid_t pid : left) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
    return names;
}

// The viewer on a display, in a session without a bus or a runtime directory, where
// dbus-launch is installed: it launches no bus of its own. Once it has ended, no process it
// started is left, nothing is written in HOME or the temporary folder, and nothing is said in
// English.
TEST(FaultTable, TheViewerLaunchesNoBusOfItsOwn)
{
    ASSERT_EQ(::access("/usr/bin/dbus-launch", X_OK), 0)
        << "dbus-launch (dbus-x11) is not installed: the row would prove nothing";
    const VirtualDisplay display;
    ASSERT_FALSE(display.name().isEmpty()) << "Xvfb cannot be started";
    Installation install;
    ASSERT_TRUE(install.valid());
    const QString tmp = install.tmpDir();
    const QString home = install.root() + QStringLiteral("/home");
    ASSERT_TRUE(QDir().mkdir(home));
    ProgramSetup setup;
    setup.tmpDir = tmp;
    setup.workingDirectory = install.programDir();
    setup.environment = {"DISPLAY=" + display.name(), "HOME=" + home,
        // libxkbcommon-x11 hands strndup a name that ends at its length, not at a NUL.
        QStringLiteral("ASAN_OPTIONS=%1:strict_string_checks=0")
            .arg(qEnvironmentVariable("ASAN_OPTIONS"))};
    // Ended as a session's end ends it, once its first window shows: a bus, if any, has been
    // asked for by then.
    setup.watcher = {"xdotool", "search", "--sync", "--onlyvisible", "--pid", "%PID%"};
    setup.signalWhenWatcherEnds = SIGTERM;
    const ChildResult child = RunInChild(
        [&] {
            // What the viewer starts and leaves running becomes this process's child.
            ::prctl(PR_SET_CHILD_SUBREAPER, 1);
            const ProgramOutcome run
                = RunProgram(QStringLiteral(SORAMINA_BUILD_DIR "/soramina"), {}, setup);
            const QStringList left = EndLeftProcesses();
            QByteArray bytes;
            QDataStream stream(&bytes, QIODevice::WriteOnly);
            stream << run.signal << run.status << run.err << left;
            return bytes.toStdString();
        },
        LongChild());
    ASSERT_TRUE(child.finished) << "signal " << child.signal;
    ProgramOutcome run;
    QStringList left;
    QDataStream stream(QByteArray::fromStdString(child.output));
    stream >> run.signal >> run.status >> run.err >> left;
    ASSERT_EQ(stream.status(), QDataStream::Ok);
    EXPECT_EQ(run.signal, SIGTERM) << "no window showed; status " << run.status << "\n"
                                   << run.err.toStdString();
    EXPECT_EQ(left, QStringList()) << "processes left running";
    EXPECT_EQ(Tree(home), QStringList());
    EXPECT_EQ(Tree(tmp), QStringList());
    for (const QString& line : ErrorLines(run.err))
        EXPECT_TRUE(IsOwnJapaneseLine(line)) << line.toStdString();
}

// The tool run from a folder named in another code page, on a program folder named by
// --install-dir: the trend page's header pictures come from the program folder, as the main
// page's do, not from the folder it was run in.
TEST(FaultTable, TheTrendPagesPicturesComeFromTheProgramFolder)
{
    Installation install;
    ASSERT_TRUE(install.valid());
    const QString caller = install.root() + QStringLiteral("/caller");
    ASSERT_TRUE(QDir().mkdir(caller));
    const RenamedFolder folder(caller, kShiftJisFolderName);
    ASSERT_TRUE(folder.renamed());
    for (const char* page : {"main", "trend"}) {
        SCOPED_TRACE(page);
        ProgramSetup setup;
        setup.workingDirectoryBytes = folder.path();
        const ProgramOutcome run = RunProgram(kCli,
            {"--install-dir", install.programDir(), "print", "--page", page, "--pdf", "out.pdf"},
            setup);
        ASSERT_TRUE(run.ended);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(run.err, QByteArray());
    }
}

// The viewer started as the menu starts it (in the home folder, no arguments) on a display,
// ended once its first window shows.
ProgramOutcome StartViewerFromTheMenu(const QString& home, const VirtualDisplay& display)
{
    ProgramSetup setup;
    setup.tmpDir = home + QStringLiteral("/tmp");
    QDir().mkpath(setup.tmpDir);
    setup.workingDirectory = home;
    // The user's folders from HOME alone, never the test's own.
    setup.environment = QStringList {"DISPLAY=" + display.name(), "HOME=" + home,
                            QStringLiteral("XDG_DATA_HOME="),
                            QStringLiteral("ASAN_OPTIONS=%1:strict_string_checks=0")
                                .arg(qEnvironmentVariable("ASAN_OPTIONS"))};
    setup.watcher = {"xdotool", "search", "--sync", "--onlyvisible", "--pid", "%PID%"};
    setup.signalWhenWatcherEnds = SIGTERM;
    return RunProgram(QStringLiteral(SORAMINA_BUILD_DIR "/soramina"), {}, setup);
}

// Links in place of the files and folders the viewer keeps for itself in the user's folder (the
// record of its copies, a copy, the prepared folder itself): nothing they lead to is written,
// and the viewer comes to its first window. The user's own `driver` in the home folder is never
// taken for a program folder's, nor written.
TEST(FaultTable, NothingOfOursIsWrittenThroughALink)
{
    const VirtualDisplay display;
    ASSERT_FALSE(display.name().isEmpty()) << "Xvfb cannot be started";
    const struct
    {
        const char* name;
        std::function<bool(const QString& prepared, const QString& outside)> place;
    } cases[] = {
        {"the record a link to a diary",
            [](const QString& prepared, const QString& outside) {
                return QFile::remove(prepared + "/.soramina-copies")
                    && QFile::link(outside + "/diary.txt", prepared + "/.soramina-copies");
            }},
        {"a copy a link to the user's file",
            [](const QString& prepared, const QString& outside) {
                return QFile::remove(prepared + "/OTG_GUSU.TXT")
                    && QFile::link(outside + "/diary.txt", prepared + "/OTG_GUSU.TXT");
            }},
        {"the prepared folder a link to a folder",
            [](const QString& prepared, const QString& outside) {
                return QDir(prepared).removeRecursively() && QFile::link(outside, prepared);
            }},
        {"the prepared folder a link to a file",
            [](const QString& prepared, const QString& outside) {
                return QDir(prepared).removeRecursively()
                    && QFile::link(outside + "/diary.txt", prepared);
            }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        const QString home = root.path() + QStringLiteral("/home");
        const QString outside = root.path() + QStringLiteral("/outside");
        const QString prepared = home + QStringLiteral("/.local/share/soramina");
        ASSERT_TRUE(QDir().mkpath(outside));
        ASSERT_TRUE(Write(outside + QStringLiteral("/diary.txt"), "Dear diary"));
        ASSERT_TRUE(QDir().mkpath(home));
        ASSERT_TRUE(Write(home + QStringLiteral("/driver"), "Shopping list: milk, eggs"));
        // A first start prepares the folder; the link is put in place of ours afterwards.
        const ProgramOutcome first = StartViewerFromTheMenu(home, display);
        ASSERT_EQ(first.signal, SIGTERM) << first.status << " " << first.err.toStdString();
        ASSERT_TRUE(QFileInfo::exists(prepared + QStringLiteral("/driver")));
        ASSERT_TRUE(c.place(prepared, outside));
        const QStringList before = Tree(outside);
        const ProgramOutcome run = StartViewerFromTheMenu(home, display);
        EXPECT_EQ(run.signal, SIGTERM) << run.status << " " << run.err.toStdString();
        EXPECT_EQ(Tree(outside), before);
        EXPECT_EQ(Read(outside + QStringLiteral("/diary.txt")), "Dear diary");
        EXPECT_EQ(Read(home + QStringLiteral("/driver")), "Shopping list: milk, eggs");
        for (const QString& line : ErrorLines(run.err))
            EXPECT_TRUE(IsOwnJapaneseLine(line)) << line.toStdString();
    }
}

// The development build started outside a program folder with a scratch home prepares the
// user's folder from the build's own program files, as the installed viewer does.
TEST(FaultTable, TheBuildsViewerPreparesTheUsersFolderFromItsOwnFiles)
{
    const VirtualDisplay display;
    ASSERT_FALSE(display.name().isEmpty()) << "Xvfb cannot be started";
    QTemporaryDir root;
    const QString home = root.path() + QStringLiteral("/home");
    ASSERT_TRUE(QDir().mkpath(home));
    const ProgramOutcome run = StartViewerFromTheMenu(home, display);
    EXPECT_EQ(run.signal, SIGTERM) << run.status << " " << run.err.toStdString();
    const QString prepared = home + QStringLiteral("/.local/share/soramina");
    EXPECT_EQ(Read(prepared + QStringLiteral("/driver")), "./\r\n");
    for (const char* name : {"OTG_KISU.TXT", "OTG_GUSU.TXT", "startup3.jpg"})
        EXPECT_EQ(Read(prepared + QLatin1Char('/') + QLatin1String(name)),
            Read(kDemo + QLatin1Char('/') + QLatin1String(name)))
            << name;
}

// ---------------------------------------------------------------------------------------------
// The environment a program is started in: a working folder removed meanwhile, too little
// memory, a platform or runtime folder that cannot be used, the viewer's own arguments.

const QString kViewer = QStringLiteral(SORAMINA_BUILD_DIR "/soramina");

// A working folder removed while the shell stays in it: a relative path names nothing, and is
// never taken from the program folder or another; an absolute one still serves.
TEST(FaultTable, ARemovedWorkingFolderNamesNothing)
{
    Installation install;
    ASSERT_TRUE(install.valid());
    const QString program = install.programDir();
    const struct
    {
        const char* name;
        QStringList arguments;
        Expected expected;
        const char* says;
    } cases[] = {
        {"a PNG to a relative path",
            {"--install-dir", program, "render", "--screen", "main", "--out", "made.png"}, kRefused,
            "--out"},
        {"a PDF to a relative path",
            {"--install-dir", program, "print", "--page", "main", "--pdf", "made.pdf"}, kRefused,
            "--pdf"},
        {"the program folder taken from the working folder", {"info"}, kRefused, "--install-dir"},
        {"a relative program folder", {"--install-dir", "program", "info"}, kRefused,
            "--install-dir"},
        {"a relative data folder", {"--install-dir", program, "--data-dir", "hostdata", "info"},
            kRefused, "--data-dir"},
        {"a PNG to an absolute path",
            {"--install-dir", program, "render", "--screen", "main", "--out",
                install.root() + "/made.png"},
            kWorks, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramSetup setup;
        setup.tmpDir = install.tmpDir();
        const QStringList before = Tree(install.root());
        setup.workingDirectory = install.root() + QStringLiteral("/gone");
        ASSERT_TRUE(QDir().mkdir(setup.workingDirectory));
        setup.removeWorkingDirectory = true;
        const ProgramOutcome run = RunProgram(kCli, c.arguments, setup);
        QStringList after = Tree(install.root());
        if (c.expected.status == 0) {
            EXPECT_TRUE(Read(install.root() + "/made.png").startsWith("\x89PNG"));
            QFile::remove(install.root() + "/made.png");
            after = Tree(install.root());
        }
        CheckRun(run, c.expected, QString::fromUtf8(c.says), before, after);
    }
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

constexpr const char* kNoAddressSpaceLimit
    = "the address sanitizer reserves terabytes of address space for its shadow memory, so no "
      "program of this build runs under an address space limit (ulimit -v): the low-memory rows "
      "run in the normal build";

// The limits the low-memory rows run under (ulimit -v, and ulimit -s where it is not the
// default; in KiB): from too little to start to enough for the largest screen, each cutting the
// runs at another step. Qt draws large pictures on threads of its own and waited for ever on
// one it could not start: at about 90000 and, where `ulimit -s` gives every thread a large
// stack, at any limit; fontconfig crashed at about 85000. Below about 75000 the dynamic loader
// fails and says so itself, before the program runs any code of its own.
struct MemoryLimits
{
    long long addressSpaceKiB;
    long long stackKiB = -1;
};
constexpr MemoryLimits kMemoryLimitsKiB[] = {{80000}, {85000}, {90000}, {100000}, {110000},
    {150000}, {200000}, {250000}, {300000}, {350000}, {400000}, {500000}, {300000, 131072},
    {400000, 262144}, {600000, 262144}};
constexpr long long kViewerMemoryLimitsKiB[]
    = {80000, 90000, 100000, 130000, 200000, 250000, 300000, 400000, 500000};

// Too little memory for a picture, a page or the program itself: the file is written whole, or
// the run ends with one Japanese line and status 1, the old file whole and nothing left beside
// it or in the temporary folder; never a crash or an English line.
TEST(FaultTable, TooLittleMemoryIsToldInOneLine)
{
    if (kAddressSanitizer)
        GTEST_SKIP() << kNoAddressSpaceLimit;
    const FileOutput outputs[] = {
        {"PNG", {"render", "--screen", "main", "--out", "%OUT%"}, "\x89PNG"},
        {"PNG of the largest screen",
            {"render", "--screen", "tactics", "--screen-size", "7680x4320", "--out", "%OUT%"},
            "\x89PNG"},
        {"PDF of the trend page", {"print", "--page", "trend", "--pdf", "%OUT%"}, "%PDF"},
        {"PDF of the main page for the largest screen",
            {"print", "--page", "main", "--screen-size", "7680x4320", "--pdf", "%OUT%"}, "%PDF"},
    };
    Installation install;
    ASSERT_TRUE(install.valid());
    const QString folder = install.root() + QStringLiteral("/out");
    const QString path = folder + QStringLiteral("/made");
    ASSERT_TRUE(QDir().mkdir(folder));
    for (const FileOutput& output : outputs) {
        for (const MemoryLimits& limit : kMemoryLimitsKiB) {
            SCOPED_TRACE(std::string(output.name) + ", ulimit -v "
                + std::to_string(limit.addressSpaceKiB) + " -s " + std::to_string(limit.stackKiB));
            ASSERT_TRUE(Write(path, kOldContent));
            ProgramSetup setup;
            setup.tmpDir = install.tmpDir();
            setup.addressSpaceLimit = limit.addressSpaceKiB * 1024;
            if (limit.stackKiB >= 0)
                setup.stackLimit = limit.stackKiB * 1024;
            const ProgramOutcome run = RunProgram(kCli,
                QStringList {"--install-dir", install.programDir()}
                    + WithOutput(output.command, path),
                setup);
            ASSERT_TRUE(run.ended) << "signal " << run.signal << ": " << run.err.toStdString();
            const QStringList lines = ErrorLines(run.err);
            if (run.status == 0) {
                EXPECT_EQ(lines, QStringList());
                EXPECT_TRUE(Read(path).startsWith(output.magic));
            } else {
                EXPECT_EQ(run.status, 1);
                ASSERT_EQ(lines.size(), 1) << run.err.toStdString();
                EXPECT_TRUE(lines.front().startsWith(QStringLiteral("メモリが足りません。")))
                    << lines.front().toStdString();
                EXPECT_EQ(Read(path), kOldContent);
                EXPECT_TRUE(run.out.isEmpty());
            }
            EXPECT_EQ(Tree(folder), QStringList {QStringLiteral("/made ")
                                        + QString::number(QFileInfo(path).size())});
            EXPECT_EQ(Tree(setup.tmpDir), QStringList());
        }
    }
}

// The viewer started with too little memory: it runs (and is ended, as a session ends it), or it
// says so in one line and ends with status 1; never a crash, nothing left behind.
TEST(FaultTable, TheViewerStartsOrSaysItLacksMemory)
{
    if (kAddressSanitizer)
        GTEST_SKIP() << kNoAddressSpaceLimit;
    Installation install;
    ASSERT_TRUE(install.valid());
    for (const long long limit : kViewerMemoryLimitsKiB) {
        SCOPED_TRACE("ulimit -v " + std::to_string(limit));
        ProgramSetup setup;
        setup.tmpDir = install.tmpDir();
        setup.environment = {QStringLiteral("QT_QPA_PLATFORM=offscreen")};
        setup.workingDirectory = install.programDir();
        setup.addressSpaceLimit = limit * 1024;
        setup.watcher = {"sleep", "3"};
        setup.signalWhenWatcherEnds = SIGTERM;
        const ProgramOutcome run = RunProgram(kViewer, {}, setup);
        for (const QString& line : ErrorLines(run.err))
            EXPECT_TRUE(IsOwnJapaneseLine(line)) << line.toStdString();
        // Below the least it starts with, the viewer ends at once: a viewer that waits for a
        // thread that never started would be ended by the session, as a running one is.
        if (run.signal != SIGTERM || limit < kLeastViewerAddressSpaceKiB) {
            ASSERT_TRUE(run.ended) << "signal " << run.signal << ": " << run.err.toStdString();
            EXPECT_EQ(run.status, 1);
            const QStringList lines = ErrorLines(run.err);
            ASSERT_EQ(lines.size(), 1) << run.err.toStdString();
            EXPECT_TRUE(lines.front().startsWith(QStringLiteral("メモリが足りません。")))
                << lines.front().toStdString();
        }
        EXPECT_EQ(Tree(setup.tmpDir), QStringList());
    }
}

// A platform the environment names that cannot be reached: the tool draws offscreen all the
// same; the viewer says it has no display in its one line. Neither leaves its runtime folder.
TEST(FaultTable, APlatformNamedInTheEnvironmentIsNotWaitedFor)
{
    Installation install;
    ASSERT_TRUE(install.valid());
    const QString tmp = install.tmpDir();
    for (const char* platform : {"xcb", "wayland", "eglfs", "bogus"}) {
        SCOPED_TRACE(platform);
        ProgramSetup setup;
        setup.tmpDir = tmp;
        setup.environment = {QStringLiteral("QT_QPA_PLATFORM=") + QLatin1String(platform)};
        const ProgramOutcome tool
            = RunProgram(kCli, {"--install-dir", install.programDir(), "info"}, setup);
        ASSERT_TRUE(tool.ended) << "signal " << tool.signal << ": " << tool.err.toStdString();
        EXPECT_EQ(tool.status, 0) << tool.err.toStdString();
        EXPECT_EQ(tool.err, QByteArray());
        EXPECT_EQ(Tree(tmp), QStringList());
        setup.workingDirectory = install.programDir();
        const ProgramOutcome viewer = RunProgram(kViewer, {}, setup);
        ASSERT_TRUE(viewer.ended) << "signal " << viewer.signal << ": " << viewer.err.toStdString();
        EXPECT_EQ(viewer.status, 1);
        const QStringList lines = ErrorLines(viewer.err);
        ASSERT_EQ(lines.size(), 1) << viewer.err.toStdString();
        EXPECT_TRUE(lines.front().startsWith(QStringLiteral("画面に接続できません。")))
            << lines.front().toStdString();
        EXPECT_EQ(Tree(tmp), QStringList());
    }
}

// A runtime folder Qt will not take (open to others, another user's, missing) or a temporary
// folder that cannot hold one: both programs say nothing of it, and leave nothing behind.
TEST(FaultTable, AnUnfitRuntimeOrTemporaryFolderIsNotTold)
{
    Installation install;
    ASSERT_TRUE(install.valid());
    const QString openToOthers = install.root() + QStringLiteral("/open");
    ASSERT_TRUE(QDir().mkdir(openToOthers));
    ASSERT_EQ(::chmod(QFile::encodeName(openToOthers).constData(), 0755), 0);
    const QString readOnly = install.root() + QStringLiteral("/readonly");
    ASSERT_TRUE(QDir().mkdir(readOnly));
    ASSERT_EQ(::chmod(QFile::encodeName(readOnly).constData(), 0555), 0);
    const QString aFile = install.root() + QStringLiteral("/a-file");
    ASSERT_TRUE(Write(aFile, "not a folder\n"));
    // Another user's folder: root makes one; anyone else finds root's own.
    QString othersFolder = install.root() + QStringLiteral("/others");
    ASSERT_TRUE(QDir().mkdir(othersFolder));
    ASSERT_EQ(::chmod(QFile::encodeName(othersFolder).constData(), 0700), 0);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(othersFolder).constData(), 65534, 65534), 0);
    } else {
        othersFolder = QStringLiteral("/root");
    }
    const QString tmp = install.tmpDir();
    const struct
    {
        const char* name;
        QString runtime; // XDG_RUNTIME_DIR; empty: unset
        QString temporary; // TMPDIR
    } cases[] = {
        {"a runtime folder of mode 0755", openToOthers, tmp},
        {"another user's runtime folder", othersFolder, tmp},
        {"a runtime folder that is not there", install.root() + QStringLiteral("/none"), tmp},
        {"a runtime folder that is a file", aFile, tmp},
        {"a temporary folder that is a file", {}, aFile},
        {"a temporary folder that may not be written", {}, readOnly},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramSetup setup;
        setup.tmpDir = c.temporary;
        if (!c.runtime.isEmpty())
            setup.environment = {QStringLiteral("XDG_RUNTIME_DIR=") + c.runtime};
        const ProgramOutcome tool = RunProgram(kCli,
            {"--install-dir", install.programDir(), "render", "--screen", "main", "--out",
                install.root() + QStringLiteral("/made.png")},
            setup);
        ASSERT_TRUE(tool.ended) << "signal " << tool.signal << ": " << tool.err.toStdString();
        EXPECT_EQ(tool.status, 0) << tool.err.toStdString();
        EXPECT_EQ(tool.err, QByteArray());
        setup.environment << QStringLiteral("QT_QPA_PLATFORM=offscreen");
        setup.workingDirectory = install.programDir();
        setup.watcher = {"sleep", "3"};
        setup.signalWhenWatcherEnds = SIGTERM;
        const ProgramOutcome viewer = RunProgram(kViewer, {}, setup);
        EXPECT_EQ(viewer.signal, SIGTERM) << viewer.status << " " << viewer.err.toStdString();
        EXPECT_EQ(viewer.err, QByteArray());
        EXPECT_EQ(Tree(tmp), QStringList());
        EXPECT_EQ(Tree(openToOthers), QStringList());
    }
    ::chmod(QFile::encodeName(readOnly).constData(), 0755);
}

// The viewer's command line is its own: an argument it does not know, an option of Qt's among
// them, is told in one Japanese line, escaped, with status 2, before a display is looked for.
TEST(FaultTable, TheViewersArgumentsAreItsOwn)
{
    Installation install;
    ASSERT_TRUE(install.valid());
    const QString tmp = install.tmpDir();
    const struct
    {
        const char* name;
        QStringList arguments;
        QString shown;
    } cases[] = {
        {"an unknown option", {"--what"}, QStringLiteral("「--what」")},
        {"Qt's style sheet", {"-stylesheet", "/nonexistent"},
            QStringLiteral("「-stylesheet」 「/nonexistent」")},
        {"Qt's platform", {"-platform", "bogus"}, QStringLiteral("「-platform」 「bogus」")},
        {"Qt's style", {"-style", "fusion"}, QStringLiteral("「-style」 「fusion」")},
        {"an escape sequence", {"x\x1b[2Jy"}, QStringLiteral("「x\\x1B[2Jy」")},
        {"a right-to-left override", {QStringLiteral("x\u202Ey")}, QStringLiteral("「x\\u202Ey」")},
        {"a line break", {"x\ny"}, QStringLiteral("「x\\x0Ay」")},
        {"the demo twice", {"--demo", "--demo"}, QStringLiteral("「--demo」 「--demo」")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramSetup setup;
        setup.tmpDir = tmp;
        setup.workingDirectory = install.programDir();
        const ProgramOutcome run = RunProgram(kViewer, c.arguments, setup);
        ASSERT_TRUE(run.ended) << "signal " << run.signal << ": " << run.err.toStdString();
        EXPECT_EQ(run.status, 2);
        const QStringList lines = ErrorLines(run.err);
        ASSERT_EQ(lines.size(), 1) << run.err.toStdString();
        EXPECT_TRUE(lines.front().contains(c.shown + QStringLiteral(" という引数はありません。")))
            << lines.front().toStdString();
        EXPECT_EQ(Tree(tmp), QStringList());
    }
    // Bytes that are not UTF-8 are shown as their numbers.
    ProgramSetup setup;
    setup.tmpDir = tmp;
    setup.rawArguments = {kShiftJisFolderName};
    const ProgramOutcome run = RunProgram(kViewer, {}, setup);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(QString::fromUtf8(run.err).contains(kShiftJisFolderShown)) << run.err.toStdString();
}

// Help and version, of both programs, under the faults of standard output that the tool's
// results meet: written whole, or one line and status 1. The tool's version is the viewer's.
TEST(FaultTable, HelpAndVersionUnderEveryOutputFault)
{
    const struct
    {
        const char* name;
        QString program;
        QStringList arguments;
    } runs[] = {
        {"the viewer's help", kViewer, {"--help"}},
        {"the viewer's version", kViewer, {"--version"}},
        {"the tool's help", kCli, {"--help"}},
        {"the tool's version", kCli, {"--version"}},
    };
    const StreamFault faults[] = {
        {"/dev/full", Output::DeviceFull, -1, kRefused, "ディスクの空き容量が足りません。"},
        {"closed", Output::Closed, -1, kRefused, "書き込み先が開かれていません。"},
        {"a pipe whose reader has gone", Output::ReaderGone, -1, kRefused,
            "書き込み先が閉じられました。"},
        {"a file over the file size limit", Output::File, 10, kRefused,
            "ファイルが大きすぎます。"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& r : runs) {
        const ProgramOutcome whole = RunProgram(r.program, r.arguments);
        ASSERT_EQ(whole.status, 0) << r.name << ": " << whole.err.toStdString();
        for (const StreamFault& fault : faults) {
            SCOPED_TRACE(std::string(r.name) + ", " + fault.name);
            ProgramSetup setup;
            setup.output = fault.output;
            setup.fileSizeLimit = fault.fileSizeLimit;
            setup.outputFile = dir.filePath(QStringLiteral("out"));
            const ProgramOutcome run = RunProgram(r.program, r.arguments, setup);
            ASSERT_TRUE(run.ended) << run.signal;
            EXPECT_EQ(run.status, 1);
            const QStringList lines = ErrorLines(run.err);
            ASSERT_EQ(lines.size(), 1) << run.err.toStdString();
            EXPECT_TRUE(IsOwnJapaneseLine(lines.front())) << lines.front().toStdString();
            EXPECT_TRUE(lines.front().contains(QString::fromUtf8(fault.reason)))
                << lines.front().toStdString();
        }
    }
    EXPECT_EQ(RunProgram(kCli, {"--version"}).out, RunProgram(kViewer, {"--version"}).out);
}

// The messages echo a line break in a path or a value escaped, as any other control: the line
// stays one, and what the user typed is seen as typed.
TEST(FaultTable, MessagesEchoLineBreaksEscaped)
{
    Installation install;
    ASSERT_TRUE(install.valid());
    const QString program = install.programDir();
    const struct
    {
        const char* name;
        QStringList arguments;
        QString shown;
    } cases[] = {
        {"a line break in an output folder",
            {"render", "--screen", "main", "--out", install.root() + "/no\ndir/a.png"},
            install.root() + QStringLiteral("/no\\x0Adir/a.png")},
        {"a carriage return in a PDF's folder",
            {"print", "--page", "main", "--pdf", install.root() + "/no\rdir/a.pdf"},
            install.root() + QStringLiteral("/no\\x0Ddir/a.pdf")},
        {"a line break in a week", {"advice", "--week", "1\n2"}, QStringLiteral("「1\\x0A2」")},
        {"a blank week", {"advice", "--week", " "}, QStringLiteral("「 」")},
        {"a line break in a command", {"in\nfo"}, QStringLiteral("「in\\x0Afo」")},
        {"a backslash in a command", {"in\\x0Afo"}, QStringLiteral("「in\\\\x0Afo」")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramOutcome run
            = RunProgram(kCli, QStringList {"--install-dir", program} + c.arguments);
        EXPECT_EQ(run.status, 1);
        const QStringList lines = ErrorLines(run.err);
        ASSERT_EQ(lines.size(), 1) << run.err.toStdString();
        EXPECT_TRUE(lines.front().contains(c.shown)) << lines.front().toStdString();
    }
}

// Host files named in another case than the tool looks for: `info` names the files it opened.
TEST(FaultTable, InfoNamesTheFilesAsOpened)
{
    Installation install;
    ASSERT_TRUE(install.valid());
    const QString data = install.dataDir();
    ASSERT_TRUE(QDir(data).rename(QStringLiteral("w/1/w1004"), QStringLiteral("w/1/W1004")));
    ASSERT_TRUE(QDir(data).rename(QStringLiteral("w"), QStringLiteral("W")));
    ASSERT_TRUE(QDir(data).rename(QStringLiteral("date.wek"), QStringLiteral("DATE.WEK")));
    const ProgramOutcome run = RunProgram(kCli, {"--install-dir", install.programDir(), "info"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList lines = QString::fromUtf8(run.out).split('\n');
    EXPECT_TRUE(lines.contains(QStringLiteral("priceFile=") + data + QStringLiteral("W/1/W1004")))
        << run.out.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("dateFile=") + data + QStringLiteral("DATE.WEK")))
        << run.out.toStdString();
}

// A folder named by an argument in another code page: refused with its bytes shown, never
// taken for the folder with the replacement characters Qt would read.
TEST(FaultTable, AnArgumentThatIsNotUtf8IsRefusedAsItIs)
{
    Installation install;
    ASSERT_TRUE(install.valid());
    const RenamedFolder folder(install.programDir(), kShiftJisFolderName);
    ASSERT_TRUE(folder.renamed());
    ProgramSetup setup;
    setup.rawArguments = {"--install-dir", folder.path(), "info"};
    const ProgramOutcome run = RunProgram(kCli, {}, setup);
    EXPECT_EQ(run.status, 1);
    const QStringList lines = ErrorLines(run.err);
    ASSERT_EQ(lines.size(), 1) << run.err.toStdString();
    EXPECT_TRUE(lines.front().contains(EscapedText(ShownFileName(folder.path()))))
        << lines.front().toStdString();
    EXPECT_TRUE(lines.front().contains(QStringLiteral("UTF-8"))) << lines.front().toStdString();
}

// A GIF whose blocks are whole but whose image data ends halfway: the sub-blocks of its first
// image kept up to half of them, then closed by an empty sub-block and the trailer, as a whole
// file is. Empty when the GIF has no image.
QByteArray GifWithShortImageData(const QByteArray& gif)
{
    const auto at = [&gif](qsizetype i) { return std::uint8_t(gif[i]); };
    const auto colorTable = [](std::uint8_t flags) {
        return (flags & 0x80) ? qsizetype(3) << ((flags & 0x07) + 1) : 0;
    };
    qsizetype i = 13 + colorTable(at(10));
    while (i < gif.size() && at(i) == 0x21) {
        i += 2;
        while (at(i) != 0)
            i += at(i) + 1;
        ++i;
    }
    if (i >= gif.size() || at(i) != 0x2c)
        return {};
    i += 10 + colorTable(at(i + 9)) + 1;
    qsizetype blocks = 0;
    for (qsizetype k = i; at(k) != 0; k += at(k) + 1)
        ++blocks;
    for (qsizetype kept = 0; kept < blocks / 2; ++kept)
        i += at(i) + 1;
    return gif.left(i) + QByteArray("\x00\x3b", 2);
}

// Such a GIF is damaged as a cut one is: not drawn half, and told.
TEST(FaultTable, AGifWithShortImageDataIsDamaged)
{
    Installation install;
    ASSERT_TRUE(install.valid());
    const QString gif = install.programDir() + QStringLiteral("/bgimaged.gif");
    const QByteArray shortGif = GifWithShortImageData(Read(gif));
    ASSERT_FALSE(shortGif.isEmpty());
    ASSERT_TRUE(Write(gif, shortGif));
    const PictureRead read = DecodePicture(shortGif);
    EXPECT_TRUE(read.image.isNull());
    EXPECT_FALSE(read.fault.isEmpty());
    const QString out = install.root() + QStringLiteral("/made.png");
    const QStringList before = Tree(install.root());
    const ProgramOutcome run = RunProgram(
        kCli, {"--install-dir", install.programDir(), "render", "--screen", "main", "--out", out});
    EXPECT_TRUE(Read(out).startsWith("\x89PNG"));
    QFile::remove(out);
    CheckRun(run, kWarns, QStringLiteral("bgimaged.gif"), before, Tree(install.root()));
}

} // namespace
} // namespace soramina
