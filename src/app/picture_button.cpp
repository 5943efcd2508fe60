/*
 * Draws a button from pictures instead of a style. The face fills the whole button and is swapped
 * for the pressed face while the button is held down. The style's focus frame is drawn inside it
 * when it has the keyboard focus. Its size hint is the face's size.
 */
#include "app/picture_button.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace soramina {

PictureButton::PictureButton(
    const QString& label, const QPixmap& face, const QPixmap& pressedFace, QWidget* parent)
    : QAbstractButton(parent)
    , face_(face)
    , pressedFace_(pressedFace)
{
    setText(label);
    setAccessibleName(label);
    // A click leaves the keyboard with the control that had it (the chart's arrow keys).
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

PictureButton* PictureButton::fromArtwork(
    const QString& label, const QString& artworkName, QWidget* parent)
{
    const QString base = QStringLiteral(":/artwork/") + artworkName;
    return new PictureButton(label, QPixmap(base + QStringLiteral(".png")),
        QPixmap(base + QStringLiteral("_down.png")), parent);
}

QSize PictureButton::sizeHint() const
{
    // The hint is in device-independent pixels: a 200 by 100 pixel face with a pixel ratio of 2
    // gives a hint of 100 by 50.
    return face_.deviceIndependentSize().toSize();
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A null pressed face, such as one from a file that did not load, leaves the normal face on
    // show while the button is held down.
    const QPixmap& picture = isDown() && !pressedFace_.isNull() ? pressedFace_ : face_;
    painter.drawPixmap(rect(), picture);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // The frame is inset 4 pixels on each side, so it sits inside the picture's edge.
        option.rect = rect().adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

} // namespace soramina
