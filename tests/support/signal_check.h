#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace soramina {

// Starts the program, with `signal` at its default as a shell leaves it, and tells whether the
// program comes to ignore the signal while it runs (read from /proc as it goes); the program is
// then ended. False when it ends, or has not come to ignore it within half a minute.
bool ComesToIgnoreSignal(const QString& program, const QStringList& arguments,
    const QString& workingDirectory, const QProcessEnvironment& environment, int signal);

} // namespace soramina
