// soramina-cli: the viewer's loading and computing, without a display.
#include "cli/cli_output.h"
#include "cli/cli_run.h"
#include "platform/file_replace.h"
#include "platform/headless.h"
#include "platform/standard_output.h"

#include <QApplication>
#include <QByteArray>
#include <QIODevice>
#include <QTextStream>

int main(int argc, char** argv)
{
    using namespace soramina;
    IgnoreFileSizeSignal();
    const int closedOutput = PrepareStandardOutput();
    // Commands that draw need a GUI application but never a display.
    const HeadlessQt headless;
    QApplication app(argc, argv);
    // The result is written at the end and checked to the last byte, so that a lost or cut
    // output is never reported as success.
    QByteArray result;
    QTextStream out(&result, QIODevice::WriteOnly);
    QTextStream err(stderr);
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
    const int status = RunCli(QCoreApplication::arguments().mid(1), out, err, flushOutput);
    out.flush();
    return FinishOutput(status, result, closedOutput, err);
}
