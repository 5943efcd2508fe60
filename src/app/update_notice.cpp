#include "app/update_notice.h"

#include <QAccessible>
#include <QRegularExpression>
#include <QToolTip>
#include <QWidget>

namespace soramina {
namespace {

constexpr int kNoticeShownMs = 6000;

} // namespace

void ShowUpdateNotice(QWidget& screen, const QString& text)
{
    const QRect area = screen.rect();
    QToolTip::showText(screen.mapToGlobal(area.center()), text, &screen, area, kNoticeShownMs);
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
