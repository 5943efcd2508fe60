#pragma once

#include <QStringList>
#include <QTextStream>

#include <functional>

namespace soramina {

// The whole command-line tool: parses the arguments (without the program name), loads the
// installation, runs the command with the program directory as working directory (as the
// viewer runs) and returns the exit status. Results go to out, failures as one line to err;
// flushOutput, where given, writes what out holds so far (CliContext::flushOutput).
int RunCli(const QStringList& arguments, QTextStream& out, QTextStream& err,
    std::function<int()> flushOutput = {});

// The text of --help.
QString UsageText();

} // namespace soramina
