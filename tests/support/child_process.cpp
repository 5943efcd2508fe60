/*
 * Runs a test body in a forked child under resource limits and hands back what it returned through
 * a pipe. The code can also place a FIFO, a link to /dev/zero or a directory where a file is
 * expected. In RunInChild, the child arms its alarm and goes through ApplyLimits (file size, then
 * address space, then capabilities). It then runs the body, writes the resulting string to the
 * pipe with WriteAll and leaves with _exit(0). Meanwhile the parent reads to end-of-file, reaps
 * the child and sorts its exit status into the result.
 */
#include "support/child_process.h"

#include <QDir>
#include <QFile>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
// This becomes 1 under GCC's sanitizer macro or Clang's feature test, and 0 otherwise. Only that
// value decides whether ApplyLimits sets RLIMIT_AS.
#define SORAMINA_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SORAMINA_UNDER_ASAN 1
#endif
#endif
#ifndef SORAMINA_UNDER_ASAN
#define SORAMINA_UNDER_ASAN 0
#endif

namespace soramina {
namespace {

// The address space of a child outside the sanitizer build (which reserves far more for itself).
constexpr rlim_t kMemoryLimit = rlim_t(4) << 30;

// The version 3 header takes two data words. All three capabilities are numbered below 32, so only
// the first word is touched. Clearing them in the permitted set as well as the effective one means
// the child cannot raise them again. The function returns false if either capget or capset fails.
bool DropPermissionOverrides()
{
    __user_cap_header_struct header {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] {};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        data[0].effective &= ~(1u << capability);
        data[0].permitted &= ~(1u << capability);
    }
    return syscall(SYS_capset, &header, data) == 0;
}

// The steps run in order and return false at the first failure. A negative fileSizeLimit skips the
// size limit.
bool ApplyLimits(const ChildLimits& limits)
{
    if (limits.fileSizeLimit >= 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit size {static_cast<rlim_t>(limits.fileSizeLimit),
            static_cast<rlim_t>(limits.fileSizeLimit)};
        if (setrlimit(RLIMIT_FSIZE, &size) != 0)
            return false;
    }
#if !SORAMINA_UNDER_ASAN
    // A reader that takes an endless file whole fails fast instead of filling the machine.
    const rlimit memory {kMemoryLimit, kMemoryLimit};
    if (setrlimit(RLIMIT_AS, &memory) != 0)
        return false;
#endif
    // Capabilities are dropped only when obeyPermissions is set, and only after both rlimits are
    // in place.
    return !limits.obeyPermissions || DropPermissionOverrides();
}

// Loops over partial writes. It stops silently on an error or a zero-byte write, so the parent
// then sees a shortened output.
void WriteAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
        if (wrote <= 0)
            return;
        done += static_cast<std::size_t>(wrote);
    }
}

} // namespace

ChildResult RunInChild(const std::function<std::string()>& body, const ChildLimits& limits)
{
    // If the pipe cannot be made, the result is the default ChildResult: finished false, signal 0
    // and an empty output.
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return {};
    // Stdio buffers are emptied before the fork, so that text buffered in the test program cannot
    // also be flushed from the child's copy of the buffers.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        return {};
    if (child == 0) {
        close(pipeFds[0]);
        // With SIGALRM at its default, a hang ends the child with signal SIGALRM and finished
        // false. A timeoutSeconds of 0 sets no alarm.
        alarm(limits.timeoutSeconds);
        const std::string output
            = ApplyLimits(limits) ? body() : std::string("the child's limits failed");
        WriteAll(pipeFds[1], output);
        // _exit leaves without running the test program's atexit handlers or static destructors in
        // the child.
        _exit(0);
    }
    // The parent must close its write end, or read would never see end-of-file after the child
    // closes its own.
    close(pipeFds[1]);
    ChildResult result;
    char buffer[4096];
    ssize_t got = 0;
    // A return of 0 is end-of-file. EINTR is retried, and any other error ends the loop with
    // whatever output was read so far.
    while ((got = read(pipeFds[0], buffer, sizeof buffer)) != 0) {
        if (got < 0 && errno != EINTR)
            break;
        if (got > 0)
            result.output.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeFds[0]);
    int status = 0;
    // waitpid is retried until it succeeds, which also reaps the child.
    while (waitpid(child, &status, 0) < 0) { }
    // finished needs a normal exit with status 0. signal stays 0 unless a signal ended the child.
    result.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return result;
}

// For a value outside the three enumerators, the switch falls through and the name is empty.
const char* NameOf(NotAFile kind)
{
    switch (kind) {
    case NotAFile::Fifo:
        return "FIFO";
    case NotAFile::EndlessDevice:
        return "link to /dev/zero";
    case NotAFile::Directory:
        return "directory";
    }
    return "";
}

// The path is turned into local 8-bit bytes for the POSIX calls. Each branch fails if anything
// already exists at the path, and the FIFO's mode 0644 is still subject to the umask.
bool PlaceNotAFile(const QString& path, NotAFile kind)
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case NotAFile::Fifo:
        return mkfifo(name.constData(), 0644) == 0;
    case NotAFile::EndlessDevice:
        return symlink("/dev/zero", name.constData()) == 0;
    case NotAFile::Directory:
        return QDir().mkdir(path);
    }
    return false;
}

} // namespace soramina
