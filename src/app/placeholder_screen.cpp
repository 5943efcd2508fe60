/*
 * A top-level window titled with the caption, holding one centred back button. The button and the
 * close box both only emit returnRequested, because the close itself is refused.
 */
#include "app/placeholder_screen.h"

#include "app/form_style.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace soramina {

PlaceholderScreen::PlaceholderScreen(const QString& caption, QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setWindowTitle(caption);
    ApplyFormBackColor(*this);
    auto* back = new QPushButton(QStringLiteral("戻る"), this);
    connect(back, &QPushButton::clicked, this, &PlaceholderScreen::returnRequested);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(back, 0, Qt::AlignCenter);
    resize(480, 320);
}

void PlaceholderScreen::closeEvent(QCloseEvent* event)
{
    event->ignore();
    emit returnRequested();
}

} // namespace soramina
