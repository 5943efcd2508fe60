// Writes the whole CP932 conversion table as this build converts it, one line per input, so
// that the Windows build's table (under wine) can be compared with the Linux build's line by
// line (scripts/test-windows):
//   d XX      the text of each single byte
//   d XXYY    the text of each pair of bytes
//   e UUUU    the bytes of each BMP character, and whether it has a code
// The text is given as UTF-16 code units in hex.
#include "platform/cp932.h"

#include <QFile>
#include <QString>

#include <cstdio>

namespace {

QByteArray Units(const QString& text)
{
    QByteArray line;
    for (const QChar c : text)
        line += ' ' + QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return line;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: cp932_table OUTPUT_FILE\n");
        return 2;
    }
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    QByteArray table;
    for (int first = 0; first < 0x100; ++first) {
        const QByteArray one(1, char(first));
        table += "d " + one.toHex().toUpper() + ':' + Units(soramina::DecodeCp932(one)) + '\n';
        for (int second = 0; second < 0x100; ++second) {
            const QByteArray two = one + char(second);
            table += "d " + two.toHex().toUpper() + ':' + Units(soramina::DecodeCp932(two)) + '\n';
        }
    }
    for (int unit = 0; unit < 0x10000; ++unit) {
        bool ok = false;
        const QByteArray bytes = soramina::EncodeCp932(QString(QChar(char16_t(unit))), &ok);
        table += "e " + Units(QString(QChar(char16_t(unit)))).mid(1) + ": "
            + (ok ? bytes.toHex(' ').toUpper() : QByteArray("none")) + '\n';
    }
    if (out.write(table) != table.size() || !out.flush())
        return 1;
    return 0;
}
