#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace soramina {

inline void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// A small data tree in a folder of its own: Data/W/1/w1004 and Data/ComType.TBL, names in
// mixed case as a host leaves them.
class FilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        root_ = dir_.path();
        ASSERT_TRUE(QDir(root_).mkpath(QStringLiteral("Data/W/1")));
        WriteFile(root_ + QStringLiteral("/Data/W/1/w1004"), "x");
        WriteFile(root_ + QStringLiteral("/Data/ComType.TBL"), "4");
    }

    QTemporaryDir dir_;
    QString root_;
};

} // namespace soramina
