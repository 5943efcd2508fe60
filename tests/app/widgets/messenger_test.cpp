#include "app/widgets/messenger.h"

#include "app/startup/host_locator.h"
#include "app/startup/locate_screen.h"
#include "app/startup/startup_messages.h"
#include "data/file_message.h"
#include "data/market_data.h"
#include "print/printing.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace soramina {
namespace {

// Shows the error through the real message box and hands the open box to `look` before
// closing it.
void WhileShown(const QString& text, const std::function<void(QMessageBox&)>& look)
{
    MessageBoxMessenger messenger;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        look(*box);
        box->close();
    });
    messenger.showError(nullptr, text);
}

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
    // A timer of the test's own: it goes with the test instead of firing into a later one.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            closedByTheTest = true;
            box->close();
        }
    });
    guard.start(5000);
    messenger.showError(nullptr, QStringLiteral("driver ファイルが見つかりません。"));
    EXPECT_EQ(shown, QStringLiteral("driver ファイルが見つかりません。"));
    EXPECT_TRUE(okWasDefault);
    EXPECT_FALSE(closedByTheTest) << "Return left the message open";
}

// The lines the label lays out for one line of its text, in its font at its width.
QStringList LaidOutLines(const QLabel& label, const QString& textLine)
{
    QTextLayout layout(textLine, label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label.contentsRect().width());
        lines.push_back(textLine.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}

// Every line the viewer's messages separate stays one line in the box (on the test's 800×600
// screen), so no word is split and no "い。" is left alone; a path wider than the screen is the
// only line wrapped, and the box stays on the screen.
TEST(MessageBoxLines, TheViewersMessagesBreakOnlyWhereTheirTextDoes)
{
    const QString dataDir = QStringLiteral("/home/user/ソラミナ/data/");
    const QStringList messages {
        DataFolderStartMessage(TooFewBarsMessage(), dataDir),
        DataFolderStartMessage(FileMessage(QStringLiteral("株価データファイルが見つかりません。"),
                                   dataDir + QStringLiteral("N225.DAT")),
            dataDir),
        DriverMissingStartMessage(QStringLiteral("/opt/soramina/")),
        DriverEmptyStartMessage(QStringLiteral("/opt/soramina/")),
        HostTypeNoNumberStartMessage(dataDir),
        NoPrinterMessage(),
        PrintFailedMessage(),
        LocateHostData(QStringLiteral("/opt/soramina/"), QString()).message,
        LocateHostData(QStringLiteral("/opt/soramina/"), QStringLiteral("/tmp/a.txt")).message,
        LocateScreen::cancelText(dataDir),
        LocateScreen::unusableCancelText(dataDir),
    };
    const QString longPath = QStringLiteral("/home/user/") + QString(120, QLatin1Char('d'));
    for (const QString& message : messages + QStringList {LocateScreen::cancelText(longPath)}) {
        WhileShown(message, [&](QMessageBox& box) {
            const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            for (const QString& textLine : label->text().split(QLatin1Char('\n'))) {
                const QStringList laidOut = LaidOutLines(*label, textLine);
                if (textLine != longPath) {
                    EXPECT_LE(laidOut.size(), 1) << laidOut.join(QLatin1Char('|')).toStdString();
                }
            }
            EXPECT_LE(box.width(), box.screen()->availableGeometry().width());
        });
    }
}

} // namespace
} // namespace soramina
