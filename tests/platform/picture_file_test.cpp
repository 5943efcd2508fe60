/*
 * Checks ReadPicture over a temporary directory. A PNG saved under a .bmp name that differs in
 * case is found and decoded from its content. A missing file gives a null image and an empty
 * fault. Every other entry that yields no picture gives a null image and a Japanese fault text.
 * Each bad case is read in a child, and the test requires that child to finish and reports the
 * ending signal otherwise.
 */
#include "platform/picture_file.h"

#include "platform/system_error_text.h"
#include "support/child_process.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

namespace soramina {
namespace {

// Builds PNG bytes of a solid blue image of the given size. The tests use them whole as a good
// picture and cut short as a broken one.
QByteArray PngOf(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// True only when the file opened and every byte was written, so a case whose placement fails stops
// at its ASSERT.
bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A picture is read like every other file: found without regard to case, decoded from memory;
// what is there but gives no picture says why, and a missing one is just missing.
TEST(ReadPicture, DecodesFilesAndTellsWhyOthersGiveNone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The content is PNG while the name says bmp and differs in case, so the lookup must ignore
    // case and decoding must go by the bytes.
    ASSERT_TRUE(Write(dir.filePath("Title5.bmp"), PngOf(QSize(7, 5))));
    const PictureRead good = ReadPicture(dir.filePath("title5.BMP"));
    EXPECT_EQ(good.image.size(), QSize(7, 5));
    EXPECT_TRUE(good.fault.isEmpty());

    const PictureRead missing = ReadPicture(dir.filePath("nothing.gif"));
    EXPECT_TRUE(missing.image.isNull());
    EXPECT_TRUE(missing.fault.isEmpty());

    struct Case
    {
        const char* what;
        std::function<bool(const QString&)> place;
        QString fault;
    };
    const Case cases[] = {
        {"a FIFO", [](const QString& p) { return PlaceNotAFile(p, NotAFile::Fifo); },
            NotRegularFileText()},
        {"a link to /dev/zero",
            [](const QString& p) { return PlaceNotAFile(p, NotAFile::EndlessDevice); },
            NotRegularFileText()},
        {"a directory", [](const QString& p) { return PlaceNotAFile(p, NotAFile::Directory); },
            NotRegularFileText()},
        {"no picture", [](const QString& p) { return Write(p, "BM but nothing else"); },
            QStringLiteral("絵として読めません。")},
        {"empty", [](const QString& p) { return Write(p, {}); },
            QStringLiteral("絵として読めません。")},
        {"a picture cut short",
            [](const QString& p) { return Write(p, PngOf(QSize(64, 64)).left(60)); },
            QStringLiteral("絵として読めません。")},
        {"larger than any picture",
            [](const QString& p) {
                // resize makes the file one byte over kPictureReadLimit without writing any data.
                // It must be refused with the EFBIG text.
                QFile file(p);
                return file.open(QIODevice::WriteOnly) && file.resize(kPictureReadLimit + 1);
            },
            SystemErrorText(EFBIG)},
    };
    // n gives every case a path of its own, each with a .gif name whatever it holds.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QStringLiteral("picture%1.gif").arg(n++));
        ASSERT_TRUE(c.place(path));
        const ChildResult child = RunInChild([&] {
            const PictureRead read = ReadPicture(path);
            return read.image.isNull() ? read.fault.toStdString() : std::string("a picture");
        });
        // A child that did not finish reports the signal that ended it.
        ASSERT_TRUE(child.finished) << "signal " << child.signal;
        EXPECT_EQ(QString::fromStdString(child.output), c.fault);
    }
}

} // namespace
} // namespace soramina
