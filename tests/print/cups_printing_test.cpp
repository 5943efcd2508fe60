// Prints both pages through the default printer: a cupsd of the test's own (configuration,
// socket, spool and output in a temporary folder) with a cups-pdf queue as its default.
#include "print/main_page.h"
#include "print/printing.h"
#include "print/trend_page.h"

#include "print_fixture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <unistd.h>

namespace soramina {
namespace {

// The test skips when no executable file exists at this path, so machines without a CUPS scheduler
// are not failed.
const QString kCupsd = QStringLiteral("/usr/sbin/cupsd");
// PPD handed to lpadmin -P when the test queue is created.
const QString kCupsPdfPpd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");

// True only when the file opens, truncated to empty, and every byte of the UTF-8 text is written;
// a short write counts as failure.
bool WriteText(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(text.toUtf8()) == text.toUtf8().size();
}

// Runs a CUPS client program against the test's server; its output on failure.
bool RunClient(const QString& program, const QStringList& args, QString* output = nullptr)
{
    QProcess process;
    // Merged channels put the program's error messages into the same text that the assertions
    // print on failure.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    // After 30 s the process is killed and the call reports failure, though whatever output was
    // read still goes to the caller.
    const bool finished = process.waitForFinished(30000);
    if (!finished)
        process.kill();
    if (output)
        *output = QString::fromLocal8Bit(process.readAll());
    // Success needs all three: finished in time, not crashed, and exit code zero.
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A cupsd with everything of its own under a temporary folder, stopped by its process id when
// the test ends, and the cups-pdf instance file that sends its queue's output to that folder.
class CupsServer
{
public:
    // QTemporaryDir fills in the XXXXXX. The queue name joins the process id and a random number
    // below 100000, so pid 4242 and draw 17 give "soramina4242x17", and two runs on one machine
    // get different queues and instance files.
    CupsServer()
        : root_(QDir::tempPath() + QStringLiteral("/soramina-cups-XXXXXX"))
        , queue_(QStringLiteral("soramina%1x%2")
                     .arg(::getpid())
                     .arg(QRandomGenerator::global()->generate() % 100000))
    { }

    // The daemon is stopped in the body, before the member QTemporaryDir deletes its folder. The
    // instance file lies under /etc/cups, outside that folder, so it is removed here by name.
    ~CupsServer()
    {
        stop();
        if (!instanceFile_.isEmpty())
            QFile::remove(instanceFile_);
    }

    QString queue() const { return queue_; }
    QString outputDir() const { return root_.path() + QStringLiteral("/out"); }
    QString logFile() const { return root_.path() + QStringLiteral("/log/error_log"); }

    // Empty when the server runs; otherwise why it could not start.
    QString start()
    {
        // The checks run in order, and each returns the reason that the test prints when it skips.
        if (!QFileInfo(kCupsd).isExecutable())
            return kCupsd + QStringLiteral(" is not installed");
        if (::geteuid() != 0)
            return QStringLiteral("cupsd with the cups-pdf backend needs root");
        if (!root_.isValid())
            return QStringLiteral("no temporary folder");
        // The permission change below leaves the folder and its parents' contents reachable by the
        // filter processes.
        const QString dir = root_.path();
        // The filters run as user lp: the folder must be passable.
        QFile::setPermissions(dir,
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        // These are the folders that the two configuration files below name; "out" is where
        // cups-pdf writes.
        for (const char* sub : {"conf", "spool", "tmp", "cache", "state", "log", "out"}) {
            if (!QDir(dir).mkpath(QString::fromLatin1(sub)))
                return QStringLiteral("cannot make %1/%2").arg(dir, QString::fromLatin1(sub));
        }
        ::chmod(QFile::encodeName(dir + QStringLiteral("/tmp")).constData(), 01777);
        // The same socket is the Listen address and, after start, CUPS_SERVER for every client.
        socket_ = dir + QStringLiteral("/cups.sock");
        // Every location that cupsd writes is placed in the temporary folder, while its programs
        // and data come from the system install.
        const QString files = QStringLiteral(
            "ServerRoot %1/conf\nRequestRoot %1/spool\nTempDir %1/tmp\nCacheDir %1/cache\n"
            "StateDir %1/state\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
            "PageLog %1/log/page_log\nSystemGroup root\nServerBin /usr/lib/cups\n"
            "DataDir /usr/share/cups\n")
                                  .arg(dir);
        // The server listens only on the socket, with no browsing and no web interface, and opens
        // every location to its clients.
        const QString daemon = QStringLiteral(
            "LogLevel info\nListen %1\nBrowsing No\nWebInterface No\n"
            "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
            "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                                   .arg(socket_);
        // Both files must exist before cupsd starts, because it reads them through -c and -s.
        if (!WriteText(dir + QStringLiteral("/conf/cups-files.conf"), files)
            || !WriteText(dir + QStringLiteral("/conf/cupsd.conf"), daemon))
            return QStringLiteral("cannot write the cupsd configuration");

        // Label 2: every file carries its job number, so two pages never share a name.
        instanceFile_ = QStringLiteral("/etc/cups/cups-pdf-%1.conf").arg(queue_);
        // The instance file carries the queue's name. Out and AnonDirName both point at
        // outputDir(), so a job lands there whoever submits it.
        if (!WriteText(instanceFile_,
                QStringLiteral("Out %1\nAnonDirName %1\nLabel 2\n").arg(outputDir()))) {
            // Cleared so that the destructor does not remove a file this server never wrote.
            instanceFile_.clear();
            return QStringLiteral("cannot write the cups-pdf instance file");
        }

        // cupsd's own messages go to the test's output, and no pipe is left to fill.
        daemon_.setProcessChannelMode(QProcess::ForwardedChannels);
        // -f keeps cupsd in the foreground as the QProcess child, so the process id that stop()
        // signals is the scheduler's own.
        daemon_.start(kCupsd,
            {QStringLiteral("-f"), QStringLiteral("-c"), dir + QStringLiteral("/conf/cupsd.conf"),
                QStringLiteral("-s"), dir + QStringLiteral("/conf/cups-files.conf")});
        if (!daemon_.waitForStarted(10000))
            return QStringLiteral("cupsd did not start: ") + daemon_.errorString();
        // A pid_ of 0 tells stop() that there is nothing to stop.
        pid_ = daemon_.processId();
        // CUPS_SERVER sends lpstat, lpadmin and Qt's printer lookup to this server. LPDEST and
        // PRINTER are cleared so the default printer comes from the server alone.
        qputenv("CUPS_SERVER", QFile::encodeName(socket_));
        qunsetenv("LPDEST");
        qunsetenv("PRINTER");

        // lpstat -r succeeds either way; only its text tells that the scheduler answers.
        const QDeadlineTimer deadline(20000);
        QString status;
        // Polls every 100 ms for up to 20 s, and gives up at once if cupsd has exited.
        while (!RunClient(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &status)
            || !status.contains(QStringLiteral("scheduler is running"))) {
            if (deadline.hasExpired() || daemon_.state() == QProcess::NotRunning)
                return QStringLiteral("cupsd did not answer on ") + socket_;
            QThread::msleep(100);
        }
        // An empty string is the success value that the test checks.
        return {};
    }

    // The first lpadmin call creates an enabled queue with the cups-pdf device and the PPD; the
    // second, run only if the first succeeds, makes it the default. output holds the text of the
    // last call run.
    bool addDefaultPdfQueue(QString* output)
    {
        return RunClient(QStringLiteral("lpadmin"),
                   {QStringLiteral("-p"), queue_, QStringLiteral("-E"), QStringLiteral("-v"),
                       QStringLiteral("cups-pdf:/") + queue_, QStringLiteral("-P"), kCupsPdfPpd},
                   output)
            && RunClient(QStringLiteral("lpadmin"), {QStringLiteral("-d"), queue_}, output);
    }

    // No job of the queue is waiting or printing.
    bool queueEmpty() const
    {
        // A failing lpstat counts as "not empty", so the wait in the test goes on rather than
        // ending early.
        QString jobs;
        return RunClient(QStringLiteral("lpstat"), {QStringLiteral("-o"), queue_}, &jobs)
            && jobs.trimmed().isEmpty();
    }

    // A second call does nothing because pid_ is reset, so an explicit stop followed by the
    // destructor is harmless.
    void stop()
    {
        if (pid_ <= 0)
            return;
        ::kill(pid_t(pid_), SIGTERM);
        // SIGTERM gets 10 s; only after that is SIGKILL sent.
        if (!daemon_.waitForFinished(10000)) {
            ::kill(pid_t(pid_), SIGKILL);
            daemon_.waitForFinished(5000);
        }
        pid_ = 0;
        qunsetenv("CUPS_SERVER");
    }

private:
    // Owns the folder; everything under it is deleted with the server.
    QTemporaryDir root_;
    QString queue_;
    QString socket_;
    QString instanceFile_;
    QProcess daemon_;
    // Kept apart from daemon_ so that stop() knows whether the start got this far.
    qint64 pid_ = 0;
};

// Names only, sorted by name, so the loop below walks the files in a fixed order.
QStringList PdfFiles(const QString& dir)
{
    return QDir(dir).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

TEST(CupsPrintingTest, BothPagesReachTheDefaultPrinterAsOnePageEach)
{
    CupsServer cups;
    // A server that cannot start skips the test instead of failing it.
    const QString failure = cups.start();
    if (!failure.isEmpty())
        GTEST_SKIP() << "no cupsd of our own: " << failure.toStdString();
    QString output;
    ASSERT_TRUE(cups.addDefaultPdfQueue(&output)) << output.toStdString();
    // Confirms that Qt sees the new queue as the default printer before anything is printed.
    ASSERT_EQ(QPrinterInfo::defaultPrinter().printerName(), cups.queue());

    PrintFixture f;
    PrintState state = f.state();
    const BarArray smoothed = PrintFixture::Ramp(35, 0.15f);
    // A 300 x 80 title picture and a null portrait.
    const HeaderPictures pictures {QImage(300, 80, QImage::Format_RGB32), QImage()};
    PrinterPen pen;
    EXPECT_EQ(
        PrintOnDefaultPrinter(pen,
            [&](Canvas& page) {
                // The smoothed line is shown (1) and the cursor stands on bar 300.
                PrintMainPage(page, state, {f.index, smoothed, 1, 300, f.lastBarReadout}, pictures);
            }),
        PrintOutcome::Printed);
    EXPECT_EQ(
        PrintOnDefaultPrinter(pen, [&](Canvas& page) { PrintTrendPage(page, state, pictures); }),
        PrintOutcome::Printed);

    // cups-pdf writes into the file while the job runs: a file is whole once no job is left.
    const QDeadlineTimer deadline(60000);
    // Waits until both files exist and no job is left, or until 60 s have passed.
    while (!deadline.hasExpired() && (PdfFiles(cups.outputDir()).size() < 2 || !cups.queueEmpty()))
        QThread::msleep(200);
    const QStringList pdfs = PdfFiles(cups.outputDir());
    QFile log(cups.logFile());
    log.open(QIODevice::ReadOnly);
    // On a wrong count, prints the last 3000 characters of the cupsd error log to show why.
    ASSERT_EQ(pdfs.size(), 2) << log.readAll().right(3000).toStdString();
    for (const QString& pdf : pdfs) {
        ASSERT_TRUE(RunClient(
            QStringLiteral("pdfinfo"), {cups.outputDir() + QLatin1Char('/') + pdf}, &output))
            << output.toStdString();
        // The "\n" after the 1 keeps a count such as "Pages: 12" from matching.
        EXPECT_TRUE(output.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
            << pdf.toStdString() << "\n"
            << output.toStdString();
    }
}

} // namespace
} // namespace soramina
