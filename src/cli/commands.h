#pragma once

#include "cli/cli_context.h"

#include <QStringList>

#include <span>

namespace soramina {

// A command of soramina-cli: runs on the loaded installation with the arguments that follow
// its name, writes its result to context.out and returns the exit status.
using CommandFunction = int (*)(CliContext& context, const QStringList& args);

struct CliCommand
{
    const char* name;
    CommandFunction run;
    const char* arguments; // shown after the name in the usage line
    const char* summary; // one line of --help
    const char* help; // the text of `soramina-cli COMMAND --help`
};

// Every command, in the order of --help.
std::span<const CliCommand> Commands();

int RunInfo(CliContext& context, const QStringList& args);
int RunBars(CliContext& context, const QStringList& args);
int RunSeries(CliContext& context, const QStringList& args);
int RunComponents(CliContext& context, const QStringList& args);
int RunAdvice(CliContext& context, const QStringList& args);
int RunHistory(CliContext& context, const QStringList& args);
int RunReadout(CliContext& context, const QStringList& args);
int RunRender(CliContext& context, const QStringList& args);
int RunPrint(CliContext& context, const QStringList& args);
int RunWatch(CliContext& context, const QStringList& args);

} // namespace soramina
