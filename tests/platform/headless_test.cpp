#include "platform/headless.h"

#include "support/child_process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <utility>

namespace soramina {
namespace {

mode_t ModeOf(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// The runtime directory HeadlessQt picks, in a child, with TMPDIR at `tmp` and no
// XDG_RUNTIME_DIR, with its mode ("<dir> <octal mode>", the mode 0 for a link) while HeadlessQt
// lives.
ChildResult RuntimeDirChosenIn(const QString& tmp)
{
    return RunInChild([&] {
        ::setenv("TMPDIR", QFile::encodeName(tmp).constData(), 1);
        ::unsetenv("XDG_RUNTIME_DIR");
        const HeadlessQt headless(QStringLiteral("fatal"));
        const char* dir = std::getenv("XDG_RUNTIME_DIR");
        const QString path = QFile::decodeName(dir ? dir : "");
        return (path + QStringLiteral(" %1").arg(ModeOf(path), 0, 8)).toStdString();
    });
}

// The directory and its mode of RuntimeDirChosenIn's output.
std::pair<QString, mode_t> DirAndMode(const ChildResult& child)
{
    const QString output = QString::fromStdString(child.output);
    const qsizetype blank = output.lastIndexOf(QLatin1Char(' '));
    return {output.left(blank), mode_t(output.mid(blank + 1).toUInt(nullptr, 8))};
}

// Another user of the machine plants a symbolic link where the runtime directory goes, aiming
// at a directory of the victim: the victim's directory keeps its mode, and the tool uses a
// private directory of its own, which it removes at the end.
TEST(HeadlessQt, NeverFollowsAPlantedLink)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString victim = temp.path() + QStringLiteral("/victim");
    ASSERT_TRUE(QDir().mkdir(victim));
    ASSERT_TRUE(QFile::setPermissions(victim,
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
            | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
            | QFileDevice::ExeOther));
    const QString planted = temp.path() + QStringLiteral("/runtime-soramina-%1").arg(getuid());
    ASSERT_TRUE(QFile::link(victim, planted));

    const ChildResult child = RuntimeDirChosenIn(temp.path());
    ASSERT_TRUE(child.finished);
    EXPECT_EQ(ModeOf(victim), mode_t(0755));
    const auto [used, mode] = DirAndMode(child);
    EXPECT_TRUE(used.startsWith(planted + QStringLiteral("-"))) << child.output;
    EXPECT_EQ(mode, mode_t(0700));
    EXPECT_FALSE(QFileInfo::exists(used));
    EXPECT_FALSE(QFileInfo(used).isSymLink());
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
        QStringList(
            {QStringLiteral("runtime-soramina-%1").arg(getuid()), QStringLiteral("victim")}));
}

// Each run has a private directory of its own, and the temporary directory is left as it was.
TEST(HeadlessQt, MakesAPrivateDirectoryForTheRunAndLeavesNothing)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString prefix = temp.path() + QStringLiteral("/runtime-soramina-%1-").arg(getuid());
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const ChildResult child = RuntimeDirChosenIn(temp.path());
        ASSERT_TRUE(child.finished);
        const auto [used, mode] = DirAndMode(child);
        EXPECT_TRUE(used.startsWith(prefix)) << child.output;
        EXPECT_EQ(mode, mode_t(0700));
        EXPECT_EQ(
            QDir(temp.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
            QStringList());
    }
}

} // namespace
} // namespace soramina
