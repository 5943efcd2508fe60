#pragma once

#include <QImage>
#include <QSizeF>
#include <QTimer>
#include <QWidget>

namespace soramina {

// StartSoramina: the borderless splash window with the start-up picture, shown for two seconds.
class StartSoramina : public QWidget
{
    Q_OBJECT
public:
    // The picture is read from picturePath; without it the window stays plain.
    StartSoramina(QSizeF screenTwips, const QString& picturePath, QWidget* parent = nullptr);

    // Shows the window and starts its timer.
    void start();
    // The timer's single firing: the splash has been shown long enough.
    void timer1Fired();

signals:
    void finished();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    QTimer Timer1;
};

} // namespace soramina
