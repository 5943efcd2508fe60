/*
 * Paints a button from a picture face, switching to the pressed face while it is held down if that
 * face loaded. A one-pixel rounded dark frame can be drawn around a smaller face, and a focus
 * frame is drawn while the button has focus. Return and Enter click it, and other keys go to
 * QAbstractButton.
 */
#include "app/widgets/picture_button.h"

#include "app/widgets/focus_frame.h"

#include <QKeyEvent>
#include <QPainter>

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
    // A missing "_down" file gives a null pixmap, and paintEvent then keeps the normal face while
    // the button is held.
    const QString base = QStringLiteral(":/artwork/") + artworkName;
    return new PictureButton(label, QPixmap(base + QStringLiteral(".png")),
        QPixmap(base + QStringLiteral("_down.png")), parent);
}

QSize PictureButton::sizeHint() const
{
    // The hint is in logical pixels: a 200x60 face at pixel ratio 2 gives 100x30.
    return face_.deviceIndependentSize().toSize();
}

void PictureButton::setDefaultFrame(bool shown)
{
    defaultFrame_ = shown;
    update();
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap& picture = isDown() && !pressedFace_.isNull() ? pressedFace_ : face_;
    QRect faceRect = rect();
    if (defaultFrame_) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        // The half-pixel inset puts the pen on pixel centres, so the frame stays one pixel wide;
        // the face shrinks by one pixel to sit inside it.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        faceRect.adjust(1, 1, -1, -1);
    }
    painter.drawPixmap(faceRect, picture);
    if (hasFocus())
        DrawFocusFrame(painter, rect());
}

void PictureButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // An auto-repeated Return does not click again, so holding the key clicks once.
    if (enter && !event->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace soramina
