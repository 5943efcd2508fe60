#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace soramina {

// A command button whose face is a picture (with its label drawn on it), and a second picture
// while it is held down. The label is kept as the button's text for accessibility. Reached with
// Tab, it shows a focus frame and is pressed with Space, Return or Enter. The button that a
// screen presses for a Return no control took wears a dark frame around its face; the frame is
// only drawn here, the screen itself routes that Return.
class PictureButton : public QAbstractButton
{
    Q_OBJECT
public:
    PictureButton(const QString& label, const QPixmap& face, const QPixmap& pressedFace,
        QWidget* parent = nullptr);

    // The faces ":/artwork/<name>.png" and ":/artwork/<name>_down.png".
    static PictureButton* fromArtwork(
        const QString& label, const QString& artworkName, QWidget* parent = nullptr);

    QSize sizeHint() const override;

    void setDefaultFrame(bool shown);
    bool hasDefaultFrame() const { return defaultFrame_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap face_;
    QPixmap pressedFace_;
    bool defaultFrame_ = false;
};

} // namespace soramina
