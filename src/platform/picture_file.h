#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace soramina {

// Far above any picture of the program directory; a larger file is no picture.
inline constexpr qsizetype kPictureReadLimit = 32 * 1024 * 1024;

struct PictureRead
{
    QImage image; // null when there is no picture
    QString fault; // why a file that is there gives no picture, in Japanese; empty otherwise
};

// A picture file read as every other file is (looked up without regard to case, regular files
// only, at most kPictureReadLimit bytes) and decoded from memory, so that a FIFO or an endless
// device in its place ends at once. A missing file gives a null image and no fault.
PictureRead ReadPicture(const QString& path);

// The picture in the bytes, by their content; null when they hold none.
QImage PictureFromBytes(const QByteArray& bytes);

} // namespace soramina
