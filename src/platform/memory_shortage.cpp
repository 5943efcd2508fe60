/*
 * Turns a failed allocation into std::bad_alloc and gives it one ending. A null QImage or QPixmap
 * throws, and the terminate handler set by EndOnLostShortage writes the out-of-memory line,
 * removes the run's folder and exits with status 1 for a bad_alloc that reached std::terminate.
 * TooLittleAddressSpace checks the soft limits against a need before libraries start.
 */
#include "platform/memory_shortage.h"

#include "platform/file_contract.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

#ifndef Q_OS_WIN
#include <sys/resource.h>
#endif

namespace soramina {

void CheckAllocated(const QImage& image)
{
    if (image.isNull())
        throw std::bad_alloc();
}

void CheckAllocated(const QPixmap& picture)
{
    if (picture.isNull())
        throw std::bad_alloc();
}

namespace {

// std::set_terminate takes a plain function: the handler before it lives beside it.
std::terminate_handler& PreviousHandler()
{
    static std::terminate_handler previous = nullptr;
    return previous;
}

[[noreturn]] void EndAfterLostException()
{
    // Rethrowing the current exception is the only way to learn its type; with none, or any other
    // type, control falls through to the previous handler.
    try {
        if (const std::exception_ptr lost = std::current_exception())
            std::rethrow_exception(lost);
    } catch (const std::bad_alloc&) {
        TellOutOfMemory();
        RemoveFolderOfRun();
        // _Exit ends without running atexit handlers or static destructors.
        std::_Exit(1);
    } catch (...) {
    }
    if (PreviousHandler())
        PreviousHandler()();
    std::abort();
}

} // namespace

void EndOnLostShortage()
{
    PreviousHandler() = std::set_terminate(EndAfterLostException);
}

bool TooLittleAddressSpace([[maybe_unused]] long long leastKiB)
{
#ifdef Q_OS_WIN
    return false;
#else
    // Example: leastKiB 100000 needs 102400000 bytes, so a soft limit of 80000000 on either
    // resource returns true; an unlimited or unreadable limit is skipped.
    const rlim_t neededBytes = rlim_t(leastKiB) * 1024;
    for (const int resource : {RLIMIT_AS, RLIMIT_DATA}) {
        rlimit limit {};
        if (::getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
            && limit.rlim_cur < neededBytes)
            return true;
    }
    return false;
#endif
}

int TellOutOfMemory()
{
    static constexpr char kLine[]
        = "メモリが足りません。ほかのプログラムを閉じるか、使えるメモリを増やしてやり直してください。\n";
    std::fwrite(kLine, 1, sizeof kLine - 1, stderr);
    std::fflush(stderr);
    return 1;
}

} // namespace soramina
