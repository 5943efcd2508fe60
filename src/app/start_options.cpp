/*
 * Reads the command line and builds the texts printed for it. Only an empty list or one recognised
 * argument is accepted. Anything else, including --demo given twice or --demo together with
 * --help, is Wrong. StartWrongArgumentsText then shows every argument that was given.
 */
#include "app/start_options.h"

#include "platform/escaped_text.h"

namespace soramina {

StartOptions ParseStartOptions(const QStringList& arguments)
{
    // No arguments: Run, with demo off.
    if (arguments.isEmpty())
        return {};
    if (arguments.size() == 1) {
        const QString& argument = arguments.front();
        if (argument == QLatin1String("--demo"))
            return {StartOptions::Action::Run, true};
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return {StartOptions::Action::Help, false};
        if (argument == QLatin1String("--version"))
            return {StartOptions::Action::Version, false};
    }
    // Any single unknown argument, and any two or more arguments such as ["--demo", "-h"], end
    // here.
    return {StartOptions::Action::Wrong, false};
}

QString StartHelpText()
{
    return QStringLiteral(
        "Usage: soramina [--demo]\n"
        "       soramina --help | --version\n"
        "\n"
        "Shows the strategy index, the tactics screen and the major trend curve of a Japanese\n"
        "market index, read from the data files of a host stock-analysis product.\n"
        "\n"
        "A folder is a program folder when it holds a file named driver beside the advice\n"
        "texts OTG_KISU.TXT and OTG_GUSU.TXT; started in one, the viewer runs there. Started\n"
        "anywhere else (from the menu, a terminal or the program file), it runs in the user's\n"
        "program folder, $XDG_DATA_HOME/soramina (~/.local/share/soramina; on Windows\n"
        "%LOCALAPPDATA%\\soramina), which it makes and keeps up to date from the installed\n"
        "pictures and advice texts; files the user changed are kept.\n"
        "\n"
        "  --demo     run on the user's copy of the demo data ($XDG_DATA_HOME/soramina-demo)\n"
        "  --help     print this help and end\n"
        "  --version  print the version and end\n");
}

QString StartVersionText()
{
    // SORAMINA_VERSION has to be a string literal defined at build time, because it is joined to
    // the literals around it.
    return QStringLiteral("soramina " SORAMINA_VERSION "\n");
}

QString StartWrongArgumentsText(const QStringList& arguments)
{
    QStringList shown;
    // Each argument is escaped and put in 「」 brackets, then all are joined with spaces, so two
    // arguments show as 「a」 「b」 with their escaped texts.
    for (const QString& argument : arguments)
        shown << QStringLiteral("「%1」").arg(EscapedText(argument));
    return QStringLiteral("soramina: %1 という引数はありません。使い方: soramina [--demo] | --help | "
                          "--version\n")
        .arg(shown.join(u' '));
}

} // namespace soramina
