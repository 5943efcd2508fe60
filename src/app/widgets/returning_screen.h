#pragma once

#include <QWidget>

namespace soramina {

// A screen opened from the main screen that hands back to it: its Escape key and its close box
// do what its back button does. The window is never closed by them; the navigation hides it.
class ReturningScreen : public QWidget
{
    Q_OBJECT
public:
    explicit ReturningScreen(QWidget* parent = nullptr);

signals:
    // The back button, Escape or the close box: the main screen takes over.
    void returnRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace soramina
