#include "app/startup/splash_screen.h"

#include "app/startup/startup_layout.h"
#include "app/widgets/twips_rect.h"

#include <QPainter>

namespace soramina {
namespace {

constexpr int kSplashMilliseconds = 2000;

} // namespace

StartSoramina::StartSoramina(QSizeF screenTwips, const QString& picturePath, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , picture_(picturePath)
{
    setWindowTitle(QStringLiteral("ソラミナ"));
    const QRect rect = PixelRect(SplashRect(screenTwips));
    setFixedSize(rect.size());
    move(rect.topLeft());
    Timer1.setSingleShot(true);
    Timer1.setInterval(kSplashMilliseconds);
    connect(&Timer1, &QTimer::timeout, this, &StartSoramina::timer1Fired);
}

void StartSoramina::start()
{
    show();
    Timer1.start();
}

void StartSoramina::timer1Fired()
{
    Timer1.stop();
    emit finished();
}

void StartSoramina::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), picture_);
}

} // namespace soramina
