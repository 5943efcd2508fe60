/*
 * Starts a private Xvfb server and learns its display number through -displayfd. The constructor
 * blocks until Xvfb writes the number and a newline to a pipe, or until the pipe closes. It then
 * stores ":N", or nothing. The destructor sends SIGTERM to the server and reaps it.
 */
#include "faults/virtual_display.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

namespace soramina {

VirtualDisplay::VirtualDisplay()
{
    int fds[2];
    // Both ends close on exec. Only the child clears the flag, and only on the write end it hands
    // to Xvfb.
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return;
    const std::string displayFd = std::to_string(fds[1]);
    server_ = ::fork();
    if (server_ == 0) {
        // The server writes its display number to the descriptor once it takes clients.
        ::fcntl(fds[1], F_SETFD, 0);
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        ::execlp("Xvfb", "Xvfb", "-displayfd", displayFd.c_str(), "-screen", "0", "1280x1024x24",
            "-nolisten", "tcp", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    std::string number;
    char c = 0;
    ssize_t got = 0;
    while ((got = ::read(fds[0], &c, 1)) > 0 || (got < 0 && errno == EINTR)) {
        if (got > 0 && c == '\n')
            break;
        if (got > 0)
            number += c;
    }
    ::close(fds[0]);
    if (!number.empty())
        name_ = QStringLiteral(":") + QString::fromStdString(number);
}

VirtualDisplay::~VirtualDisplay()
{
    // A value of -1 covers both a failed pipe and a failed fork.
    if (server_ <= 0)
        return;
    ::kill(server_, SIGTERM);
    while (::waitpid(server_, nullptr, 0) < 0 && errno == EINTR) { }
}

} // namespace soramina
