/*
 * Runs the command-line tool from its argument list to an exit status. RunCli builds a CliContext
 * around the given streams, and ParseCommandLine reads the global options up to the command name.
 * A request for help or the version returns before anything is loaded. Otherwise the command is
 * found by name in Commands() and its own --help is answered from its table entry. Then the folder
 * options are checked against the caller's folder and the installation is loaded. Only then does
 * the command run, inside a WorkingDirectory where one is needed. Every failure before the command
 * runs goes through CliFail, so it ends as one line on err with status 1.
 */
#include "cli/cli_run.h"

#include "app/start_options.h"
#include "cli/cli_context.h"
#include "cli/cli_output.h"
#include "cli/commands.h"
#include "platform/file_lookup.h"
#include "platform/working_dir.h"

#include <QDir>

#include <optional>
#include <utility>

namespace soramina {
namespace {

// What ParseCommandLine fills: the global options, whether help or version was asked for, and the
// command name with every argument after it, left unparsed for the command to read.
struct CommandLine
{
    CliOptions options;
    bool help = false;
    bool version = false;
    QString command;
    QStringList args;
};

// The largest index code --index-code accepts; 1 is the smallest.
constexpr float kLargestIndexCode = 9999;

// Decimal digits only: no sign, space, exponent or fraction that a number reader would take.
std::optional<float> ParseIndexCode(const QString& text)
{
    // Nine digits at most keep the value inside int range (999999999 is below 2147483647), so the
    // range check below sees the real number rather than the 0 that toInt gives on overflow.
    constexpr qsizetype kMostDigits = 9;
    if (text.isEmpty() || text.size() > kMostDigits)
        return std::nullopt;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    // With digits only, toInt cannot fail here, and leading zeros are accepted: "0001" gives 1.
    const int value = text.toInt();
    // This refuses "0" as well as "10000".
    if (value < 1 || value > kLargestIndexCode)
        return std::nullopt;
    return static_cast<float>(value);
}

// The global options up to the command name; the message of the first fault.
std::optional<QString> ParseCommandLine(const QStringList& arguments, CommandLine& line)
{
    // Arguments are read left to right, and a help or version request ends parsing at once. For
    // example, ["--data-dir", "/d", "info", "x"] sets dataDir, then takes "info" as the command
    // with args ["x"].
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            line.help = true;
            return std::nullopt;
        }
        if (arg == QLatin1String("--version")) {
            line.version = true;
            return std::nullopt;
        }
        // The first argument without a leading dash is the command. Everything after it, dashed or
        // not, belongs to the command, so "info --help" asks for the command's help rather than
        // the tool's.
        if (!arg.startsWith(QLatin1Char('-'))) {
            line.command = arg;
            line.args = arguments.mid(i + 1);
            return std::nullopt;
        }
        // A value may follow "=" or come as the next argument, so "--index-code=1001" and
        // "--index-code 1001" mean the same. Only the part before "=" is matched against the
        // option names.
        const qsizetype equals = arg.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? arg : arg.left(equals);
        if (name != QLatin1String("--install-dir") && name != QLatin1String("--data-dir")
            && name != QLatin1String("--index-code"))
            return QStringLiteral("%1 というオプションはありません（--help を参照）。").arg(Echoed(arg));
        QString value;
        if (equals >= 0) {
            value = arg.mid(equals + 1);
        } else if (i + 1 < arguments.size()) {
            // The next argument is taken as the value even when it starts with a dash, so
            // "--data-dir --help" names a data folder "--help".
            value = arguments[++i];
        } else {
            return QStringLiteral("%1 には値が必要です（--help を参照）。").arg(name);
        }
        // An empty value is refused in either form, for example "--data-dir=".
        if (value.isEmpty())
            return QStringLiteral("%1 には値が必要です（--help を参照）。").arg(name);
        // When an option is repeated, its last value is kept.
        if (name == QLatin1String("--install-dir")) {
            line.options.installDir = value;
        } else if (name == QLatin1String("--data-dir")) {
            line.options.dataDir = value;
        } else {
            line.options.indexCode = ParseIndexCode(value);
            if (!line.options.indexCode)
                return QStringLiteral("--index-code には 1 から 9999 までの整数が必要です: %1")
                    .arg(Echoed(value));
        }
    }
    // This is reached only when the arguments end without a command name, including when the list
    // is empty.
    return QStringLiteral("コマンドがありません（--help を参照）。");
}

// Searches the command table linearly for an exact, case-sensitive name match; returns null when
// no name matches.
const CliCommand* FindCommand(const QString& name)
{
    for (const CliCommand& command : Commands()) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

// Builds the text of "COMMAND --help": the usage line, then the command's argument synopsis where
// its table entry has a non-empty one, a blank line, and the command's help text read as UTF-8.
QString CommandUsage(const CliCommand& command)
{
    QString usage = QStringLiteral("usage: soramina-cli [global options] %1")
                        .arg(QLatin1String(command.name));
    // command.arguments is dereferenced to test for an empty string, so every table entry must
    // give a non-null string here.
    if (*command.arguments)
        usage += QLatin1Char(' ') + QLatin1String(command.arguments);
    return usage + QStringLiteral("\n\n") + QString::fromUtf8(command.help);
}

// Restores the working directory when the command is done.
class WorkingDirectory
{
public:
    // Saves the current directory before switching to dir; an empty dir switches to the root given
    // by kDirSeparator. Copying is deleted, so the restore in the destructor runs once per switch.
    explicit WorkingDirectory(const QString& dir)
        : previous_(QDir::currentPath())
    {
        QDir::setCurrent(dir.isEmpty() ? QString(kDirSeparator) : dir);
    }
    ~WorkingDirectory() { QDir::setCurrent(previous_); }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    QString previous_;
};

} // namespace

// Builds a fixed header, then one line per command from the table with the name left-aligned in 12
// columns (a field width of -12), then a fixed closing part on number format and failures.
QString UsageText()
{
    QString text = QStringLiteral(
        "usage: soramina-cli [--install-dir DIR] [--data-dir DIR] [--index-code CODE] COMMAND "
        "[ARGS]\n"
        "\n"
        "Reads the weekly bars of the market index exactly as the viewer soramina does and\n"
        "prints what it computes, without a display.\n"
        "\n"
        "Global options (before the command):\n"
        "  --install-dir DIR   the viewer's own directory (default: the current directory).\n"
        "                      Its file `driver` names the host data directory, and the files\n"
        "                      the viewer opens from its working directory (advice texts,\n"
        "                      pictures) are taken from here.\n"
        "  --data-dir DIR      the host data directory, instead of the one `driver` names.\n"
        "                      It holds COMTYPE.TBL, date.wek and the price files (w/1/w1004).\n"
        "  --index-code CODE   the index to load (e.g. 1001 or 1004), instead of the one the\n"
        "                      host type in COMTYPE.TBL selects (1004 for types 0 and 4, else\n"
        "                      1001).\n"
        "  -h, --help          this text; `soramina-cli COMMAND --help` explains a command.\n"
        "  --version           the version, as `soramina --version` prints it.\n"
        "\n"
        "Commands:\n");
    for (const CliCommand& command : Commands())
        text += QStringLiteral("  %1 %2\n")
                    .arg(QLatin1String(command.name), -12)
                    .arg(QLatin1String(command.summary));
    text += QStringLiteral(
        "\n"
        "Numbers are printed in their shortest exact form: the shortest decimal text that reads\n"
        "back as the same single- or double-precision value.\n"
        "On failure (a missing or damaged file, a bad argument, a result that cannot be\n"
        "written in full to standard output or to its file) one line goes to standard error\n"
        "and the exit status is 1; a file written (render, print) is replaced whole or not at\n"
        "all. A picture or advice text that is there but cannot be read is told on standard\n"
        "error too, and left out as a missing one is.\n");
    return text;
}

int RunCli(const QStringList& arguments, QTextStream& out, QTextStream& err,
    std::function<int()> flushOutput)
{
    // The context holds the streams and the flush callback for the whole run. callerDir is taken
    // before any change of working directory, so the paths the user gave can later be resolved
    // against it.
    CliContext context;
    context.out = &out;
    context.err = &err;
    context.flushOutput = std::move(flushOutput);
    context.callerDir = CurrentWorkingDir().path;
    CommandLine line;
    // A parse fault wins over help. Since parsing stops at --help, the fault comes from an earlier
    // argument: "--foo --help" fails.
    if (std::optional<QString> fault = ParseCommandLine(arguments, line))
        return CliFail(context, *fault);
    // Help and version need no installation, so they return before anything is loaded or checked.
    if (line.help) {
        out << UsageText();
        return 0;
    }
    if (line.version) {
        out << StartVersionText();
        return 0;
    }
    const CliCommand* command = FindCommand(line.command);
    if (!command)
        return CliFail(context,
            QStringLiteral("%1 というコマンドはありません（--help を参照）。").arg(Echoed(line.command)));
    // A -h or --help anywhere among the command's arguments shows its usage instead of running it,
    // even next to arguments the command would reject.
    if (line.args.contains(QLatin1String("--help")) || line.args.contains(QLatin1String("-h"))) {
        out << CommandUsage(*command);
        return 0;
    }
    // --install-dir is checked even when it was not given, while --data-dir is checked only when
    // given. A fault ends the run before loading.
    for (const auto& [option, path] :
        {std::pair {QStringLiteral("--install-dir"), line.options.installDir},
            std::pair {QStringLiteral("--data-dir"), line.options.dataDir}}) {
        // The data folder may come from `driver` instead.
        if (path.isEmpty() && option == QLatin1String("--data-dir"))
            continue;
        if (std::optional<QString> fault = CallerFolderFault(context, option, path))
            return CliFail(context, *fault);
    }
    // LoadCliContext fills the context's paths and market data, and returns a message when that
    // fails.
    if (std::optional<QString> message = LoadCliContext(line.options, context))
        return CliFail(context, *message);
    // Where no path names the caller's folder exactly, the tool stays in it: it could not come
    // back, and its relative output paths are taken from it. Nothing the commands open depends
    // on the working directory.
    std::optional<WorkingDirectory> workingDirectory;
    if (context.callerDir != QLatin1String("."))
        workingDirectory.emplace(context.paths.programDir);
    // The command's status is returned as it stands. The WorkingDirectory switch is undone when
    // the optional goes out of scope, after the flush below.
    const int status = command->run(context, line.args);
    out.flush();
    return status;
}

} // namespace soramina
