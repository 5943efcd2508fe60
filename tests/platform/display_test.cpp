/*
 * Tests mapping Windows font faces to installed ones, fonts sized in twips, and twip-pixel
 * conversions at the offscreen screen's logical DPI.
 */
#include "platform/display.h"

#include <QFontInfo>
#include <gtest/gtest.h>

namespace soramina {
namespace {

// The mapping ignores the space inside the name and a leading '@'. A face with no mapping comes
// back unchanged.
TEST(Display, MapsWindowsFacesToInstalledFaces)
{
    const struct
    {
        const char* windows;
        const char* installed;
    } cases[] = {
        {"ＭＳ ゴシック", "IPAGothic"},
        {"ＭＳゴシック", "IPAGothic"},
        {"@ＭＳ ゴシック", "IPAGothic"},
        {"ＭＳ Ｐゴシック", "IPAPGothic"},
        {"ＭＳＰゴシック", "IPAPGothic"},
        {"ＭＳ明朝", "IPAMincho"},
        {"DejaVu Sans", "DejaVu Sans"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MapFontFace(QString::fromUtf8(c.windows)), QString::fromUtf8(c.installed))
            << c.windows;
}

// QFontInfo reports the family actually chosen, so equality shows that each mapped face is
// installed.
TEST(Display, MappedFacesAreInstalled)
{
    for (const char* face : {"ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ明朝"}) {
        const QFont font = ScreenFont(QString::fromUtf8(face), 10);
        EXPECT_EQ(QFontInfo(font).family(), MapFontFace(QString::fromUtf8(face))) << face;
    }
}

// Pixel size is points times 20 twips: 8.25 gives 165 and 10.5 gives 210.
TEST(Display, TwipsFontIsSizedInTwips)
{
    EXPECT_EQ(TwipsFont(QStringLiteral("ＭＳ ゴシック"), 8.25).pixelSize(), 165);
    EXPECT_EQ(TwipsFont(QStringLiteral("ＭＳ ゴシック"), 10.5, true).pixelSize(), 210);
    EXPECT_TRUE(TwipsFont(QStringLiteral("ＭＳ ゴシック"), 10.5, true).bold());
}

// 1440 twips per inch over 96 dots gives 15. 15360 / 15 is 1024, and a 12000-twip side is 800
// pixels.
TEST(Display, TwipsAndPixelsConvertThroughTheLogicalDpi)
{
    // The offscreen screen has 96 logical dots per inch.
    EXPECT_DOUBLE_EQ(TwipsPerPixel(), 15.0);
    EXPECT_DOUBLE_EQ(PixelsToTwips(10), 150.0);
    EXPECT_DOUBLE_EQ(TwipsToPixels(15360), 1024.0);
    EXPECT_EQ(ScreenSizeTwips(), QSizeF(12000, 12000));
}

} // namespace
} // namespace soramina
