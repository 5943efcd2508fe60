// soramina-cli: the viewer's loading and computing, without a display.
#include "cli/cli_run.h"
#include "platform/headless.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    // Commands that draw need a GUI application but never a display.
    soramina::PrepareHeadlessQt();
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return soramina::RunCli(QCoreApplication::arguments().mid(1), out, err);
}
