/*
 * Runs a built program in a forked child and collects what it writes to standard output and
 * standard error, its exit status and the signal that ended it. Arguments, environment and names
 * are encoded before the fork, and StartChild then applies the setup in the child before execve.
 * The parent polls the pipes, an optional inotify watch and an optional watcher process until both
 * streams close or kMostSeconds pass. Created files and the watcher's end send signals to the
 * program. The parent then reaps the program and the watcher and turns the wait status into a
 * ProgramOutcome.
 */
#include "faults/program_run.h"

#include <QFile>

#include <fcntl.h>
#include <linux/securebits.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace soramina {
namespace {

// Once the poll loop passes this many seconds, the program's whole process group gets SIGKILL and
// the outcome reads as not ended.
constexpr int kMostSeconds = 60;

// Reads at most one chunk per call. End of file, or any error but EINTR, clears open so the poll
// loop stops watching this stream. EINTR leaves it open for the next poll.
void ReadInto(int fd, QByteArray& bytes, bool& open)
{
    char buffer[65536];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0)
        bytes.append(buffer, got);
    else if (got == 0 || errno != EINTR)
        open = false;
}

// Names the child opens, encoded before the fork: the child only makes system calls.
struct ChildNames
{
    QByteArray workingDirectory;
    QByteArray outputFile;
};

// Never returns. Exit status 126 means the working directory could not be entered or removed, and
// 127 means execve failed, so the parent sees these as ordinary exit statuses.
[[noreturn]] void StartChild(const std::vector<char*>& argv, const std::vector<char*>& env,
    const ProgramSetup& setup, const ChildNames& names, int outWrite, int errWrite, int outRead)
{
    ::setpgid(0, 0);
    // An empty name keeps the directory inherited from the test.
    if (!names.workingDirectory.isEmpty() && ::chdir(names.workingDirectory.constData()) != 0)
        ::_exit(126);
    // rmdir runs after chdir, so the program starts in a directory that no longer exists.
    if (setup.removeWorkingDirectory && ::rmdir(names.workingDirectory.constData()) != 0)
        ::_exit(126);
    // Ignored dispositions survive exec. Restoring the defaults makes a write to a reader that is
    // gone, or past RLIMIT_FSIZE, kill the program with a signal.
    std::signal(SIGPIPE, SIG_DFL);
    std::signal(SIGXFSZ, SIG_DFL);
    ::dup2(errWrite, STDERR_FILENO);
    // For NonBlockingPipe, the one-page pipe and O_NONBLOCK make writes return EAGAIN once the
    // test falls behind. For ReaderGone, the child drops its read end and the parent drops its
    // own, so writes hit EPIPE.
    switch (setup.output) {
    case Output::Pipe:
        ::dup2(outWrite, STDOUT_FILENO);
        break;
    case Output::NonBlockingPipe:
        ::dup2(outWrite, STDOUT_FILENO);
        ::fcntl(STDOUT_FILENO, F_SETPIPE_SZ, 4096);
        ::fcntl(STDOUT_FILENO, F_SETFL, ::fcntl(STDOUT_FILENO, F_GETFL) | O_NONBLOCK);
        break;
    case Output::DeviceFull:
        ::dup2(::open("/dev/full", O_WRONLY), STDOUT_FILENO);
        break;
    case Output::Closed:
        ::close(STDOUT_FILENO);
        break;
    case Output::ReaderGone:
        ::close(outRead);
        ::dup2(outWrite, STDOUT_FILENO);
        break;
    case Output::File:
        ::dup2(::open(QFile::encodeName(setup.outputFile).constData(), O_WRONLY | O_CREAT | O_TRUNC,
                   0644),
            STDOUT_FILENO);
        break;
    }
    if (setup.fileSizeLimit >= 0) {
        // Soft and hard limits are equal, so the program cannot raise them again.
        const rlimit limit {rlim_t(setup.fileSizeLimit), rlim_t(setup.fileSizeLimit)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (setup.addressSpaceLimit >= 0) {
        const rlimit limit {rlim_t(setup.addressSpaceLimit), rlim_t(setup.addressSpaceLimit)};
        ::setrlimit(RLIMIT_AS, &limit);
    }
    if (setup.stackLimit >= 0) {
        const rlimit limit {rlim_t(setup.stackLimit), rlim_t(setup.stackLimit)};
        ::setrlimit(RLIMIT_STACK, &limit);
    }
    // A signal that dumps core (SIGQUIT, SIGXCPU) leaves no core file in the test's folder.
    const rlimit noCore {0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    // Root keeps no capability across exec, so permissions refuse it as any user.
    if (setup.obeyPermissions && ::geteuid() == 0)
        ::prctl(PR_SET_SECUREBITS, SECBIT_NOROOT | SECBIT_NOROOT_LOCKED);
    ::execve(argv[0], argv.data(), env.data());
    ::_exit(127);
}

// Keeps the test's environment but drops any name that setup.environment redefines. It also drops
// the display and session-bus variables, and TMPDIR when the setup has its own. Then it appends
// TMPDIR and the setup's entries. For example, inherited HOME=/a with setup entry HOME=/b yields
// only HOME=/b, placed at the end.
std::vector<std::string> ChildEnvironment(const ProgramSetup& setup)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        // An entry without '=' makes find return npos, so the whole entry becomes the name.
        const std::string name = entry.substr(0, entry.find('='));
        bool replaced = false;
        for (const QString& own : setup.environment)
            replaced = replaced || own.startsWith(QString::fromStdString(name + "="));
        if (replaced || name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "XDG_RUNTIME_DIR"
            || name == "DBUS_SESSION_BUS_ADDRESS" || name == "QT_QPA_PLATFORM"
            || (name == "TMPDIR" && !setup.tmpDir.isEmpty()))
            continue;
        env.push_back(entry);
    }
    if (!setup.tmpDir.isEmpty())
        env.push_back("TMPDIR=" + setup.tmpDir.toStdString());
    for (const QString& entry : setup.environment)
        env.push_back(entry.toStdString());
    return env;
}

// Starts the watcher with its standard output on a pipe, whose end tells that it ended; the
// pid of the watcher, or -1.
pid_t StartWatcher(
    const ProgramSetup& setup, pid_t program, const std::vector<char*>& env, int* ended)
{
    std::vector<std::string> argv;
    for (const QString& a : setup.watcher)
        argv.push_back(QString(a)
                           .replace(QStringLiteral("%PID%"), QString::number(program))
                           .toLocal8Bit()
                           .toStdString());
    std::vector<char*> pointers;
    for (const std::string& a : argv)
        pointers.push_back(const_cast<char*>(a.c_str()));
    pointers.push_back(nullptr);
    int fds[2];
    // dup2 clears close-on-exec on the watcher's descriptor 1, so only that copy of the write end
    // survives exec.
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return -1;
    const pid_t watcher = ::fork();
    if (watcher == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::execvpe(pointers[0], pointers.data(), env.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    if (watcher < 0) {
        ::close(fds[0]);
        return -1;
    }
    *ended = fds[0];
    return watcher;
}

} // namespace

ProgramOutcome RunProgram(
    const QString& program, const QStringList& arguments, const ProgramSetup& setup)
{
    std::vector<std::string> argv {QFile::encodeName(program).toStdString()};
    for (const QString& a : arguments)
        argv.push_back(QFile::encodeName(a).toStdString());
    for (const QByteArray& a : setup.rawArguments)
        argv.push_back(a.toStdString());
    const std::vector<std::string> env = ChildEnvironment(setup);
    // Bytes, when given, take the place of the QString name, so names that are not UTF-8 can be
    // used.
    const ChildNames names {
        setup.workingDirectoryBytes.isEmpty() ? QFile::encodeName(setup.workingDirectory)
                                              : setup.workingDirectoryBytes,
        QFile::encodeName(setup.outputFile)};
    // These pointers point into argv and env, which live until RunProgram returns. They are built
    // before the fork.
    std::vector<char*> argPointers;
    for (const std::string& a : argv)
        argPointers.push_back(const_cast<char*>(a.c_str()));
    argPointers.push_back(nullptr);
    std::vector<char*> envPointers;
    for (const std::string& e : env)
        envPointers.push_back(const_cast<char*>(e.c_str()));
    envPointers.push_back(nullptr);

    int out[2];
    int err[2];
    // On failure the default outcome is returned, which reads as not ended.
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
        return {};
    int watch = -1;
    // The watch exists before the fork, so a file the program creates at once is still seen.
    if (setup.signalOnCreate != 0) {
        watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        ::inotify_add_watch(watch, QFile::encodeName(setup.watchedFolder).constData(), IN_CREATE);
    }
    const pid_t child = ::fork();
    if (child < 0)
        return {};
    if (child == 0)
        StartChild(argPointers, envPointers, setup, names, out[1], err[1], out[0]);
    ::close(out[1]);
    ::close(err[1]);
    int watcherEnded = -1;
    // The watcher receives the child's pid for %PID% and the same environment as the program.
    const pid_t watcher
        = setup.watcher.isEmpty() ? -1 : StartWatcher(setup, child, envPointers, &watcherEnded);
    // With ReaderGone, no reader is left anywhere, and standard output is not polled.
    if (setup.output == Output::ReaderGone) {
        ::close(out[0]);
        out[0] = -1;
    }

    ProgramOutcome outcome;
    // The loop runs until both streams close, which also waits for any process that inherited
    // them.
    bool outOpen = out[0] >= 0;
    bool errOpen = true;
    bool killed = false;
    const std::time_t deadline = std::time(nullptr) + kMostSeconds;
    while (outOpen || errOpen) {
        // poll skips negative descriptors, so an absent watch or watcher costs nothing.
        pollfd fds[4] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {watch, POLLIN, 0},
            {watcherEnded, POLLIN, 0}};
        if (!outOpen)
            fds[0].fd = -1;
        if (!errOpen)
            fds[1].fd = -1;
        // The one-second timeout lets the deadline be checked while the program is silent.
        if (::poll(fds, 4, 1000) < 0 && errno != EINTR)
            break;
        // The signal is sent once: the watch is closed after the first creation.
        if (fds[2].revents & POLLIN) {
            ::kill(child, setup.signalOnCreate);
            ::close(watch);
            watch = -1;
        }
        // The watcher's output is dropped: the end of its pipe is its end.
        if (fds[3].revents) {
            // fds[3].revents also catches POLLHUP. Reads drain the watcher's output until end of
            // file marks its end.
            char dropped[256];
            const ssize_t got = ::read(watcherEnded, dropped, sizeof dropped);
            if (got == 0 || (got < 0 && errno != EINTR)) {
                if (setup.signalWhenWatcherEnds != 0)
                    ::kill(child, setup.signalWhenWatcherEnds);
                ::close(watcherEnded);
                watcherEnded = -1;
            }
        }
        if (fds[0].revents)
            ReadInto(out[0], outcome.out, outOpen);
        if (fds[1].revents)
            ReadInto(err[0], outcome.err, errOpen);
        if (std::time(nullptr) > deadline) {
            ::kill(-child, SIGKILL);
            killed = true;
            break;
        }
    }
    if (out[0] >= 0)
        ::close(out[0]);
    ::close(err[0]);
    if (watch >= 0)
        ::close(watch);
    int status = 0;
    // Retries only on EINTR.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    if (watcher > 0) {
        // The watcher's pipe is still open, so the program finished first and the watcher is
        // killed.
        if (watcherEnded >= 0) {
            ::kill(watcher, SIGKILL);
            ::close(watcherEnded);
        }
        while (::waitpid(watcher, nullptr, 0) < 0 && errno == EINTR) { }
    }
    // The collected output is kept, while ended, status and signal stay at their defaults.
    if (killed)
        return outcome;
    // An exit(3) gives ended true, status 3, signal 0. Death by SIGTERM gives ended false, status
    // -1, signal 15.
    outcome.ended = WIFEXITED(status);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return outcome;
}

} // namespace soramina
