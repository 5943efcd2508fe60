#include "app/click_through_guard.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>

namespace soramina {

ClickThroughGuard::ClickThroughGuard(QObject* parent)
    : QObject(parent)
{ }

bool ClickThroughGuard::shownSinceRelease(const QWidget& widget) const
{
    const QWidget* window = widget.window();
    for (const QPointer<QWidget>& shown : shownWindows_) {
        if (shown == window)
            return true;
    }
    return false;
}

bool ClickThroughGuard::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::MouseButtonPress
        && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease)
        return false;
    // Mouse events reach the window first and then each widget they are offered to; the
    // widgets are what act on them.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    switch (type) {
    case QEvent::Show:
        if (widget->isWindow() && released_)
            shownWindows_.append(widget);
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const quint64 at = static_cast<QMouseEvent*>(event)->timestamp();
        const auto interval = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        const bool secondClick = released_ && at >= releasedAt_ && at - releasedAt_ < interval;
        // A dropped press whose release went astray ends the dropping at the next click.
        dropping_ = secondClick && (dropping_ || shownSinceRelease(*widget));
        return dropping_;
    }
    case QEvent::MouseButtonRelease:
        if (dropping_) {
            dropping_ = false;
            return true;
        }
        released_ = true;
        releasedAt_ = static_cast<QMouseEvent*>(event)->timestamp();
        shownWindows_.clear();
        return false;
    default:
        return false;
    }
}

} // namespace soramina
