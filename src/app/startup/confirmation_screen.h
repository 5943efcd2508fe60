#pragma once

#include <QSizeF>
#include <QWidget>

class QLabel;

namespace soramina {

class PictureButton;

// The confirmation screen (window frmKakunin): the notice that trading on the system's information
// is the user's own responsibility, with the button that opens the main screen.
class ConfirmationScreen : public QWidget
{
    Q_OBJECT
public:
    explicit ConfirmationScreen(QSizeF screenTwips, QWidget* parent = nullptr);

    QWidget* noticeBox = nullptr; // Picture2, the notice balloon
    QLabel* portraitLabel = nullptr; // Picture1
    PictureButton* confirmButton = nullptr; // Command1, "確 認"

signals:
    void confirmed();
    // The window's close box: no screen is left open.
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace soramina
