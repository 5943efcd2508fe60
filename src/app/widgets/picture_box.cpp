/*
 * Shows a RasterCanvas inside a one-pixel border and keeps the canvas sized, in twips, to the
 * inner area at the widget's device pixel ratio. Any change to the canvas schedules a repaint
 * through its changed handler. fitCanvas runs on resize, show, a new geometry and every paint, so
 * a new size or pixel ratio reaches the canvas before its image is drawn. A cursor line kept in
 * twips is painted over the image, never into it. Mouse presses, double-clicks and keys go out as
 * signals, and keys are ignored while nothing listens to keyDown.
 */
#include "app/widgets/picture_box.h"

#include "app/widgets/focus_frame.h"
#include "platform/display.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

namespace soramina {
namespace {

constexpr int kBorder = 1;
const QColor kBorderColor(64, 64, 64);
const QColor kCursorColor(255, 0, 255);
constexpr int kCursorWidth = 2;

QSizeF TwipsOf(QSize pixels)
{
    return QSizeF(PixelsToTwips(pixels.width()), PixelsToTwips(pixels.height()));
}

} // namespace

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent)
    , canvas_(std::make_unique<RasterCanvas>(QSizeF(PixelsToTwips(1), PixelsToTwips(1))))
{
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Drawing into the canvas repaints the box; the canvas is a member, so it goes with the box
    // that the handler captures.
    canvas_->setChangedHandler([this] { update(); });
}

void PictureBox::describe(QAccessible::Role role, const QString& name)
{
    accessibleRole_ = role;
    setAccessibleName(name);
}

void PictureBox::setReadout(const QString& readout)
{
    if (readout == readout_)
        return;
    readout_ = readout;
    // Qt announces the new description to assistive technology.
    setAccessibleDescription(readout);
}

PictureBox::~PictureBox() = default;

Canvas& PictureBox::canvas()
{
    return *canvas_;
}

void PictureBox::setGeometryTwips(const TwipsRect& rect)
{
    setGeometry(PixelRect(rect));
    fitCanvas();
}

QRect PictureBox::drawingRect() const
{
    // A 100x50 box gives a 98x48 area at (1, 1).
    return rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
}

void PictureBox::fitCanvas()
{
    // A box two pixels or less across has an empty inner area, so the canvas is kept at least 1x1.
    const QSize inner = drawingRect().size().expandedTo(QSize(1, 1));
    if (canvas_->devicePixelRatio() != devicePixelRatioF())
        canvas_->setDevicePixelRatio(devicePixelRatioF());
    // Comparing first means the canvas is resized only when the size really differs, not on every
    // paint.
    if (canvas_->sizeTwips() != TwipsOf(inner))
        canvas_->resize(TwipsOf(inner));
}

void PictureBox::setCursorLine(float x, float y1, float y2)
{
    // The line is converted to twips now, so a later change of the canvas's user scale does not
    // move it.
    cursorLineTwips_ = QLineF(canvas_->userToTwips(x, y1), canvas_->userToTwips(x, y2));
    update();
}

std::optional<QLineF> PictureBox::cursorLinePixels() const
{
    if (!cursorLineTwips_)
        return std::nullopt;
    const auto toPixels
        = [](QPointF twips) { return QPointF(TwipsToPixels(twips.x()), TwipsToPixels(twips.y())); };
    return QLineF(toPixels(cursorLineTwips_->p1()), toPixels(cursorLineTwips_->p2()));
}

void PictureBox::paintEvent(QPaintEvent*)
{
    // A move to a screen of another pixel ratio shows up here first.
    fitCanvas();
    QPainter painter(this);
    painter.setPen(kBorderColor);
    // With a one-pixel pen a rectangle covers one pixel more than its width and height, hence the
    // shrink by one.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect inner = drawingRect();
    // The clip keeps the image and the cursor line inside the border.
    painter.setClipRect(inner);
    painter.drawImage(inner.topLeft(), canvas_->image());
    if (const auto line = cursorLinePixels()) {
        painter.setPen(QPen(kCursorColor, kCursorWidth));
        painter.drawLine(line->translated(inner.topLeft()));
    }
    if (hasFocus())
        DrawFocusFrame(painter, rect());
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    // The press is measured from the drawing area's corner before it is turned into user units.
    const QPointF inside = event->position() - drawingRect().topLeft();
    emit mouseDown(canvas_->pixelsToUser(inside), event->button());
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double-click arrives only as this event, so it is reported as a
    // mouseDown before doubleClicked.
    mousePressEvent(event);
    emit doubleClicked();
}

void PictureBox::keyPressEvent(QKeyEvent* event)
{
    // A box whose owner takes no keys passes them on to its form (Escape on the other screens).
    if (!isSignalConnected(QMetaMethod::fromSignal(&PictureBox::keyDown))) {
        event->ignore();
        return;
    }
    emit keyDown(event->key());
}

bool PictureBox::event(QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        fitCanvas();
    return QWidget::event(event);
}

} // namespace soramina
