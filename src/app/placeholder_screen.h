#pragma once

#include <QWidget>

namespace soramina {

// Stands in for a working screen that this build does not have yet: a plain window with a
// return button. Its return button and its close box both hand back to the main screen.
class PlaceholderScreen : public QWidget
{
    Q_OBJECT
public:
    explicit PlaceholderScreen(const QString& caption, QWidget* parent = nullptr);

signals:
    void returnRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace soramina
