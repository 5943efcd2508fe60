/*
 * Ends a program's result on standard output: the bytes are written unless standard output was
 * already found closed, and either failure becomes one Japanese line on standard error built from
 * SystemErrorText.
 */
#include "platform/standard_output.h"

#include "platform/system_error_text.h"

#include <cstdio>

namespace soramina {

int FinishStandardOutput(const QByteArray& bytes, int closedOutput)
{
    // A closed standard output skips the write entirely, so its EBADF is what gets reported.
    const int failure = closedOutput ? closedOutput : WriteStandardOutput(bytes);
    if (failure == 0)
        return 0;
    const QByteArray line = (StandardOutputFailureText(failure) + QLatin1Char('\n')).toUtf8();
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    std::fflush(stderr);
    return 1;
}

QString StandardOutputFailureText(int errorNumber)
{
    return QStringLiteral("結果を標準出力に書き込めません。 ") + SystemErrorText(errorNumber);
}

} // namespace soramina
