// The pictures the screens and the printed page rely on: present, of the size their boxes
// expect, and the chart background with its bands where the index levels fall.
#include "app/menu/main_layout.h"
#include "app/startup/startup_layout.h"
#include "app/widgets/twips_rect.h"

#include <QFile>
#include <QImage>
#include <QString>
#include <gtest/gtest.h>

namespace soramina {
namespace {

struct Picture
{
    const char* name;
    int width;
    int height;
};

// Program pictures are drawn at three times their box in 96-DPI pixels (5 twips a pixel).
const Picture buttons[] = {
    {"btn_host", 280, 154},
    {"btn_trend", 280, 154},
    {"btn_smooth", 280, 154},
    {"btn_tactics", 280, 154},
    {"btn_print", 280, 154},
    {"btn_exit", 280, 154},
    {"btn_back_tactics", 250, 130},
    {"btn_print_small", 240, 120},
    {"btn_back", 240, 120},
    {"btn_confirm", 291, 120},
};

const Picture stills[] = {
    {"samurai_portrait", 210, 175},
    {"title_main", 1122, 198},
    {"title_tactics", 1122, 198},
    {"title_trend", 1122, 198},
    {"notice_balloon", 1083, 590},
};

QImage Resource(const QString& name)
{
    return QImage(QStringLiteral(":/artwork/") + name + QStringLiteral(".png"));
}

TEST(Artwork, EveryButtonHasAFaceAndAPressedFaceOfItsBoxSize)
{
    for (const Picture& b : buttons) {
        const QString name = QString::fromLatin1(b.name);
        for (const QString& variant : {name, name + QStringLiteral("_down")}) {
            const QImage img = Resource(variant);
            ASSERT_FALSE(img.isNull()) << variant.toStdString();
            EXPECT_EQ(img.size(), QSize(b.width, b.height)) << variant.toStdString();
        }
    }
}

TEST(Artwork, PortraitTitlesAndNoticeHaveTheirBoxSize)
{
    for (const Picture& s : stills) {
        const QImage img = Resource(QString::fromLatin1(s.name));
        ASSERT_FALSE(img.isNull()) << s.name;
        EXPECT_EQ(img.size(), QSize(s.width, s.height)) << s.name;
    }
}

QString DemoFile(const char* name)
{
    return QStringLiteral(SORAMINA_BUILD_DIR "/demo/") + QString::fromLatin1(name);
}

TEST(Artwork, DemoInstallationHoldsSplashAndHeaderPictures)
{
    const Picture files[] = {
        {"startup3.jpg", 1664, 918},
        {"title5.BMP", 333, 73},
        {"SAMURAI5.BMP", 66, 76},
    };
    for (const Picture& f : files) {
        const QImage img(DemoFile(f.name));
        ASSERT_FALSE(img.isNull()) << f.name;
        EXPECT_EQ(img.size(), QSize(f.width, f.height)) << f.name;
    }
}

// The header bitmaps are printed at natural size: 24 bits a pixel and 96 DPI in the header
// make one pixel 15 twips.
TEST(Artwork, HeaderBitmapsAre24BitAt96Dpi)
{
    for (const char* name : {"title5.BMP", "SAMURAI5.BMP"}) {
        QFile file(DemoFile(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QByteArray head = file.read(54);
        ASSERT_EQ(head.size(), 54) << name;
        auto u16 = [&](int at) { return quint8(head[at]) | quint8(head[at + 1]) << 8; };
        auto u32 = [&](int at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
        EXPECT_EQ(head.left(2), QByteArray("BM")) << name;
        EXPECT_EQ(u16(28), 24) << name;
        EXPECT_EQ(u32(38), 3780u) << name;
        EXPECT_EQ(u32(42), 3780u) << name;
    }
}

// The splash and the chart background are stretched over their boxes; up to a screen of
// 2560 x 1440 pixels they are only ever scaled down, so their labels stay sharp.
TEST(Artwork, ScreenPicturesAreNotEnlargedUpToA2560By1440Screen)
{
    const QSizeF screen(2560 * 15, 1440 * 15);
    const QSize splashBox = PixelRect(SplashRect(screen)).size();
    const QSize chartBox = PixelRect(LayOutMainScreen(screen, 0.05f).chart).size();
    const struct
    {
        const char* name;
        QSize box;
    } pictures[] = {{"startup3.jpg", splashBox}, {"bgimaged.gif", chartBox}};
    for (const auto& p : pictures) {
        const QImage img(DemoFile(p.name));
        ASSERT_FALSE(img.isNull()) << p.name;
        EXPECT_GE(img.width(), p.box.width()) << p.name;
        EXPECT_GE(img.height(), p.box.height()) << p.name;
    }
}

TEST(Artwork, ChartBackgroundBandsStartAtTheLevelRows)
{
    const QImage img(DemoFile("bgimaged.gif"));
    ASSERT_EQ(img.size(), QSize(1885, 735));
    struct Row
    {
        int row;
        QRgb colour;
    };
    // First row of each band and the last one above its seam, at the left where no label
    // stands: the edges lie at 21.4 %, 49.8 % and 68.8 % of the height.
    const Row rows[] = {
        {0, qRgb(255, 173, 156)},
        {154, qRgb(255, 173, 156)},
        {157, qRgb(239, 231, 140)},
        {363, qRgb(239, 231, 140)},
        {366, qRgb(255, 255, 255)},
        {503, qRgb(255, 255, 255)},
        {506, qRgb(189, 239, 247)},
        {734, qRgb(189, 239, 247)},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(img.pixel(0, r.row) & 0xffffff, r.colour & 0xffffff) << "row " << r.row;
        EXPECT_EQ(img.pixel(900, r.row) & 0xffffff, r.colour & 0xffffff) << "row " << r.row;
    }
}

} // namespace
} // namespace soramina
