// soramina-cli: the viewer's loading and computing, without a display.
#include "cli/cli_output.h"
#include "cli/cli_run.h"
#include "platform/drawing_threads.h"
#include "platform/escaped_text.h"
#include "platform/file_replace.h"
#include "platform/headless.h"
#include "platform/memory_shortage.h"
#include "platform/running_mark.h"
#include "platform/standard_output.h"

#include <QApplication>
#include <QByteArray>
#include <QStringList>
#include <QIODevice>
#include <QTextStream>

#include <cstdlib>
#include <new>

namespace {

// Help and the version draw nothing: they are printed below the address space the tool needs.
bool AsksForHelp(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--help" || argument == "-h" || argument == "--version")
            return true;
    }
    return false;
}

int Run(int argc, char** argv, int closedOutput)
{
    using namespace soramina;
#ifdef Q_OS_WIN
    // The arguments as UTF-16, read by the application from the command line: a byte argv
    // cannot hold every name there.
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
#else
    // Qt is given the program's name alone, so that none of the tool's arguments is taken for
    // one of Qt's own options (-platform, -stylesheet …) and silently removed.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromUtf8(argv[i]);
#endif
    // The result is written at the end and checked to the last byte, so that a lost or cut
    // output is never reported as success.
    QByteArray result;
    QTextStream out(&result, QIODevice::WriteOnly);
    QTextStream err(stderr);
#ifndef Q_OS_WIN
    // An argument is bytes; one that is not UTF-8 has no QString that names it: refused, never
    // taken for the name with replacement characters.
    for (int i = 1; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        if (QString::fromUtf8(bytes).toUtf8() != bytes) {
            err << QStringLiteral("引数「%1」は UTF-8 の文字ではないため使えません。")
                       .arg(EscapedBytes(bytes))
                << Qt::endl;
            return 1;
        }
    }
#endif
    // A command that goes on running (watch) writes each part of its result as it is made.
    const auto flushOutput = [&]() -> int {
        out.flush();
        if (result.isEmpty())
            return 0;
        const int failure = closedOutput ? closedOutput : WriteStandardOutputPart(result);
        result.clear();
        out.seek(0);
        return failure;
    };
    const int status = RunCli(arguments, out, err, flushOutput);
    out.flush();
    return FinishOutput(status, result, closedOutput, err);
}

} // namespace

int main(int argc, char** argv)
{
    using namespace soramina;
    // The setup replaces this program's file too: it waits while the tool runs, as for the viewer.
    HoldRunningMark();
    IgnoreFileSizeSignal();
    EndOnLostShortage();
    const int closedOutput = PrepareStandardOutput();
    if (!AsksForHelp(argc, argv) && TooLittleAddressSpace(kLeastToolAddressSpaceKiB))
        return TellOutOfMemory();
    if (!StartDrawingThreads())
        std::_Exit(TellOutOfMemory());
    // Commands that draw need a GUI application but never a display.
    const HeadlessQt headless(QStringLiteral("描画の準備ができません。"));
    try {
        return Run(argc, argv, closedOutput);
    } catch (const std::bad_alloc&) {
        // Whatever was being made is dropped whole: a file is replaced only once it is made.
        return TellOutOfMemory();
    }
}
