/*
 * Loads the two header bitmaps from a directory through the shared picture shelf, and prints the
 * page header: the program name in large type, then both pictures placed from layout.left and
 * above layout.top.
 */
#include "print/page_header.h"

#include "platform/canvas.h"
#include "platform/file_lookup.h"
#include "platform/picture_file.h"
#include "print/print_layout.h"

namespace soramina {

HeaderPictures LoadHeaderPictures(PictureShelf& shelf, const QString& directory)
{
    // Both file names are fixed and are joined to the directory with kDirSeparator; only each
    // read's image is kept.
    return {shelf.read(directory + kDirSeparator + QStringLiteral("title5.BMP")).image,
        shelf.read(directory + kDirSeparator + QStringLiteral("SAMURAI5.BMP")).image};
}

void PrintPageHeader(Canvas& printer, const PrintLayout& layout, const HeaderPictures& pictures)
{
    const double top = layout.top;
    printer.setCurrentPosition(float(double(layout.left) + 920), float(top - 1400));
    printer.setFontSize(30);
    printer.print(QStringLiteral(" ソラミナ"));

    // The switch to twips comes after the text, so only the pictures are placed in twips, and the
    // printer stays in twips afterwards.
    printer.setTwipsScale();
    // Example: with top 3000, the text stands at 1600 and both pictures at 1500. The title picture
    // sits 3750 right of the samurai picture.
    const float pictureTop = float(top - 1500);
    printer.drawPicture(pictures.title, float(double(layout.left) + 3750), pictureTop);
    printer.drawPicture(pictures.samurai, layout.left, pictureTop);
}

} // namespace soramina
