#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace soramina {

// A folder name as an archive made on a Japanese Windows unpacks it: ソラミナ in Shift_JIS,
// bytes that are not UTF-8.
inline const QByteArray kShiftJisFolderName("\x83\x5c\x83\x89\x83\x7e\x83\x69");
// How messages and printed paths show it: its second byte is a backslash, written as two.
inline const QString kShiftJisFolderShown("\\x83\\\\\\x83\\x89\\x83~\\x83i");

// The folder under another name, given as bytes, for the test's scope: it gets its name back
// at the end, so that Qt (which reads names as UTF-8) can remove it with its temporary parent.
class RenamedFolder
{
public:
    RenamedFolder(const QString& folder, const QByteArray& name)
        : from_(QFile::encodeName(folder))
        , to_(from_.left(from_.lastIndexOf('/') + 1) + name)
        , renamed_(::rename(from_.constData(), to_.constData()) == 0)
    {
    }
    ~RenamedFolder()
    {
        if (renamed_)
            ::rename(to_.constData(), from_.constData());
    }
    RenamedFolder(const RenamedFolder&) = delete;
    RenamedFolder& operator=(const RenamedFolder&) = delete;

    bool renamed() const { return renamed_; }
    const QByteArray& path() const { return to_; }

private:
    QByteArray from_;
    QByteArray to_;
    bool renamed_;
};

// Enters the folder named by its bytes for the test's scope, and comes back to the folder
// before by its descriptor (its name may not be a QString either).
class ScopedRawCurrentDir
{
public:
    explicit ScopedRawCurrentDir(const QByteArray& dir)
        : previous_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC))
        , entered_(::chdir(dir.constData()) == 0)
    {
    }
    ~ScopedRawCurrentDir()
    {
        if (previous_ >= 0) {
            [[maybe_unused]] const int back = ::fchdir(previous_);
            ::close(previous_);
        }
    }
    ScopedRawCurrentDir(const ScopedRawCurrentDir&) = delete;
    ScopedRawCurrentDir& operator=(const ScopedRawCurrentDir&) = delete;

    bool entered() const { return entered_; }

private:
    int previous_;
    bool entered_;
};

} // namespace soramina
