// Checks the replacement of `driver` on Windows (run under wine by scripts/test-windows): the
// file is written through a temporary file renamed over it, which works differently there. Also
// the making of folders, with the system's own reasons, and paths past 260 characters.
// The first argument is an empty scratch folder; exits with 0 when every case holds.
#include "data/install_paths.h"
#include "platform/file_lookup.h"
#include "platform/file_read.h"
#include "platform/file_replace.h"
#include "platform/sjis_fields.h"
#include "platform/system_error_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cerrno>
#include <optional>

#include <windows.h>

namespace {

using namespace soramina;

// The data directory written in each case. Its Japanese folder names exercise the CP932 encoding,
// and it ends with a backslash.
const QString kDataDir = QStringLiteral("Z:\\ホスト\\データ\\");

// Returns empty bytes when driver cannot be opened, so a missing file never equals the expected
// bytes.
QByteArray DriverBytes(const QString& dir)
{
    QFile file(dir + kDirSeparator + QStringLiteral("driver"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden and system entries are listed too, so that a temporary file left behind with any
// attributes is still seen.
QStringList Entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Prints every case as ok or FAILED and remembers whether any failed. This lets all cases run and
// report before main picks the exit code.
class Checker
{
public:
    explicit Checker(QTextStream& out)
        : out_(out)
    { }
    void expect(bool holds, const QString& what)
    {
        out_ << (holds ? "ok: " : "FAILED: ") << what << '\n';
        failed_ = failed_ || !holds;
    }
    bool failed() const { return failed_; }

private:
    QTextStream& out_;
    bool failed_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    // Exactly one argument, the scratch folder, is expected; a usage error exits with 2.
    if (QCoreApplication::arguments().size() != 2) {
        out << "usage: driver_write_check SCRATCH_FOLDER\n";
        return 2;
    }
    const QString scratch = SystemPath(QCoreApplication::arguments().at(1));
    // The expected file content is the directory followed by CR LF, both in CP932.
    const QByteArray expected = EncodeCp932(kDataDir + QStringLiteral("\r\n"));
    Checker check(out);
    QString error;

    const QString fresh = scratch + kDirSeparator + QStringLiteral("fresh");
    QDir().mkpath(fresh);
    // The reason is read after the write: arguments are evaluated in no fixed order.
    const bool freshWritten = WriteDriverFile(fresh, kDataDir, &error);
    check.expect(freshWritten && DriverBytes(fresh) == expected,
        QStringLiteral("a new driver holds the directory in CP932 with CR LF ") + error);
    // This round trip checks that reading decodes the CP932 bytes back to the same text.
    check.expect(ReadDriverFile(fresh).dataDir == kDataDir,
        QStringLiteral("the written driver reads back as the same directory"));
    // Only driver may remain, which shows the temporary file was renamed over it rather than left
    // behind.
    check.expect(Entries(fresh) == QStringList{QStringLiteral("driver")},
        QStringLiteral("no temporary file is left beside it"));

    const QString replaced = scratch + kDirSeparator + QStringLiteral("replaced");
    QDir().mkpath(replaced);
    QFile old(replaced + kDirSeparator + QStringLiteral("driver"));
    // The old content is longer than the new one and has a second line. If any of it survived, the
    // byte comparison below would fail.
    check.expect(old.open(QIODevice::WriteOnly) && old.write("C:\\OLD\\DATA\\\r\nsecond line\r\n") > 0,
        QStringLiteral("an old driver is written"));
    old.close();
    const bool replacedWritten = WriteDriverFile(replaced, kDataDir, &error);
    check.expect(replacedWritten && DriverBytes(replaced) == expected,
        QStringLiteral("an old driver is replaced whole ") + error);
    check.expect(Entries(replaced) == QStringList{QStringLiteral("driver")},
        QStringLiteral("no temporary file is left after the replacement"));

    const QString readOnly = scratch + kDirSeparator + QStringLiteral("read-only");
    QDir().mkpath(readOnly);
    const QByteArray before = "C:\\KEEP\\\r\n";
    QFile kept(readOnly + kDirSeparator + QStringLiteral("driver"));
    check.expect(kept.open(QIODevice::WriteOnly) && kept.write(before) == before.size(),
        QStringLiteral("a driver to keep is written"));
    kept.close();
    // Only read permission is left on the file, so replacing it must fail.
    kept.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadUser);
    const bool written = WriteDriverFile(readOnly, kDataDir, &error);
    const QByteArray after = DriverBytes(readOnly);
    // Three things must hold: the write reports failure, the bytes are unchanged, and the reason
    // is the system's text for EACCES.
    check.expect(!written && after == before && error == SystemErrorText(EACCES),
        QStringLiteral("a read-only driver is kept whole, for want of permission (")
            + (written ? QStringLiteral("replaced") : QStringLiteral("kept: ") + error)
            + QLatin1Char(')'));
    // Owner write permission is given back to the file after the case.
    kept.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    const QString missing = scratch + kDirSeparator + QStringLiteral("missing");
    error.clear();
    // This checks that the writer does not make the folder: it must fail with ENOENT and leave no
    // folder behind.
    const bool missingWritten = WriteDriverFile(missing, kDataDir, &error);
    check.expect(!missingWritten && error == SystemErrorText(ENOENT) && !QFileInfo::exists(missing),
        QStringLiteral("a missing folder is reported and not made: ") + error);

    // Another program holds `driver` open without letting others replace it, as an editor does.
    const QString held = scratch + kDirSeparator + QStringLiteral("held");
    QDir().mkpath(held);
    QFile heldOld(held + kDirSeparator + QStringLiteral("driver"));
    check.expect(heldOld.open(QIODevice::WriteOnly) && heldOld.write(before) == before.size(),
        QStringLiteral("a driver to hold open is written"));
    heldOld.close();
    const std::wstring heldName
        = QDir::toNativeSeparators(held + QStringLiteral("/driver")).toStdWString();
    // Because only FILE_SHARE_READ is granted, any other open that asks for write or delete access
    // fails with a sharing violation. The case expects the writer to report exactly that.
    const HANDLE holder = ::CreateFileW(heldName.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    error.clear();
    const bool heldWritten = WriteDriverFile(held, kDataDir, &error);
    // The case also fails if the holding handle could not be opened.
    check.expect(holder != INVALID_HANDLE_VALUE && !heldWritten
            && error == WindowsErrorText(ERROR_SHARING_VIOLATION),
        QStringLiteral("a driver another program holds open is reported as such: ") + error);
    // A locked range makes another handle's read fail on Windows: the reader reports it instead
    // of a shorter file. Wine does not hold other handles' reads to byte-range locks; there the
    // host's /proc/self/mem, whose first page is never mapped, fails its read (EIO) instead.
    const QString lockedPath = held + QStringLiteral("/driver");
    // This locks the first 4 bytes through the holding handle, and is only tried when that handle
    // is valid.
    const bool locked = holder != INVALID_HANDLE_VALUE && ::LockFile(holder, 0, 0, 4, 0);
    const FileRead lockedRead = ReadFileHead(lockedPath, 1024);
    const QString hostFile = QStringLiteral("Z:\\proc\\self\\mem");
    // If the lock took but the read still succeeded, the unreadable-file check moves to the host
    // file. Otherwise the locked read itself must fail with a lock violation.
    if (locked && lockedRead.status == FileReadStatus::Ok && QFileInfo::exists(hostFile)) {
        const FileRead failedRead = ReadFileHead(hostFile, 1024);
        check.expect(failedRead.status == FileReadStatus::Unreadable && !failedRead.reason.isEmpty(),
            QStringLiteral("a read that fails is reported, not taken for a short file "
                           "(wine's host file %1, the range lock not being enforced): %2")
                .arg(hostFile, failedRead.status == FileReadStatus::Ok
                        ? QStringLiteral("read %1 bytes").arg(failedRead.bytes.size())
                        : failedRead.reason));
    } else {
        check.expect(locked && lockedRead.status == FileReadStatus::Unreadable
                && lockedRead.reason == WindowsErrorText(ERROR_LOCK_VIOLATION),
            QStringLiteral("a read that fails is reported, not taken for a short file: ")
                + (locked ? lockedRead.reason : QStringLiteral("(the range could not be locked)")));
    }
    // Closing the handle releases both the byte-range lock and the share restriction.
    if (holder != INVALID_HANDLE_VALUE)
        ::CloseHandle(holder);
    // After the failed replacement and the reads, the held driver must still hold its old bytes
    // and stand alone in its folder.
    check.expect(DriverBytes(held) == before && Entries(held) == QStringList{QStringLiteral("driver")},
        QStringLiteral("the held driver is kept whole, with no temporary file beside it"));
    // Both of Windows' full-disk codes must read the same as ENOSPC.
    check.expect(WindowsErrorText(ERROR_DISK_FULL) == SystemErrorText(ENOSPC)
            && WindowsErrorText(ERROR_HANDLE_DISK_FULL) == SystemErrorText(ENOSPC),
        QStringLiteral("a full disk reads ") + WindowsErrorText(ERROR_DISK_FULL));

    // Folders: each part made in turn, the reason the system's own.
    check.expect(
        !MakeDirectories(scratch).has_value(), QStringLiteral("an existing folder is kept"));
    // A plain file is put where a folder would have to be made.
    const QString blocker = scratch + kDirSeparator + QStringLiteral("blocker");
    QFile blockerFile(blocker);
    check.expect(
        blockerFile.open(QIODevice::WriteOnly), QStringLiteral("a file to block a folder"));
    blockerFile.close();
    const std::optional<QString> blocked
        = MakeDirectories(blocker + kDirSeparator + QStringLiteral("sub"));
    // The optional compares equal only when it holds that text; an empty one, meaning the folder
    // was made, never does.
    check.expect(blocked == SystemErrorText(ENOTDIR),
        QStringLiteral("a file on the way of a new folder is named as such: ")
            + blocked.value_or(QStringLiteral("(made)")));
    // Windows refuses '?' in a file name.
    const std::optional<QString> invalid = MakeDirectories(
        scratch + kDirSeparator + QStringLiteral("a?b") + kDirSeparator + QStringLiteral("c"));
    check.expect(invalid == WindowsErrorText(ERROR_INVALID_NAME),
        QStringLiteral("a name the system refuses is reported as such, not as a missing right: ")
            + invalid.value_or(QStringLiteral("(made)")));

    // A program folder of over 300 characters: made, and `driver` written and read there.
    QString deep = scratch;
    // Five 60-character parts on top of the scratch path give more than 300 characters, which is
    // past the 260 mentioned at the top of the file.
    for (const char letter : {'p', 'q', 'r', 's', 'u'})
        deep += kDirSeparator + QString(60, QLatin1Char(letter));
    const std::optional<QString> deepMade = MakeDirectories(deep);
    // The error is cleared so that the message shows only this case's reason.
    error.clear();
    // The write is tried only when the folders were made. The message then shows either the reason
    // the folders failed or the write error.
    const bool deepWritten = !deepMade && WriteDriverFile(deep, kDataDir, &error);
    check.expect(deepWritten && ReadDriverFile(deep).dataDir == kDataDir,
        QStringLiteral("a folder of %1 characters is made and its driver written and read back %2")
            .arg(deep.size())
            .arg(deepMade.value_or(error)));

    // A summary line is printed, then the exit code is 1 if any case failed and 0 otherwise.
    out << (check.failed() ? "driver write: FAILED\n" : "driver write: all cases hold\n");
    return check.failed() ? 1 : 0;
}
