#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

namespace soramina {

inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kTwipsPerPoint = 20.0;
// Natural size of an image pixel (a picture file shown at 96 dpi).
inline constexpr double kTwipsPerImagePixel = 15.0;

// Twips per logical pixel of the primary screen: 1440 / logical DPI (15 at 96 DPI, and 15
// without a screen).
double TwipsPerPixel();
// The primary screen's size in twips (800 x 800 pixels offscreen).
QSizeF ScreenSizeTwips();
double TwipsToPixels(double twips);
double PixelsToTwips(double pixels);

// The installed face that stands for a Windows face name ("ＭＳ ゴシック" -> IPAGothic ...;
// on Windows the face itself, "MS Gothic"); a vertical-writing "@" face is drawn as its plain
// face. Unknown names pass unchanged.
QString MapFontFace(const QString& windowsFace);
// A font for widgets (labels, text boxes, buttons): the mapped face at the point size.
QFont ScreenFont(const QString& windowsFace, double pointSize, bool bold = false);
// The same font measured in twips: its pixel size is the point size in twips, so that metrics
// and drawing at one font pixel per twip give text the size it has on paper.
QFont TwipsFont(const QString& windowsFace, double pointSize, bool bold = false);

} // namespace soramina
