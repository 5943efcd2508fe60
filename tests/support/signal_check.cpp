/*
 * Starts a program with one signal reset to its default, then watches the program's SigIgn mask in
 * /proc/<pid>/status. Polling happens about every 50 ms and stops once the signal shows as
 * ignored, the program ends, or 30 seconds pass. The program is killed and reaped in every case.
 */
#include "support/signal_check.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <csignal>

namespace soramina {
namespace {

// The SigIgn mask of a running process; 0 when it cannot be read.
unsigned long long IgnoredSignals(qint64 pid)
{
    // An unreadable status file gives 0, which reads as nothing ignored, so polling simply goes
    // on.
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigIgn:"))
            return line.mid(7).trimmed().toULongLong(nullptr, 16);
    }
    return 0;
}

} // namespace

bool ComesToIgnoreSignal(const QString& program, const QStringList& arguments,
    const QString& workingDirectory, const QProcessEnvironment& environment, int signal)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingDirectory);
    // This runs in the child before exec, so an ignore seen later comes from the program and not
    // from the disposition the test runner left.
    process.setChildProcessModifier([signal] { std::signal(signal, SIG_DFL); });
    process.start(program, arguments);
    if (!process.waitForStarted())
        return false;
    // For example, SIGINT (2) gives bit 1, the mask 0x2.
    const unsigned long long bit = 1ull << (signal - 1);
    bool ignored = false;
    const QDeadlineTimer deadline(30000);
    while (!ignored && process.state() == QProcess::Running && !deadline.hasExpired()) {
        ignored = (IgnoredSignals(process.processId()) & bit) != 0;
        if (!ignored)
            process.waitForFinished(50);
    }
    process.kill();
    process.waitForFinished();
    return ignored;
}

} // namespace soramina
