#pragma once

#include <QSizeF>
#include <QWidget>

class QLabel;

namespace soramina {

class PictureButton;

// frmKakunin: the notice that trading on the system's information is the user's own
// responsibility, with the button that opens the main screen.
class frmKakunin : public QWidget
{
    Q_OBJECT
public:
    explicit frmKakunin(QSizeF screenTwips, QWidget* parent = nullptr);

    QWidget* Picture2 = nullptr; // the notice balloon
    QLabel* Picture1 = nullptr; // the portrait
    PictureButton* Command1 = nullptr; // "確 認"

signals:
    void confirmed();
    // The window's close box: no screen is left open.
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace soramina
