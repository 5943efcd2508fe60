/*
 * Shows the start-up picture in a frameless window, sized and placed by SplashRect. It emits
 * finished two seconds after start. The constructor only prepares the window and the single-shot
 * timer; start shows the window and runs the timer, and timerFired ends the splash.
 */
#include "app/startup/splash_screen.h"

#include "app/startup/startup_layout.h"
#include "app/widgets/twips_rect.h"
#include "platform/picture_file.h"

#include <QPainter>

namespace soramina {
namespace {

constexpr int kSplashMilliseconds = 2000;

} // namespace

SplashScreen::SplashScreen(QSizeF screenTwips, const QString& picturePath, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , picture_(ReadPicture(picturePath).image)
{
    setWindowTitle(QStringLiteral("ソラミナ"));
    const QRect rect = PixelRect(SplashRect(screenTwips));
    setFixedSize(rect.size());
    move(rect.topLeft());
    timer_.setSingleShot(true);
    timer_.setInterval(kSplashMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &SplashScreen::timerFired);
}

void SplashScreen::start()
{
    show();
    timer_.start();
}

void SplashScreen::timerFired()
{
    // If timerFired is called directly while the timer is still running, this stop keeps finished
    // from being emitted a second time.
    timer_.stop();
    emit finished();
}

void SplashScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture is scaled to the whole window; the fill underneath is what shows when no picture
    // was read.
    painter.drawImage(rect(), picture_);
}

} // namespace soramina
