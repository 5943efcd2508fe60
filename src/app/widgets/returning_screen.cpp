/*
 * Turns Escape and a close request into returnRequested; the close is ignored, so the window stays
 * open until the receiver acts. Other keys go to QWidget.
 */
#include "app/widgets/returning_screen.h"

#include "app/widgets/form_style.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace soramina {

ReturningScreen::ReturningScreen(QWidget* parent)
    : QWidget(parent, kWorkingScreenFlags)
{ }

void ReturningScreen::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        emit returnRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ReturningScreen::closeEvent(QCloseEvent* event)
{
    event->ignore();
    emit returnRequested();
}

} // namespace soramina
