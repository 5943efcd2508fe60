/*
 * Builds the fixed-size start-up notice window. PlacedFormRect places the form's size in twips on
 * the screen, and PixelRect turns each child's twips rectangle into pixels. The notice box paints
 * the balloon picture on a grey ground, or the text alone when the picture is missing. The confirm
 * button holds the focus, and a click emits confirmed. Return or Enter that no child takes also
 * clicks it, and closing the window emits closedByUser.
 */
#include "app/startup/confirmation_screen.h"

#include "app/widgets/form_style.h"
#include "app/widgets/picture_button.h"
#include "app/widgets/twips_rect.h"
#include "platform/display.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace soramina {
namespace {

// These sizes and places are in twips and become pixels only through PlacedFormRect and PixelRect.
constexpr float kFormWidth = 6150;
constexpr float kFormHeight = 4515;
constexpr TwipsRect kNoticeRect {400, 400, 5415, 2950};
constexpr TwipsRect kPortraitRect {1240, 3400, 1050, 875};
constexpr TwipsRect kButtonRect {3400, 3550, 1455, 600};

// The grey box with the speech balloon and its text.
class NoticeBox : public QWidget
{
public:
    explicit NoticeBox(QWidget* parent)
        : QWidget(parent)
        , balloon_(QStringLiteral(":/artwork/notice_balloon.png"))
    {
        // The notice text is the accessible name, so it is read out even when only the picture
        // shows it.
        setAccessibleName(text());
    }

    static QString text()
    {
        return QStringLiteral(
            "ソラミナは、株式投資をサポートするソフトです。このソフトで得られた情報に基付く"
            "実際の売買は自己責任の下で行ってください。");
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), QColor(176, 180, 180));
        // A missing resource leaves the image null, and painting falls back to the text.
        if (!balloon_.isNull()) {
            // The picture carries the balloon and its text.
            painter.drawImage(rect(), balloon_);
            return;
        }
        // Without the picture the text alone stands where the balloon's body would be.
        const QRectF body(width() * 0.12, height() * 0.12, width() * 0.76, height() * 0.56);
        painter.setFont(ScreenFont(QStringLiteral("ＭＳ Ｐゴシック"), 12, true));
        painter.setPen(QColor(0, 0, 255));
        painter.drawText(body, Qt::AlignCenter | Qt::TextWordWrap, text());
    }

private:
    QImage balloon_;
};

} // namespace

ConfirmationScreen::ConfirmationScreen(QSizeF screenTwips, QWidget* parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("ご確認"));
    ApplyFormBackColor(*this);
    // The window is fixed to the placed size and moved to the placed corner.
    const QRect place = PixelRect(PlacedFormRect(screenTwips, kFormWidth, kFormHeight));
    setFixedSize(place.size());
    move(place.topLeft());

    noticeBox = new NoticeBox(this);
    noticeBox->setGeometry(PixelRect(kNoticeRect));

    portraitLabel = new QLabel(this);
    portraitLabel->setPixmap(QPixmap(QStringLiteral(":/artwork/samurai_portrait.png")));
    portraitLabel->setScaledContents(true);
    portraitLabel->setGeometry(PixelRect(kPortraitRect));
    portraitLabel->setAccessibleName(PortraitName());

    confirmButton
        = PictureButton::fromArtwork(QStringLiteral("確 認"), QStringLiteral("btn_confirm"), this);
    confirmButton->setGeometry(PixelRect(kButtonRect));
    // Strong focus lets a click as well as Tab give the button focus. setFocus gives it the focus
    // at once, so Space presses it without a Tab first.
    confirmButton->setFocusPolicy(Qt::StrongFocus);
    confirmButton->setDefaultFrame(true);
    confirmButton->setFocus();
    connect(confirmButton, &QAbstractButton::clicked, this, &ConfirmationScreen::confirmed);
}

void ConfirmationScreen::keyPressEvent(QKeyEvent* event)
{
    // Return or Enter that no control took presses the default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // click() emits clicked, which the constructor connected to confirmed.
        confirmButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ConfirmationScreen::closeEvent(QCloseEvent* event)
{
    // The base handler accepts the close, so the window does close before closedByUser is emitted.
    QWidget::closeEvent(event);
    emit closedByUser();
}

} // namespace soramina
