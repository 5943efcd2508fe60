// Loaded into a program under test (LD_PRELOAD): its first fsync sends the program the signal
// named by SORAMINA_RAISE_IN_FSYNC, as a user's kill that arrives while a file is written, then
// syncs as asked.
#include <dlfcn.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

extern "C" int fsync(int fd)
{
    using Fsync = int (*)(int);
    static Fsync real = nullptr;
    static bool raised = false;
    const char* signalNumber = getenv("SORAMINA_RAISE_IN_FSYNC");
    if (!real)
        real = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    if (signalNumber && !raised) {
        raised = true;
        kill(getpid(), atoi(signalNumber));
    }
    return real(fd);
}
