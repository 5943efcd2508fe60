#include "platform/qt_messages.h"

#include "platform/file_contract.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace soramina {
namespace {

// The line a fatal message is replaced with. Qt's message handler is a plain function, so the
// line lives beside it; set before the handler is in place.
std::string& LineOnFatal()
{
    static std::string line;
    return line;
}

void Withhold(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type != QtFatalMsg)
        return;
    const std::string& line = LineOnFatal();
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    RemoveFolderOfRun();
    std::_Exit(1);
}

} // namespace

QtMessagesWithheld::QtMessagesWithheld(const QString& lineInstead)
{
    LineOnFatal() = (lineInstead + QLatin1Char('\n')).toStdString();
    previous_ = qInstallMessageHandler(Withhold);
}

QtMessagesWithheld::~QtMessagesWithheld()
{
    qInstallMessageHandler(previous_);
}

} // namespace soramina
