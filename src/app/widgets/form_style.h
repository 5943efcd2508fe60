#pragma once

#include "app/widgets/twips_rect.h"

#include <QColor>
#include <QString>

class QLabel;
class QWidget;

namespace soramina {

// Back colour of every form.
inline const QColor kFormBackColor(192, 196, 196);

// Puts a working screen on the screen: its frame (title bar and border) at the rectangle's left
// and top, its inside of the rectangle's size.
void PlaceForm(QWidget& form, const TwipsRect& rect);

// Gives a form its back colour.
void ApplyFormBackColor(QWidget& form);

// The working screens' "ソラミナ" title label, and a picture of the artwork (":/artwork/<name>")
// stretched over its place on a form.
QLabel* NewTitleLabel(const TwipsRect& place, QWidget* parent);
QLabel* NewPictureLabel(const QString& artwork, const TwipsRect& place, QWidget* parent);

// A system text that breaks its lines with CR LF pairs, as a label shows it (line feeds).
QString LabelText(const QString& crlfText);

} // namespace soramina
