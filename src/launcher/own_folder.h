#pragma once

#include "platform/file_read.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace soramina {

// A folder the program keeps for itself in the user's folders (the prepared program directory,
// the demo copy and the folders below them), held open as it was found. Every file in it is
// looked at, read, made and replaced relative to the open folder, never through a symbolic link
// (on Windows: a reparse point), so that a link put in place of the folder or of one of its
// files, before or during a start, is never followed: what lies behind it is the user's.
class OwnFolder
{
public:
    enum class Kind { Missing, File, Link, Other };
    enum class State { Open, Link, Failed };

    // The folder at path, made (with the folders above it) when it is missing. The folders above
    // it are the user's and may be links; the folder itself may not: a link there is the user's
    // (State::Link) and nothing is opened.
    static OwnFolder Prepare(const QString& path);

    OwnFolder(OwnFolder&&) noexcept;
    OwnFolder& operator=(OwnFolder&&) noexcept;
    ~OwnFolder();

    State state() const { return state_; }
    // Why it could not be made or opened (State::Failed), in Japanese.
    const QString& reason() const { return reason_; }
    const QString& path() const { return path_; }

    // The entry under this name, or under the same name in another case (the viewer finds its
    // files so); the given name when there is neither.
    QString nameThere(const QString& name) const;
    // What the entry is, the link itself never followed.
    Kind kind(const QString& exactName) const;
    // A sub-folder, made when missing; State::Link when a link stands there.
    OwnFolder folder(const QString& exactName) const;
    // The regular file, at most maxBytes of it; a link or anything else reads as Unreadable.
    FileRead read(const QString& exactName, qsizetype maxBytes) const;
    // Replaces the file whole (a temporary file renamed over it) or makes it; a link, a file the
    // user may not write or anything but a regular file in its place is left as it is and
    // refused. Nothing when done, else the reason in Japanese.
    std::optional<QString> replace(const QString& exactName, const QByteArray& bytes) const;
    // Removes the temporary files a start cut short left here (.soramina-XXXXXX): those older
    // than kLeftoverAgeSeconds, so that a second start running meanwhile keeps its own.
    void removeLeftovers() const;

private:
    // The system's open folder, and the system's part that makes an OwnFolder of one.
    struct Handle;
    friend struct OwnFolderAccess;
    OwnFolder(State state, QString path, QString reason, std::unique_ptr<Handle> handle);

    State state_;
    QString path_;
    QString reason_;
    std::unique_ptr<Handle> handle_;
};

// A temporary file is written and renamed within moments; one this old is a leftover.
inline constexpr int kLeftoverAgeSeconds = 600;

// The name of a temporary file of ours: ".soramina-" and six letters or digits, the record's
// name (copy_record.h) excepted.
bool IsLeftoverName(const QString& name);

} // namespace soramina
