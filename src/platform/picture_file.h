#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <map>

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
// device in its place ends at once; a larger file is refused. A missing file gives a null image
// and no fault.
PictureRead ReadPicture(const QString& path);

// The picture in the bytes, by their content, decoded with what the decoders say caught: bytes
// that hold no picture, one the decoder reports damaged or one cut before its format's end
// give no image and the fault.
PictureRead DecodePicture(const QByteArray& bytes);
// The same picture alone; null when there is none.
QImage PictureFromBytes(const QByteArray& bytes);

// The pictures a program has read, each read and decoded once for its whole run: the screens
// and pages that show a picture again, and the tool that tells what was wrong with it, take
// the same read.
class PictureShelf
{
public:
    // The read of the picture at path (found as ReadPicture finds it), made when first asked.
    const PictureRead& read(const QString& path);

private:
    std::map<QString, PictureRead> reads_; // by the file's full path
};

} // namespace soramina
