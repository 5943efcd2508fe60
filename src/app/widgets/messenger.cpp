#include "app/widgets/messenger.h"

#include "app/widgets/form_style.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace soramina {
namespace {

// The widest a message box may grow before Qt wraps its text anywhere, even before "。":
// the whole screen on screens up to 1024 pixels wide, else 480 pixels less, at most 1000.
int WidestBox(const QScreen* screen)
{
    const int screenWidth = screen ? screen->availableGeometry().width() : 1024;
    return screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
}

// Qt wraps a long line of Japanese at half the screen's width, inside words. The texts break
// their lines with CR LF where a phrase ends, so the label is made as wide as its widest line
// where the screen has room; only a line wider than that is still wrapped.
void KeepLinesWhole(QMessageBox& box)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label || !box.layout())
        return;
    const QFontMetricsF metrics(label->font());
    qreal widest = 0;
    for (const QString& line : label->text().split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const QMargins margins = label->contentsMargins();
    const int wanted = static_cast<int>(std::ceil(widest)) + 1 + margins.left() + margins.right();
    label->setMinimumWidth(wanted);
    const int besideLabel = box.layout()->totalMinimumSize().width() - wanted;
    label->setMinimumWidth(std::min(wanted, WidestBox(box.screen()) - besideLabel));
}

} // namespace

void MessageBoxMessenger::showError(QWidget* owner, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("エラーメッセージ"), LabelText(text),
        QMessageBox::Ok, owner);
    box.setDefaultButton(QMessageBox::Ok);
    KeepLinesWhole(box);
    box.exec();
}

} // namespace soramina
