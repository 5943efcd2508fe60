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

namespace soramina {
namespace {

mode_t ModeOf(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// The runtime directory PrepareHeadlessQt picks, in a child, with TMPDIR at `tmp` and no
// XDG_RUNTIME_DIR.
ChildResult RuntimeDirChosenIn(const QString& tmp)
{
    return RunInChild([&] {
        ::setenv("TMPDIR", QFile::encodeName(tmp).constData(), 1);
        ::unsetenv("XDG_RUNTIME_DIR");
        PrepareHeadlessQt();
        const char* dir = std::getenv("XDG_RUNTIME_DIR");
        return std::string(dir ? dir : "");
    });
}

// Another user of the machine plants a symbolic link where the runtime directory goes, aiming
// at a directory of the victim: the victim's directory keeps its mode, and the tool uses a
// private directory of its own.
TEST(PrepareHeadlessQt, NeverFollowsAPlantedLink)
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
    const QString used = QString::fromStdString(child.output);
    EXPECT_TRUE(used.startsWith(planted + QStringLiteral("-"))) << child.output;
    EXPECT_FALSE(QFileInfo(used).isSymLink());
    EXPECT_EQ(ModeOf(used), mode_t(0700));
}

TEST(PrepareHeadlessQt, MakesAndKeepsUsingItsPrivateDirectory)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString expected = temp.path() + QStringLiteral("/runtime-soramina-%1").arg(getuid());
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const ChildResult child = RuntimeDirChosenIn(temp.path());
        ASSERT_TRUE(child.finished);
        EXPECT_EQ(QString::fromStdString(child.output), expected);
        EXPECT_EQ(ModeOf(expected), mode_t(0700));
    }
}

} // namespace
} // namespace soramina
