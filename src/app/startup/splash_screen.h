#pragma once

#include <QImage>
#include <QSizeF>
#include <QTimer>
#include <QWidget>

namespace soramina {

// The splash screen (window StartSoramina): the borderless splash window with the start-up picture,
// shown for two seconds.
class SplashScreen : public QWidget
{
    Q_OBJECT
public:
    // The picture is read from picturePath; without it the window stays plain.
    SplashScreen(QSizeF screenTwips, const QString& picturePath, QWidget* parent = nullptr);

    // Shows the window and starts its timer.
    void start();
    // The timer's single firing: the splash has been shown long enough.
    void timerFired();

signals:
    void finished();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    QTimer timer_; // Timer1
};

} // namespace soramina
