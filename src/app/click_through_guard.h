#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace soramina {

// Keeps the second click of a double-click from acting on a screen that the first click
// brought up: a press on a window shown after the last click was released, within the
// desktop's double-click interval of that release, is dropped together with the rest of its
// click. Installed on the application, it watches every widget's mouse events.
class ClickThroughGuard : public QObject
{
    Q_OBJECT
public:
    explicit ClickThroughGuard(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool shownSinceRelease(const QWidget& widget) const;

    bool released_ = false;
    quint64 releasedAt_ = 0; // the event time of the last release, in milliseconds
    QList<QPointer<QWidget>> shownWindows_; // since that release
    bool dropping_ = false; // until the dropped click's release
};

} // namespace soramina
