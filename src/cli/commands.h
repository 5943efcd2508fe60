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

int runInfo(CliContext& context, const QStringList& args);
int runBars(CliContext& context, const QStringList& args);
int runSeries(CliContext& context, const QStringList& args);
int runComponents(CliContext& context, const QStringList& args);
int runAdvice(CliContext& context, const QStringList& args);
int runHistory(CliContext& context, const QStringList& args);
int runReadout(CliContext& context, const QStringList& args);
int runRender(CliContext& context, const QStringList& args);
int runPrint(CliContext& context, const QStringList& args);
int runWatch(CliContext& context, const QStringList& args);

} // namespace soramina
