#include "platform/picture_file.h"

#include "platform/files.h"

#include <cerrno>

namespace soramina {

PictureRead ReadPicture(const QString& path)
{
    const FileRead file = ReadFileHead(path, kPictureReadLimit + 1);
    switch (file.status) {
    case FileReadStatus::Missing:
        return {};
    case FileReadStatus::Unreadable:
        return {{}, file.reason};
    case FileReadStatus::Ok:
        break;
    }
    if (file.bytes.size() > kPictureReadLimit)
        return {{}, SystemErrorText(EFBIG)};
    QImage image = PictureFromBytes(file.bytes);
    if (image.isNull())
        return {{}, QStringLiteral("絵として読めません。")};
    return {image, {}};
}

QImage PictureFromBytes(const QByteArray& bytes)
{
    return QImage::fromData(bytes);
}

} // namespace soramina
