#include "platform/file_contract.h"

#include "platform/system_error_text.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace soramina {
namespace {

// Qt's message handler and the signal handlers are plain functions of the whole process, so
// what they share lives here; everything else reaches it only through the classes below.
std::atomic<int> trappedMessages {0};

void CountMessage(QtMsgType, const QMessageLogContext&, const QString&)
{
    trappedMessages.fetch_add(1, std::memory_order_relaxed);
}

#ifdef Q_OS_UNIX
std::atomic<int> writesInProgress {0};
std::atomic<int> waitingSignal {0};
char folderToRemove[4096];

// Every signal whose default action ends the program, but those that tell of a fault of the
// program itself (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGABRT, SIGSYS): after one of those
// nothing can be trusted to run, and the sanitizers take them.
std::vector<int> EndingSignals()
{
    std::vector<int> ending {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE,
        SIGXCPU, SIGVTALRM, SIGPROF, SIGIO,
#ifdef SIGPWR
        SIGPWR,
#endif
#ifdef SIGSTKFLT
        SIGSTKFLT,
#endif
    };
    for (int signalNumber = SIGRTMIN; signalNumber <= SIGRTMAX; ++signalNumber)
        ending.push_back(signalNumber);
    return ending;
}

[[noreturn]] void EndBySignal(int signalNumber)
{
    RemoveFolderOfRun();
    std::signal(signalNumber, SIG_DFL);
    // Inside its own handler the signal is blocked: let it through to end the program.
    sigset_t own;
    sigemptyset(&own);
    sigaddset(&own, signalNumber);
    ::pthread_sigmask(SIG_UNBLOCK, &own, nullptr);
    ::raise(signalNumber);
    ::_exit(128 + signalNumber);
}

void OnEndingSignal(int signalNumber)
{
    if (writesInProgress.load() > 0) {
        waitingSignal.store(signalNumber);
        return;
    }
    EndBySignal(signalNumber);
}

// Our handler for the ending signals, where they still have their default action (an ignored
// signal stays ignored, another handler stays).
void HandleEndingSignals()
{
    for (const int signalNumber : EndingSignals()) {
        struct sigaction current
        {
        };
        if (::sigaction(signalNumber, nullptr, &current) != 0 || current.sa_handler != SIG_DFL
            || (current.sa_flags & SA_SIGINFO))
            continue;
        struct sigaction ours
        {
        };
        ours.sa_handler = OnEndingSignal;
        ours.sa_flags = SA_RESTART;
        sigemptyset(&ours.sa_mask);
        ::sigaction(signalNumber, &ours, nullptr);
    }
}

// A file that takes what is written to it, to be looked at and dropped.
int CatchingFile()
{
#ifdef MFD_CLOEXEC
    const int fd = ::memfd_create("soramina-library-messages", MFD_CLOEXEC);
    if (fd >= 0)
        return fd;
#endif
    return ::open("/dev/null", O_WRONLY | O_CLOEXEC);
}
#endif

} // namespace

FileRead ReadWholeFile(const QString& path, qsizetype maxBytes)
{
    FileRead file = ReadFileHead(path, maxBytes + 1);
    if (file.status == FileReadStatus::Ok && file.bytes.size() > maxBytes)
        return {FileReadStatus::Unreadable, {}, SystemErrorText(EFBIG)};
    return file;
}

LibraryMessageTrap::LibraryMessageTrap()
    : previous_(qInstallMessageHandler(CountMessage))
    , before_(trappedMessages.load(std::memory_order_relaxed))
{
#ifdef Q_OS_UNIX
    std::fflush(stderr);
    caught_ = CatchingFile();
    savedError_ = caught_ >= 0 ? ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3) : -1;
    if (savedError_ >= 0)
        ::dup2(caught_, STDERR_FILENO);
#endif
}

LibraryMessageTrap::~LibraryMessageTrap()
{
#ifdef Q_OS_UNIX
    std::fflush(stderr);
    if (savedError_ >= 0) {
        ::dup2(savedError_, STDERR_FILENO);
        ::close(savedError_);
    }
    if (caught_ >= 0)
        ::close(caught_);
#endif
    qInstallMessageHandler(previous_);
}

bool LibraryMessageTrap::caughtAny() const
{
    if (trappedMessages.load(std::memory_order_relaxed) != before_)
        return true;
#ifdef Q_OS_UNIX
    std::fflush(stderr);
    struct stat info
    {
    };
    if (caught_ >= 0 && ::fstat(caught_, &info) == 0 && info.st_size > 0)
        return true;
#endif
    return false;
}

CriticalWriteSection::CriticalWriteSection()
{
#ifdef Q_OS_UNIX
    HandleEndingSignals();
    writesInProgress.fetch_add(1);
#endif
}

CriticalWriteSection::~CriticalWriteSection()
{
#ifdef Q_OS_UNIX
    if (writesInProgress.fetch_sub(1) == 1) {
        const int waiting = waitingSignal.exchange(0);
        if (waiting != 0)
            EndBySignal(waiting);
    }
#endif
}

EndingSignalsHeld::EndingSignalsHeld()
{
#ifdef Q_OS_UNIX
    sigset_t ending;
    sigemptyset(&ending);
    for (const int signalNumber : EndingSignals())
        sigaddset(&ending, signalNumber);
    ::pthread_sigmask(SIG_BLOCK, &ending, &before_);
#endif
}

EndingSignalsHeld::~EndingSignalsHeld()
{
#ifdef Q_OS_UNIX
    ::pthread_sigmask(SIG_SETMASK, &before_, nullptr);
#endif
}

void RemoveOnEndingSignal(const QByteArray& emptyFolder)
{
#ifdef Q_OS_UNIX
    if (emptyFolder.size() >= qsizetype(sizeof folderToRemove))
        return;
    std::memcpy(folderToRemove, emptyFolder.constData(), std::size_t(emptyFolder.size()) + 1);
    HandleEndingSignals();
#else
    Q_UNUSED(emptyFolder);
#endif
}

void RemoveFolderOfRun()
{
#ifdef Q_OS_UNIX
    if (folderToRemove[0] != 0)
        ::rmdir(folderToRemove);
#endif
}

} // namespace soramina
