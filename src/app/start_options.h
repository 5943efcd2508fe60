#pragma once

#include <QString>
#include <QStringList>

namespace soramina {

// The viewer's command line: `soramina [--demo]`, or `--help` / `--version` alone.
struct StartOptions
{
    enum class Action { Run, Help, Version, Wrong };
    Action action = Action::Run;
    bool demo = false;
};

// The arguments after the program's name.
StartOptions ParseStartOptions(const QStringList& arguments);

// What --help and --version print, and the one line a wrong command line prints: the arguments
// escaped, then the usage.
QString StartHelpText();
QString StartVersionText();
QString StartWrongArgumentsText(const QStringList& arguments);

} // namespace soramina
