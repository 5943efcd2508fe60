/*
 * Converts between twips, points and the primary screen's pixels, and maps Windows Japanese face
 * names to installed fonts. The screen is consulted only when the application is a
 * QGuiApplication; otherwise 96 DPI and an 800 by 800 pixel screen stand in. Fonts come in two
 * forms: ScreenFont sized in points for widgets, and TwipsFont sized in twips per pixel for
 * drawing.
 */
#include "platform/display.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace soramina {

double TwipsPerPixel()
{
    // A QCoreApplication without a GUI has no screens, so the primary screen is asked for only
    // after the cast succeeds.
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        ? QGuiApplication::primaryScreen()
        : nullptr;
    const double dpi = screen ? screen->logicalDotsPerInch() : 0.0;
    // A zero or missing DPI falls back to 96, giving 15 twips per pixel; at 144 DPI it is 10.
    return dpi > 0 ? kTwipsPerInch / dpi : kTwipsPerInch / 96.0;
}

QSizeF ScreenSizeTwips()
{
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        ? QGuiApplication::primaryScreen()
        : nullptr;
    // Offscreen this gives 800 × 15 = 12000 twips on each side.
    const QSize pixels = screen ? screen->size() : QSize(800, 800);
    const double factor = TwipsPerPixel();
    return QSizeF(pixels.width() * factor, pixels.height() * factor);
}

double TwipsToPixels(double twips)
{
    return twips / TwipsPerPixel();
}

double PixelsToTwips(double pixels)
{
    return pixels * TwipsPerPixel();
}

QString MapFontFace(const QString& windowsFace)
{
    // A leading '@', ASCII spaces and ideographic spaces are dropped before comparing, so "@ＭＳ
    // ゴシック" matches like "ＭＳゴシック".
    QString name = windowsFace.startsWith(QLatin1Char('@')) ? windowsFace.mid(1) : windowsFace;
    name.remove(QLatin1Char(' '));
    name.remove(QChar(0x3000));
#ifdef Q_OS_WIN
    // The faces themselves, by their English names: the offscreen font database of the
    // command-line tool knows no other, the Windows one knows both.
    if (name == QStringLiteral("ＭＳゴシック"))
        return QStringLiteral("MS Gothic");
    if (name == QStringLiteral("ＭＳＰゴシック"))
        return QStringLiteral("MS PGothic");
    if (name == QStringLiteral("ＭＳ明朝"))
        return QStringLiteral("MS Mincho");
    if (name == QStringLiteral("ＭＳＰ明朝"))
        return QStringLiteral("MS PMincho");
#else
    // The IPA faces of Debian's packages stand for them elsewhere.
    if (name == QStringLiteral("ＭＳゴシック"))
        return QStringLiteral("IPAGothic");
    if (name == QStringLiteral("ＭＳＰゴシック"))
        return QStringLiteral("IPAPGothic");
    if (name == QStringLiteral("ＭＳ明朝"))
        return QStringLiteral("IPAMincho");
    if (name == QStringLiteral("ＭＳＰ明朝"))
        return QStringLiteral("IPAPMincho");
#endif
    // An unknown name is returned as given, with its '@' and spaces kept.
    return windowsFace;
}

QFont ScreenFont(const QString& windowsFace, double pointSize, bool bold)
{
    QFont font(MapFontFace(windowsFace));
    // A zero or negative size becomes 1 point.
    font.setPointSizeF(pointSize > 0 ? pointSize : 1.0);
    font.setBold(bold);
    return font;
}

QFont TwipsFont(const QString& windowsFace, double pointSize, bool bold)
{
    QFont font(MapFontFace(windowsFace));
    // A 10.5 pt font becomes a pixel size of 210; values outside 1 to 1e6, and NaN, fail the test
    // and give 1.
    const double twips = std::nearbyint(pointSize * kTwipsPerPoint);
    font.setPixelSize(twips >= 1 && twips < 1e6 ? int(twips) : 1);
    font.setBold(bold);
    // Metrics scale with the size only, so a text measures alike at any resolution.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace soramina
