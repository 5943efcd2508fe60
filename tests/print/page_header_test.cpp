/*
 * Loading header pictures from a folder that holds only the title picture gives that picture at
 * its size and a null portrait.
 */
#include "print/page_header.h"

#include "platform/picture_file.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace soramina {
namespace {

TEST(LoadHeaderPicturesTest, FindsThePicturesWithoutRegardToCaseAndLeavesMissingOnesNull)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // Only the title picture is written, so the portrait is missing.
    ASSERT_TRUE(picture.save(dir.path() + QStringLiteral("/TITLE5.bmp"), "BMP"));

    PictureShelf shelf;
    const HeaderPictures pictures = LoadHeaderPictures(shelf, dir.path());
    EXPECT_EQ(pictures.title.size(), QSize(40, 20));
    EXPECT_TRUE(pictures.samurai.isNull());
}

} // namespace
} // namespace soramina
