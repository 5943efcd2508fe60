#include "platform/printer_canvas.h"

#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace soramina {
namespace {

TEST(PrinterCanvas, WritesAPageInTwipsToPdf)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    {
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        PrinterCanvas canvas(writer);
        ASSERT_TRUE(canvas.isActive());
        // A4 is 8.27 x 11.69 inches; the printable area lies 10 mm inside each edge.
        EXPECT_NEAR(canvas.pageSizeTwips().width(), 11906, 2);
        EXPECT_NEAR(canvas.sizeTwips().width(), 11906 - 2 * 567, 2);
        EXPECT_EQ(canvas.scaleWidth(), float(canvas.sizeTwips().width()));

        canvas.setLineWidth(2);
        canvas.line(1250, 3700, 10380, 3700);
        canvas.setLineWidth(1);
        canvas.setLineStyle(LineStyle::Dotted);
        canvas.line(1250, 5000, 10380, 5000);
        canvas.setFontFace(QStringLiteral("ＭＳゴシック"));
        canvas.setFontSize(30);
        canvas.setCurrentPosition(2170, 2600);
        canvas.print(QStringLiteral(" ソラミナ"));
        QImage picture(60, 40, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        canvas.drawPicture(picture, 1250, 2500);
        canvas.endDocument();
        EXPECT_FALSE(canvas.isActive());
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));

    QProcess text;
    text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished());
    EXPECT_TRUE(
        QString::fromUtf8(text.readAllStandardOutput()).contains(QStringLiteral("ソラミナ")));
}

} // namespace
} // namespace soramina
