#pragma once

#include <QImage>
#include <QString>

namespace soramina {

class Canvas;
class PictureShelf;
struct PrintLayout;

// The two pictures of the printed header; a picture that is missing or could not be read is null
// and its place stays empty.
struct HeaderPictures
{
    QImage title; // title5.BMP
    QImage samurai; // SAMURAI5.BMP
};

// The header pictures from a directory (the working directory when printing), taken from the
// program's shelf of pictures.
HeaderPictures LoadHeaderPictures(PictureShelf& shelf, const QString& directory);

// " ソラミナ" in large type in the printer's current face, then the pictures at their natural
// size, above the first chart at layout.top. Leaves the printer in twips.
void PrintPageHeader(Canvas& printer, const PrintLayout& layout, const HeaderPictures& pictures);

} // namespace soramina
