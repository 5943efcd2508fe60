/*
 * Helpers shared by the screens: they place a form, paint its back colour, build the title and
 * picture labels and convert CR LF texts for labels.
 */
#include "app/widgets/form_style.h"

#include "platform/display.h"

#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

namespace soramina {

void PlaceForm(QWidget& form, const TwipsRect& rect)
{
    const QRect place = PixelRect(rect);
    form.resize(place.size());
    // A window's position is that of its frame.
    form.move(place.topLeft());
}

void ApplyFormBackColor(QWidget& form)
{
    QPalette palette = form.palette();
    palette.setColor(QPalette::Window, kFormBackColor);
    form.setPalette(palette);
    // Without auto-fill, the palette's Window colour is not painted behind the form.
    form.setAutoFillBackground(true);
}

QLabel* NewTitleLabel(const TwipsRect& place, QWidget* parent)
{
    auto* label = new QLabel(QStringLiteral("ソラミナ"), parent);
    label->setFont(ScreenFont(QStringLiteral("ＭＳ ゴシック"), 32.25, true));
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(128, 0, 128));
    label->setPalette(palette);
    label->setGeometry(PixelRect(place));
    return label;
}

QLabel* NewPictureLabel(const QString& artwork, const TwipsRect& place, QWidget* parent)
{
    auto* label = new QLabel(parent);
    // A name with no such resource leaves a null pixmap and so an empty label.
    label->setPixmap(QPixmap(QStringLiteral(":/artwork/") + artwork));
    label->setScaledContents(true);
    label->setGeometry(PixelRect(place));
    return label;
}

QString LabelText(const QString& crlfText)
{
    // Works on a copy: "A\r\nB" becomes "A\nB", and a lone CR stays as it is.
    return QString(crlfText).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace soramina
