#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace soramina {

// Where the system and the host product live, found at start-up.
struct InstallPaths
{
    QString programDir; // the system's own directory, without a trailing separator
    QString dataDir; // the host data directory as `driver` names it, ending with a separator
    QString currentDataDir; // the prefix that the data file readers use
    std::int16_t hostType = 0; // the number in COMTYPE.TBL
};

enum class DriverStatus { Ok, Missing, Empty, Unreadable };

struct DriverRead
{
    DriverStatus status = DriverStatus::Missing;
    QString dataDir; // the first field of `driver` (Ok only)
    QString reason; // why it cannot be read (Unreadable only)
};

// `driver` holds one line, a directory: far more than the longest path is read, never more.
inline constexpr qsizetype kDriverReadLimit = 64 * 1024;
// COMTYPE.TBL holds one number.
inline constexpr qsizetype kHostTypeReadLimit = 64 * 1024;

// The data directory `driver` names, ending with a separator: a relative one is taken from the
// program directory, where the viewer runs.
QString DataDirFromDriver(const QString& programDir, const QString& dataDir);

// Reads the first field of programDir/driver.
DriverRead ReadDriverFile(const QString& programDir);
// The first field of the bytes of a `driver` file that could be read.
DriverRead DriverFromBytes(const QByteArray& bytes);

// The bytes of a `driver` naming the directory, as WriteDriverFile writes them; nothing when
// the directory cannot be written there (*error, when given, says why).
std::optional<QByteArray> DriverFileBytes(const QString& currentDataDir, QString* error);

// Replaces programDir/driver with one line, the directory and CR LF, in the Japanese code page;
// a directory that the first field could not give back whole (a comma, a line break, a leading
// blank or quote) is written in double quotes. The old file stays whole when this fails;
// *error (when given) then says why.
bool WriteDriverFile(const QString& programDir, const QString& currentDataDir, QString* error);

// CannotOpen: the file is missing; Unreadable: it exists but cannot be read.
enum class HostTypeStatus { Ok, CannotOpen, Unreadable, NoNumber };

struct HostTypeRead
{
    HostTypeStatus status = HostTypeStatus::CannotOpen;
    std::int16_t hostType = 0;
    QString reason; // why it cannot be read (Unreadable only)
};

// Reads the host type, the first field of dataDir + "COMTYPE.TBL", as a whole number.
HostTypeRead ReadHostType(const QString& dataDir);
// The host type from the bytes of a COMTYPE.TBL that could be read.
HostTypeRead HostTypeFromBytes(const QByteArray& bytes);

// The market index the system shows for a host type: 1004 for types 0 and 4, else 1001.
float IndexCodeForHostType(std::int16_t hostType);

// Messages of the start-up failures, lines separated by CR LF.
QString DriverEmptyMessage();
// The reason, when given, follows the first line.
QString DriverUnreadableMessage(const QString& reason = {});
QString HostTypeMissingMessage();
QString HostTypeUnreadableMessage(const QString& reason);
QString HostTypeNoNumberMessage();

} // namespace soramina
