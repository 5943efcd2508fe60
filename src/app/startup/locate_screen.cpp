#include "app/startup/locate_screen.h"

#include "app/startup/file_chooser.h"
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
constexpr TwipsRect kMessageRect {360, 120, 3840, 735};
constexpr TwipsRect kSearchRect {4320, 480, 600, 285};
constexpr TwipsRect kPathRect {360, 1080, 4575, 255};
constexpr TwipsRect kFinishRect {1920, 1680, 1335, 375};
constexpr TwipsRect kCancelRect {3600, 1680, 1335, 375};

} // namespace

CMOpen::CMOpen(QSizeF screenTwips, const QString& programDir, const QString& lookedIn,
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

    Label1 = new QLabel(LabelText(notFoundText()), this);
    Label1->setGeometry(PixelRect(kMessageRect));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setWordWrap(true);

    Command3 = new QPushButton(QStringLiteral("検索"), this);
    Command3->setGeometry(PixelRect(kSearchRect));
    connect(Command3, &QPushButton::clicked, this, &CMOpen::search);

    Label2 = new QLabel(this);
    Label2->setGeometry(PixelRect(kPathRect));
    Label2->setAccessibleName(QStringLiteral("選んだファイル"));
    Label2->setFrameShape(QFrame::Box);
    Label2->setAutoFillBackground(true);
    QPalette white = Label2->palette();
    white.setColor(QPalette::Window, Qt::white);
    Label2->setPalette(white);

    Command2[0] = new QPushButton(QStringLiteral("終了"), this);
    Command2[0]->setGeometry(PixelRect(kFinishRect));
    connect(Command2[0], &QPushButton::clicked, this, &CMOpen::finish);
    Command2[1] = new QPushButton(QStringLiteral("キャンセル"), this);
    Command2[1]->setGeometry(PixelRect(kCancelRect));
    Command2[1]->setDefault(true);
    connect(Command2[1], &QPushButton::clicked, this, &CMOpen::cancel);
}

QStringList CMOpen::nameFilters()
{
    return {QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ(*.TXT)"), QStringLiteral("ﾋﾞｯﾄﾏｯﾌﾟ(*.BMP)"),
        QStringLiteral("全てのﾌｧｲﾙ(*.*)")};
}

QString CMOpen::notFoundText()
{
    return QStringLiteral("ComType.TBL ファイルがありません。\r\n\r\n"
                          "検索するには、右の検索ボタンを押してください。");
}

QString CMOpen::askAgainText()
{
    return QStringLiteral("別のデータフォルダの ComType.TBL ファイルを選んでください。\r\n\r\n"
                          "検索するには、右の検索ボタンを押してください。");
}

// Reinstalling does not help here: the folder is the host product's, which the user chooses.
QString CMOpen::cancelText(const QString& lookedIn)
{
    return QStringLiteral("ComType.TBL ファイルがありません。\r\n\r\n") + lookedIn
        + QStringLiteral("\r\n\r\nソラミナを終了します。次に起動したときに、"
                         "データフォルダの ComType.TBL ファイルを選んでください。");
}

QString CMOpen::unusableCancelText(const QString& folder)
{
    return QStringLiteral("このデータフォルダは使えません。\r\n\r\n") + folder
        + QStringLiteral("\r\n\r\nソラミナを終了します。次に起動したときに、"
                         "別のデータフォルダの ComType.TBL ファイルを選んでください。");
}

void CMOpen::askAgain(const QString& unusableFolder)
{
    Label1->setText(LabelText(askAgainText()));
    Label2->clear();
    cancelMessage_ = unusableCancelText(unusableFolder);
}

void CMOpen::search()
{
    Label2->setText(fileChooser_.chooseOpenFile(this, nameFilters(), QDir::currentPath()));
    // The name stays; a screen reader reads the path as the description.
    Label2->setAccessibleDescription(Label2->text());
}

void CMOpen::finish()
{
    const HostLocation location = LocateHostData(programDir_, Label2->text());
    if (!location.ok) {
        messenger_.showError(this, location.message);
        return;
    }
    emit located(location);
}

void CMOpen::cancel()
{
    messenger_.showError(this, cancelMessage_);
    emit cancelled();
}

void CMOpen::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit closedByUser();
}

} // namespace soramina
