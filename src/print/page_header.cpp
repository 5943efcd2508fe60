#include "print/page_header.h"

#include "platform/canvas.h"
#include "platform/files.h"
#include "platform/picture_file.h"
#include "print/print_layout.h"

namespace soramina {

namespace {

QImage LoadPicture(const QString& directory, const QString& name)
{
    return ReadPicture(directory + kDirSeparator + name).image;
}

} // namespace

HeaderPictures LoadHeaderPictures(const QString& directory)
{
    return {LoadPicture(directory, QStringLiteral("title5.BMP")),
        LoadPicture(directory, QStringLiteral("SAMURAI5.BMP"))};
}

void PrintPageHeader(Canvas& printer, const PrintLayout& layout, const HeaderPictures& pictures)
{
    const double top = layout.top;
    printer.setCurrentPosition(float(double(layout.left) + 920), float(top - 1400));
    printer.setFontSize(30);
    printer.print(QStringLiteral(" ソラミナ"));

    printer.setTwipsScale();
    const float pictureTop = float(top - 1500);
    printer.drawPicture(pictures.title, float(double(layout.left) + 3750), pictureTop);
    printer.drawPicture(pictures.samurai, layout.left, pictureTop);
}

} // namespace soramina
