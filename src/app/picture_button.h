#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace soramina {

// A command button whose face is a picture (with its label drawn on it), and a second picture
// while it is held down. The label is kept as the button's text for accessibility. Reached with
// Tab, it shows a focus frame and is pressed with Space, Return or Enter; the default button of
// a screen wears a dark frame around its face.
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

    void setDefault(bool isDefault);
    bool isDefault() const { return default_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap face_;
    QPixmap pressedFace_;
    bool default_ = false;
};

} // namespace soramina
