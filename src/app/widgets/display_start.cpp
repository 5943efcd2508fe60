#include "app/widgets/display_start.h"

#include "platform/escaped_text.h"
#include "platform/file_contract.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace soramina {
namespace {

// The line the fatal message is replaced with. Qt's message handler is a plain function, so
// what it says lives beside it; set by the guard before the handler is installed.
std::string& LineOnFailure()
{
    static std::string line;
    return line;
}

// A name from the environment as the line shows it: bytes that are not printable written as
// numbers, so that the user sees what was set.
QString Shown(const QByteArray& value)
{
    return EscapedBytes(value);
}

void EndWithLine(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type != QtFatalMsg)
        return;
    const std::string& line = LineOnFailure();
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    // No destructor runs on this way out: the runtime directory of the run goes here.
    RemoveFolderOfRun();
    std::_Exit(1);
}

} // namespace

QString DisplayStartGuard::NoDisplayLine()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray x11 = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    QString reason;
    if (!platform.isEmpty())
        reason = QStringLiteral("表示の方式 %1 を使えません。").arg(Shown(platform));
    else if (x11.isEmpty() && wayland.isEmpty())
        reason = QStringLiteral("表示先（DISPLAY）が設定されていません。");
    else
        reason = QStringLiteral("表示先 %1 に接続できません。")
                     .arg(Shown(x11.isEmpty() ? wayland : x11));
    return QStringLiteral("画面に接続できません。 ") + reason;
}

DisplayStartGuard::DisplayStartGuard(const QString& lineInstead)
{
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n]+"));
    QString line = lineInstead.isEmpty() ? NoDisplayLine() : lineInstead;
    LineOnFailure()
        = (line.replace(lineBreaks, QStringLiteral(" ")) + QLatin1Char('\n')).toStdString();
    previous_ = qInstallMessageHandler(EndWithLine);
}

DisplayStartGuard::~DisplayStartGuard()
{
    qInstallMessageHandler(previous_);
}

} // namespace soramina
