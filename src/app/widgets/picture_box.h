#pragma once

#include "app/widgets/twips_rect.h"
#include "platform/raster_canvas.h"

#include <QAccessible>
#include <QColor>
#include <QWidget>
#include <memory>
#include <optional>

namespace soramina {

// A picture box: a white drawing area with a thin border whose persistent image is a
// RasterCanvas at the screen's device pixel ratio. It can show a cursor line over the image
// (drawn when painting, never into the image), and forwards mouse-down (in the canvas's user
// units), key-down and double-click to its owner.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    Canvas& canvas();
    RasterCanvas& rasterCanvas() { return *canvas_; }
    const RasterCanvas& rasterCanvas() const { return *canvas_; }
    // Places the box on its form; the image keeps what was drawn.
    void setGeometryTwips(const TwipsRect& rect);

    // The cursor line from (x, y1) to (x, y2) in the canvas's user scale at this moment.
    void setCursorLine(float x, float y1, float y2);
    // Where the cursor line stands, in logical pixels of the drawing area.
    std::optional<QLineF> cursorLinePixels() const;

    // What assistive technology (a screen reader) is told of the box: its role (a picture until
    // set) and name, and a readout that is its value text and description. A new readout is
    // announced as a changed description; the same readout again is not announced.
    void describe(QAccessible::Role role, const QString& name);
    QAccessible::Role accessibleRole() const { return accessibleRole_; }
    void setReadout(const QString& readout);
    const QString& readout() const { return readout_; }

signals:
    void mouseDown(QPointF user, Qt::MouseButton button);
    void keyDown(int key);
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    QRect drawingRect() const;
    void fitCanvas();

    std::unique_ptr<RasterCanvas> canvas_;
    std::optional<QLineF> cursorLineTwips_;
    QAccessible::Role accessibleRole_ = QAccessible::Graphic;
    QString readout_;
};

} // namespace soramina
