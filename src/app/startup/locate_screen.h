#pragma once

#include "app/startup/host_locator.h"

#include <QDialog>
#include <QFont>
#include <QSizeF>
#include <QStringList>

class QLabel;
class QPushButton;

namespace soramina {

class FileChooser;
class Messenger;

// The locate screen (window CMOpen): lets the user point at the host's COMTYPE.TBL with the
// open-file dialog when it was not found, and rewrites `driver` for the next start. It works as a
// desktop dialog: Return presses the button with the default frame, キャンセル unless Tab took the
// focus to another.
class LocateScreen : public QDialog
{
    Q_OBJECT
public:
    // lookedIn: the folder where COMTYPE.TBL was looked for, which キャンセル's message names.
    LocateScreen(QSizeF screenTwips, const QString& programDir, const QString& lookedIn,
        Messenger& messenger, FileChooser& fileChooser, QWidget* parent = nullptr);

    // After a message about the folder chosen here (its date or price file missing …): the screen
    // asks for another folder, the chosen path is emptied, and キャンセル names that folder.
    void askAgain(const QString& unusableFolder);

    // The dialog's filters: text files first, then bitmaps, then every file. Each description
    // holds its pattern, which matches names without regard to case.
    static QStringList nameFilters();
    static QString notFoundText();
    static QString askAgainText();
    // キャンセル's message: the program then ends; the next start asks again.
    static QString cancelText(const QString& lookedIn);
    static QString unusableCancelText(const QString& folder);

    QLabel* messageLabel = nullptr; // Label1
    QLabel* pathLabel = nullptr; // Label2, the chosen path
    QPushButton* searchButton = nullptr; // Command3, "検索"
    QPushButton* finishButton = nullptr; // Command2(0), "終了"
    QPushButton* cancelButton = nullptr; // Command2(1), "キャンセル"

    // Escape: the screen stays. Hiding it would leave the process running without a window; the
    // close box and キャンセル are the ways out.
    void reject() override { }

signals:
    void located(const HostLocation& location);
    void cancelled();
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showMessage(const QString& crlfText);
    void showPath(const QString& path);
    void search();
    void finish();
    void cancel();

    QString programDir_;
    QString cancelMessage_;
    QFont messageFont_; // as designed, before a long message steps it down
    Messenger& messenger_;
    FileChooser& fileChooser_;
};

} // namespace soramina
