/*
 * Draws pages through PrinterCanvas into PDF files and checks them with the poppler command-line
 * tools. pdftotext must find the printed text, and a 72 dpi rendering by pdftoppm must show the
 * clip at known pixels. Positions are in twips, 1440 to the inch, and the canvas size leaves out
 * the margins set on the writer. The canvas draws on a writer the test owns. Inside each block the
 * canvas, declared last, is destroyed before the writer, and both are gone before the file is
 * read.
 */
#include "platform/printer_canvas.h"

#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace soramina {
namespace {

// An A4 PDF writer whose printable area lies the given millimetres inside each edge.
std::unique_ptr<QPdfWriter> A4Writer(const QString& path, qreal marginMillimetres)
{
    auto writer = std::make_unique<QPdfWriter>(path);
    writer->setPageSize(QPageSize(QPageSize::A4));
    writer->setPageMargins(
        QMarginsF(marginMillimetres, marginMillimetres, marginMillimetres, marginMillimetres),
        QPageLayout::Millimeter);
    return writer;
}

TEST(PrinterCanvas, WritesAPageInTwipsToPdf)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    {
        const std::unique_ptr<QPdfWriter> writer = A4Writer(path, 10);
        PrinterCanvas canvas(*writer);
        ASSERT_TRUE(canvas.isActive());
        // A4 is 8.27 x 11.69 inches; the printable area lies 10 mm inside each edge.
        EXPECT_NEAR(canvas.pageSizeTwips().width(), 11906, 2);
        // 10 mm is 10 / 25.4 x 1440 = 566.9 twips, so the printable width is the page width less
        // two of those, within 2 twips for rounding.
        EXPECT_NEAR(canvas.sizeTwips().width(), 11906 - 2 * 567, 2);
        // The default scale width equals the printable width in twips.
        EXPECT_EQ(canvas.scaleWidth(), float(canvas.sizeTwips().width()));

        // Of the drawing calls that follow, only the printed text is checked below. The others
        // only have to run on an active canvas.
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
        // endDocument finishes the PDF and leaves the canvas inactive.
        canvas.endDocument();
        EXPECT_FALSE(canvas.isActive());
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));

    QProcess text;
    // With - as the output, pdftotext writes to standard output. Finding the string there shows
    // the text went into the PDF as text.
    text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished());
    EXPECT_TRUE(
        QString::fromUtf8(text.readAllStandardOutput()).contains(QStringLiteral("ソラミナ")));
}

// A cut page, rendered by poppler: a box drawn over the cut shows inside it only, and what is
// drawn after noClip() shows everywhere.
TEST(PrinterCanvas, CutsAtTheClipUntilNoClip)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    {
        const std::unique_ptr<QPdfWriter> writer = A4Writer(pdf, 0);
        PrinterCanvas canvas(*writer);
        ASSERT_TRUE(canvas.isActive());
        canvas.clipTo(1440, 1440, 2880, 2880); // one inch square, one inch from the corner
        // 4320 twips is three inches, so the box is larger than the clip and only its part inside
        // the clip may show.
        canvas.filledBox(0, 0, 4320, 4320, Qt::black);
        canvas.noClip();
        // After noClip this box runs from 4 to 5 inches down, with nothing to cut it.
        canvas.filledBox(0, 5760, 4320, 7200, Qt::black);
        canvas.endDocument();
    }
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
            QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page"))});
    ASSERT_TRUE(render.waitForFinished(30000));
    const QImage page(dir.filePath(QStringLiteral("page.png")));
    ASSERT_FALSE(page.isNull());
    // 72 pixels an inch.
    EXPECT_EQ(page.pixelColor(108, 108), QColor(Qt::black)) << "inside the cut";
    // (36, 36) lies half an inch from the corner, before the clip. (180, 108) and (108, 180) lie
    // at 2.5 inches, past it. All three are still inside the clipped box.
    for (const QPoint outside : {QPoint(36, 36), QPoint(180, 108), QPoint(108, 180)})
        EXPECT_EQ(page.pixelColor(outside), QColor(Qt::white)) << outside.x() << "," << outside.y();
    // 324 pixels is 4.5 inches down, inside the box drawn after noClip.
    EXPECT_EQ(page.pixelColor(36, 324), QColor(Qt::black)) << "after noClip()";
}

} // namespace
} // namespace soramina
