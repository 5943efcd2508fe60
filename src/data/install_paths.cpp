/*
 * Reads and writes the installation's small files: driver, under the program directory, names the
 * host data directory, and COMTYPE.TBL in that directory holds the host type number that picks the
 * market index. Each reader reads a bounded head of its file, maps missing and unreadable reads to
 * its own status, then parses the first field with SjisFieldReader. The failure messages each end
 * with a line asking for the installation to be done again.
 */
#include "data/install_paths.h"

#include "platform/file_lookup.h"
#include "platform/file_read.h"
#include "platform/file_replace.h"
#include "platform/sjis_fields.h"
#include "platform/working_dir.h"

#include <QDir>
#include <QLocale>

#include <cmath>
#include <limits>
#include <optional>

namespace soramina {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString DriverPath(const QString& programDir)
{
    return ResolveCaseInsensitive(programDir + kDirSeparator + QStringLiteral("driver"));
}

QString ReinstallMessage(const QString& firstLine, const QString& reason = {})
{
    // Example: a first line and a reason give the first line, CR LF, the reason, CR LF twice and
    // the closing line; an empty reason drops its line and its CR LF.
    return firstLine + (reason.isEmpty() ? QString() : kCrLf + reason) + kCrLf + kCrLf
        + QStringLiteral("ソラミナのインストールをやり直してください。");
}

// The directory as the first field of `driver`. A plain field would lose a part after a comma
// or line break and leading blanks, and a leading quote would start a quoted field: such a
// directory is written in quotes. Nothing when a quote inside makes even that impossible.
std::optional<QString> DriverField(const QString& dir)
{
    // Example: a directory without commas, line breaks or a leading blank or quote is written as
    // it is; one containing a comma is wrapped in double quotes.
    const bool plain = !dir.contains(QLatin1Char(',')) && !dir.contains(QLatin1Char('\r'))
        && !dir.contains(QLatin1Char('\n')) && !dir.startsWith(QLatin1Char(' '))
        && !dir.startsWith(QLatin1Char('\t')) && !dir.startsWith(QLatin1Char('"'));
    if (plain)
        return dir;
    // Quotes inside are not doubled here, so a directory that needs quoting and already holds a
    // quote has no form that reads back whole.
    if (dir.contains(QLatin1Char('"')))
        return std::nullopt;
    return QLatin1Char('"') + dir + QLatin1Char('"');
}

} // namespace

QString DataDirFromDriver(const QString& programDir, const QString& dataDir)
{
    // An absolute directory is returned as driver gave it; only a relative one is resolved below
    // the program directory and given a trailing separator.
    if (!QDir::isRelativePath(dataDir))
        return dataDir;
    QString dir = SystemPath(PathBelow(programDir, dataDir));
    if (!dir.endsWith(kDirSeparator))
        dir += kDirSeparator;
    return dir;
}

DriverRead ReadDriverFile(const QString& programDir)
{
    const FileRead file = ReadFileHead(DriverPath(programDir), kDriverReadLimit);
    switch (file.status) {
    case FileReadStatus::Missing:
        return {DriverStatus::Missing, {}, {}};
    case FileReadStatus::Unreadable:
        return {DriverStatus::Unreadable, {}, file.reason};
    case FileReadStatus::Ok:
        break;
    }
    return DriverFromBytes(file.bytes);
}

DriverRead DriverFromBytes(const QByteArray& bytes)
{
    SjisFieldReader reader(bytes);
    QString field;
    // A file with no field, or whose first field is empty, counts as Empty rather than Missing.
    if (!reader.next(field) || field.isEmpty())
        return {DriverStatus::Empty, {}, {}};
    return {DriverStatus::Ok, field, {}};
}

std::optional<QByteArray> DriverFileBytes(const QString& currentDataDir, QString* error)
{
    const std::optional<QString> field = DriverField(currentDataDir);
    if (!field) {
        if (error)
            *error = QStringLiteral(
                "\" と区切り文字を併せて含むフォルダ名は driver ファイルに書けません。");
        return std::nullopt;
    }
    bool encoded = false;
    // The CR LF is encoded with the field; `encoded` is cleared when some character has no form in
    // the code page, and then nothing is returned.
    const QByteArray bytes = EncodeCp932(*field + kCrLf, &encoded);
    if (!encoded) {
        if (error)
            *error = QStringLiteral("フォルダ名に Shift-JIS で書けない文字があります。");
        return std::nullopt;
    }
    return bytes;
}

bool WriteDriverFile(const QString& programDir, const QString& currentDataDir, QString* error)
{
    const std::optional<QByteArray> bytes = DriverFileBytes(currentDataDir, error);
    // Nothing is written when the bytes cannot be formed; *error then holds the reason
    // DriverFileBytes gave.
    return bytes && ReplaceFileAtomically(DriverPath(programDir), *bytes, error);
}

HostTypeRead ReadHostType(const QString& dataDir)
{
    // The file name is appended to dataDir directly, so dataDir must end with a separator.
    const FileRead file = ReadFileHead(dataDir + QStringLiteral("COMTYPE.TBL"), kHostTypeReadLimit);
    switch (file.status) {
    case FileReadStatus::Missing:
        return {HostTypeStatus::CannotOpen, 0, {}};
    case FileReadStatus::Unreadable:
        return {HostTypeStatus::Unreadable, 0, file.reason};
    case FileReadStatus::Ok:
        break;
    }
    return HostTypeFromBytes(file.bytes);
}

HostTypeRead HostTypeFromBytes(const QByteArray& bytes)
{
    SjisFieldReader reader(bytes);
    QString field;
    if (!reader.next(field))
        return {HostTypeStatus::NoNumber, 0, {}};
    bool isNumber = false;
    // Parsed in the C locale after trimming, so the decimal point is "."; " 4.4 " rounds to 4.
    const double value = QLocale::c().toDouble(field.trimmed(), &isNumber);
    if (!isNumber || !std::isfinite(value))
        return {HostTypeStatus::NoNumber, 0, {}};
    const double whole = std::nearbyint(value);
    // A number outside the 16-bit range, such as 40000, is reported as NoNumber just like text.
    if (whole < std::numeric_limits<std::int16_t>::min()
        || whole > std::numeric_limits<std::int16_t>::max())
        return {HostTypeStatus::NoNumber, 0, {}};
    return {HostTypeStatus::Ok, static_cast<std::int16_t>(whole), {}};
}

float IndexCodeForHostType(std::int16_t hostType)
{
    // Every other type, negative ones included, gives 1001.
    return hostType == 0 || hostType == 4 ? 1004.0f : 1001.0f;
}

QString DriverEmptyMessage()
{
    return ReinstallMessage(QStringLiteral("driver ファイルにデータフォルダが書かれていません。"));
}

QString DriverUnreadableMessage(const QString& reason)
{
    return ReinstallMessage(QStringLiteral("driver ファイルを読み込めません。"), reason);
}

QString HostTypeMissingMessage()
{
    return ReinstallMessage(QStringLiteral("ComType.TBL ファイルがありません。"));
}

QString HostTypeUnreadableMessage(const QString& reason)
{
    return ReinstallMessage(QStringLiteral("ComType.TBL ファイルを読み込めません。"), reason);
}

QString HostTypeNoNumberMessage()
{
    return ReinstallMessage(QStringLiteral("ComType.TBL ファイルから種別番号を読み込めません。"));
}

} // namespace soramina
