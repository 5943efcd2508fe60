#include "app/widgets/messenger.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace soramina {
namespace {

TEST(MessageBoxKeys, ReturnPressesTheOkOfTheErrorMessage)
{
    MessageBoxMessenger messenger;
    QString shown;
    bool okWasDefault = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        okWasDefault = box->defaultButton() == box->button(QMessageBox::Ok);
        QTest::keyClick(box, Qt::Key_Return);
    });
    bool closedByTheTest = false;
    QTimer::singleShot(5000, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            closedByTheTest = true;
            box->close();
        }
    });
    messenger.showError(nullptr, QStringLiteral("driver ファイルが見つかりません。"));
    EXPECT_EQ(shown, QStringLiteral("driver ファイルが見つかりません。"));
    EXPECT_TRUE(okWasDefault);
    EXPECT_FALSE(closedByTheTest) << "Return left the message open";
}

} // namespace
} // namespace soramina
