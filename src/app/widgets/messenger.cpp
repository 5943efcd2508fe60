#include "app/widgets/messenger.h"

#include "app/widgets/form_style.h"

#include <QMessageBox>

namespace soramina {

void MessageBoxMessenger::showError(QWidget* owner, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("エラーメッセージ"), LabelText(text),
        QMessageBox::Ok, owner);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

} // namespace soramina
