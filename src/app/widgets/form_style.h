#pragma once

#include "app/widgets/twips_rect.h"

#include <QColor>
#include <QFlags>
#include <QString>
#include <Qt>

class QLabel;
class QWidget;

namespace soramina {

// Back colour of every form.
inline const QColor kFormBackColor(192, 196, 196);

// The window of a working screen: a title bar with its menu and a close box, and no maximise
// box, since the layout is a fixed share of the display.
inline constexpr Qt::WindowFlags kWorkingScreenFlags = Qt::Window | Qt::CustomizeWindowHint
    | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// Puts a working screen on the screen: its frame (title bar and border) at the rectangle's left
// and top, its inside fixed at the rectangle's size.
void PlaceForm(QWidget& form, const TwipsRect& rect);

// Gives a form its back colour.
void ApplyFormBackColor(QWidget& form);

// The working screens' "ソラミナ" title label, and a picture of the artwork (":/artwork/<name>")
// stretched over its place on a form, with the name a screen reader reads for it.
QLabel* NewTitleLabel(const TwipsRect& place, QWidget* parent);
QLabel* NewPictureLabel(
    const QString& artwork, const QString& name, const TwipsRect& place, QWidget* parent);

// The names a screen reader reads for the portrait that every working screen shows and for the
// date strips under the charts.
QString PortraitName();
QString CalendarStripName();

// A system text that breaks its lines with CR LF pairs, as a label shows it (line feeds).
QString LabelText(const QString& crlfText);

} // namespace soramina
