/*
 * Formats what the CLI prints. It gives shortest round-trip numbers, ISO dates, user arguments
 * quoted back, and one-line messages on the error stream. It also writes the collected output to
 * standard output and reports a failed write.
 */
#include "cli/cli_output.h"

#include "data/file_message.h"
#include "platform/escaped_text.h"
#include "platform/standard_output.h"

#include <QRegularExpression>

#include <charconv>

namespace soramina {
namespace {

template <typename T> QString ToChars(T value)
{
    char buffer[64];
    // std::to_chars gives the shortest text that reads back to the same value; its length is
    // result.ptr - buffer.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

} // namespace

QString ShortestText(float value)
{
    return ToChars(value);
}
QString ShortestText(double value)
{
    return ToChars(value);
}
QString ShortestText(std::int32_t value)
{
    return ToChars(value);
}

QString IsoDate(std::int32_t dateLong)
{
    // dateLong is yyyymmdd: 20231124 gives 2023-11-24, with month and day padded to two digits.
    return QStringLiteral("%1-%2-%3")
        .arg(dateLong / 10000)
        .arg(dateLong / 100 % 100, 2, 10, QLatin1Char('0'))
        .arg(dateLong % 100, 2, 10, QLatin1Char('0'));
}

QString Echoed(const QString& argument)
{
    // The argument is escaped and set in 「」 brackets.
    return QStringLiteral("「%1」").arg(EscapedText(argument));
}

QString Echoed(const QStringList& arguments)
{
    QStringList shown;
    for (const QString& argument : arguments)
        shown.append(Echoed(argument));
    return shown.join(QLatin1Char(' '));
}

QString OneLine(const QString& message)
{
    // Example: "a\r\n\r\nb" splits into "a" and "b", with the empty parts dropped. Each part is
    // escaped and shortened, and the result is "a b". The regular expression is built once.
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n]+"));
    const QStringList lines = message.split(lineBreaks, Qt::SkipEmptyParts);
    QStringList shown;
    for (const QString& line : lines)
        shown.append(ShortenedInTheMiddle(EscapedControls(line)));
    return shown.join(QLatin1Char(' '));
}

int CliFail(CliContext& context, const QString& message)
{
    // Returns 1 as the command's failure status.
    CliWarn(context, message);
    return 1;
}

void CliWarn(CliContext& context, const QString& message)
{
    *context.err << OneLine(message) << Qt::endl;
}

// An empty result writes nothing and keeps status. A non-zero closedOutput counts as the failure
// without writing. Any failure prints one line to err and returns 1 in place of status.
int FinishOutput(int status, const QByteArray& result, int closedOutput, QTextStream& err)
{
    if (result.isEmpty())
        return status;
    const int failure = closedOutput ? closedOutput : WriteStandardOutput(result);
    if (failure == 0)
        return status;
    err << OneLine(StandardOutputFailureText(failure)) << Qt::endl;
    return 1;
}

} // namespace soramina
