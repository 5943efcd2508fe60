#include "app/update_notice.h"

#include <QAccessible>
#include <QRegularExpression>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

namespace soramina {
namespace {

constexpr int kNoticeShownMs = 6000;

// The timer that gives the screen its own description back; one per screen, so that a second
// notice within the first's time keeps the description the screen had before both.
QTimer& NoticeEnd(QWidget& screen)
{
    const QString name = QStringLiteral("updateNoticeEnd");
    if (auto* end = screen.findChild<QTimer*>(name, Qt::FindDirectChildrenOnly))
        return *end;
    auto* end = new QTimer(&screen);
    end->setObjectName(name);
    end->setSingleShot(true);
    QObject::connect(end, &QTimer::timeout, &screen,
        [&screen, end, own = screen.accessibleDescription()] {
            screen.setAccessibleDescription(own);
            end->setObjectName(QString());
            end->deleteLater();
        });
    return *end;
}

} // namespace

void ShowUpdateNotice(QWidget& screen, const QString& text)
{
    const QRect area = screen.rect();
    QToolTip::showText(screen.mapToGlobal(area.center()), text, &screen, area, kNoticeShownMs);
    NoticeEnd(screen).start(kNoticeShownMs);
    // Setting it sends the description-changed event to a screen reader.
    screen.setAccessibleDescription(text);
    QAccessibleEvent alert(&screen, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

QString OneLineMessage(const QString& message)
{
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n]+"));
    return message.split(lineBreaks, Qt::SkipEmptyParts).join(QLatin1Char(' '));
}

} // namespace soramina
