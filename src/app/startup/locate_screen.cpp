#include "app/startup/locate_screen.h"

#include "app/startup/file_chooser.h"
#include "app/widgets/fitted_font.h"
#include "app/widgets/form_style.h"
#include "app/widgets/messenger.h"
#include "app/widgets/twips_rect.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace soramina {
namespace {

constexpr float kFormWidth = 5085;
constexpr float kFormHeight = 2415;
// Down to just above the path box: a message of four lines stays whole at 1x.
constexpr TwipsRect kMessageRect {360, 120, 3840, 900};
constexpr TwipsRect kSearchRect {4320, 480, 600, 285};
constexpr TwipsRect kPathRect {360, 1080, 4575, 255};
constexpr TwipsRect kFinishRect {1920, 1680, 1335, 375};
constexpr TwipsRect kCancelRect {3600, 1680, 1335, 375};

} // namespace

LocateScreen::LocateScreen(QSizeF screenTwips, const QString& programDir, const QString& lookedIn,
    Messenger& messenger, FileChooser& fileChooser, QWidget* parent)
    : QDialog(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , programDir_(programDir)
    , cancelMessage_(cancelText(lookedIn))
    , messenger_(messenger)
    , fileChooser_(fileChooser)
{
    setWindowTitle(QStringLiteral("[ﾌｧｲﾙを開く]ﾀﾞｲｱﾛｸﾞを表示するｻﾝﾌﾟﾙ"));
    ApplyFormBackColor(*this);
    const QRect place = PixelRect(PlacedFormRect(screenTwips, kFormWidth, kFormHeight));
    setFixedSize(place.size());
    move(place.topLeft());

    messageLabel = new QLabel(this);
    messageLabel->setGeometry(PixelRect(kMessageRect));
    messageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    messageLabel->setWordWrap(true);
    messageFont_ = messageLabel->font();
    showMessage(notFoundText());

    searchButton = new QPushButton(QStringLiteral("検索"), this);
    searchButton->setGeometry(PixelRect(kSearchRect));
    connect(searchButton, &QPushButton::clicked, this, &LocateScreen::search);

    pathLabel = new QLabel(this);
    pathLabel->setGeometry(PixelRect(kPathRect));
    pathLabel->setAccessibleName(QStringLiteral("選んだファイル"));
    pathLabel->setFrameShape(QFrame::Box);
    pathLabel->setAutoFillBackground(true);
    QPalette white = pathLabel->palette();
    white.setColor(QPalette::Window, Qt::white);
    pathLabel->setPalette(white);

    finishButton = new QPushButton(QStringLiteral("終了"), this);
    finishButton->setGeometry(PixelRect(kFinishRect));
    connect(finishButton, &QPushButton::clicked, this, &LocateScreen::finish);
    cancelButton = new QPushButton(QStringLiteral("キャンセル"), this);
    cancelButton->setGeometry(PixelRect(kCancelRect));
    cancelButton->setDefault(true);
    connect(cancelButton, &QPushButton::clicked, this, &LocateScreen::cancel);
}

QStringList LocateScreen::nameFilters()
{
    return {QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ(*.TXT)"), QStringLiteral("ﾋﾞｯﾄﾏｯﾌﾟ(*.BMP)"),
        QStringLiteral("全てのﾌｧｲﾙ(*.*)")};
}

QString LocateScreen::notFoundText()
{
    return QStringLiteral("ComType.TBL ファイルがありません。\r\n\r\n"
                          "検索するには、右の検索ボタンを押してください。");
}

QString LocateScreen::askAgainText()
{
    // Broken at a phrase's end: the box would break inside 選んで.
    return QStringLiteral("別のデータフォルダの ComType.TBL ファイルを\r\n選んでください。\r\n\r\n"
                          "検索するには、右の検索ボタンを押してください。");
}

// Reinstalling does not help here: the folder is the host product's, which the user chooses.
QString LocateScreen::cancelText(const QString& lookedIn)
{
    return QStringLiteral("ComType.TBL ファイルがありません。\r\n\r\n") + lookedIn
        + QStringLiteral("\r\n\r\nソラミナを終了します。次に起動したときに、"
                         "データフォルダの ComType.TBL ファイルを選んでください。");
}

QString LocateScreen::unusableCancelText(const QString& folder)
{
    return QStringLiteral("このデータフォルダは使えません。\r\n\r\n") + folder
        + QStringLiteral("\r\n\r\nソラミナを終了します。次に起動したときに、"
                         "別のデータフォルダの ComType.TBL ファイルを選んでください。");
}

void LocateScreen::askAgain(const QString& unusableFolder)
{
    showMessage(askAgainText());
    showPath(QString());
    cancelMessage_ = unusableCancelText(unusableFolder);
}

void LocateScreen::showMessage(const QString& crlfText)
{
    // A message longer than its box steps its font down rather than lose its last line.
    const QString text = LabelText(crlfText);
    const QRect room = messageLabel->contentsRect();
    messageLabel->setFont(FontFittingLines(messageFont_, text, room.width(), room.height()));
    messageLabel->setText(text);
}

void LocateScreen::showPath(const QString& path)
{
    pathLabel->setText(path);
    // The name stays; a screen reader reads the path as the description, and nothing once the
    // box is emptied.
    pathLabel->setAccessibleDescription(path);
}

void LocateScreen::search()
{
    showPath(fileChooser_.chooseOpenFile(this, nameFilters(), QDir::currentPath()));
}

void LocateScreen::finish()
{
    const HostLocation location = LocateHostData(programDir_, pathLabel->text());
    if (!location.ok) {
        messenger_.showError(this, location.message);
        // A folder found wanting, as after a start on it: the screen asks for another, and
        // キャンセル names it.
        if (!location.refusedDir.isEmpty())
            askAgain(location.refusedDir);
        return;
    }
    emit located(location);
}

void LocateScreen::cancel()
{
    messenger_.showError(this, cancelMessage_);
    emit cancelled();
}

void LocateScreen::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit closedByUser();
}

} // namespace soramina
