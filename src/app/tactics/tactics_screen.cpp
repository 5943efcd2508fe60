#include "app/tactics/tactics_screen.h"

#include "app/tactics/index_gauge.h"
#include "app/tactics/text_advice_box.h"
#include "app/widgets/form_style.h"
#include "app/widgets/picture_box.h"
#include "app/widgets/picture_button.h"
#include "chart/bar_pitch.h"
#include "engine/checked_arithmetic.h"
#include "engine/readout_text.h"
#include "platform/canvas.h"
#include "platform/display.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>

namespace soramina {
namespace {

const QColor kBoxBackColor(255, 255, 255);
const QColor kChartForeColor(0, 64, 0);
const QColor kVolumeForeColor(0, 0, 255);
const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック");
constexpr std::int16_t kPlotLeft = 800;
constexpr int kLargestPitch = 301;

PictureBox* NewPictureBox(QWidget* parent, const QColor& backColor, const QColor& foreColor)
{
    auto* box = new PictureBox(parent);
    Canvas& canvas = box->canvas();
    canvas.setBackColor(backColor);
    canvas.setForeColor(foreColor);
    canvas.setPersistentImage(true);
    return box;
}

} // namespace

frmOraSTotal::frmOraSTotal(TacticsState state, QSizeF screenTwips, QWidget* parent)
    : QWidget(parent, kWorkingScreenFlags)
    , state_(state)
{
    setWindowTitle(QStringLiteral("戦略・戦術指示画面"));
    ApplyFormBackColor(*this);
    createControls();
    load(screenTwips);
}

frmOraSTotal::~frmOraSTotal() = default;

void frmOraSTotal::createControls()
{
    Title1 = NewTitleLabel(kTacticsTitleRect, this);
    Picture1 = NewPictureLabel(
        QStringLiteral("samurai_portrait.png"), PortraitName(), kTacticsLogoRect, this);
    Picture2 = NewPictureLabel(
        QStringLiteral("title_tactics.png"), windowTitle(), kTacticsBannerRect, this);

    PicChart = NewPictureBox(this, kBoxBackColor, kChartForeColor);
    PicCalender = NewPictureBox(this, kBoxBackColor, Qt::black);
    PicShihyo = NewPictureBox(this, kBoxBackColor, kVolumeForeColor);
    PicShihyo->canvas().setFont({kPGothic, 8.25, false});
    PicChart->describe(QAccessible::Chart, QStringLiteral("週足チャート"));
    PicCalender->describe(QAccessible::Graphic, CalendarStripName());
    PicShihyo->describe(QAccessible::Chart, QStringLiteral("出来高チャート"));

    txtBcond = new QPlainTextEdit(this);
    txtBcond->setReadOnly(true);
    txtBcond->setAccessibleName(QStringLiteral("アドバイス"));
    // Tab reaches it (a screen reader then reads the advice) and leaves it again.
    txtBcond->setFocusPolicy(Qt::StrongFocus);
    txtBcond->setTabChangesFocus(true);
    // A text box without scroll bars: the advice fits, and the wheel still scrolls a long text.
    txtBcond->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtBcond->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtBcond->setFont(ScreenFont(kPGothic, 9));
    QPalette advicePalette = txtBcond->palette();
    advicePalette.setColor(QPalette::Base, kBoxBackColor);
    advicePalette.setColor(QPalette::Text, Qt::black);
    txtBcond->setPalette(advicePalette);
    // A click in the advice box leaves the week keys with the screen.
    txtBcond->installEventFilter(this);
    adviceBox_ = std::make_unique<TextAdviceBox>(*txtBcond);

    // Created after the advice box, the gauge lies over its right end.
    picOtsuge = NewPictureBox(this, kGaugeBackColor, Qt::black);
    picOtsuge->canvas().setFont(GaugeFont());
    picOtsuge->describe(QAccessible::ProgressBar, QStringLiteral("週間戦略指数"));

    const QString captions[kWeekOptionCount]
        = {QStringLiteral("今週チャート"), QStringLiteral("前週チャート")};
    for (int k = 0; k < kWeekOptionCount; ++k) {
        auto* option = new QRadioButton(captions[k], this);
        option->setFont(ScreenFont(kPGothic, 9, true));
        // Whatever checks it (a click, the arrow keys, a screen reader's toggle action).
        connect(option, &QRadioButton::toggled, this, [this, k](bool checked) {
            if (checked)
                shuuSelClicked(k);
        });
        shuu_sel[std::size_t(k)] = option;
    }

    mnuButton = PictureButton::fromArtwork(
        QStringLiteral("戻る"), QStringLiteral("btn_back_tactics"), this);
    connect(mnuButton, &PictureButton::clicked, this, [this] { mnuButtonClicked(0); });

    // Tab order: the week options, the advice, the gauge, the charts, the return button.
    for (PictureBox* box : {picOtsuge, PicChart, PicShihyo})
        box->setFocusPolicy(Qt::StrongFocus);
    PicCalender->setFocusPolicy(Qt::NoFocus);
    const QList<QWidget*> tabOrder
        = {shuu_sel[0], shuu_sel[1], txtBcond, picOtsuge, PicChart, PicShihyo, mnuButton};
    for (qsizetype k = 1; k < tabOrder.size(); ++k)
        setTabOrder(tabOrder[k - 1], tabOrder[k]);
}

void frmOraSTotal::load(QSizeF screenTwips)
{
    ChartSurface& surface = state_.surface;
    surface.indicator = &PicShihyo->canvas();
    state_.calendarHeightFraction = kTacticsCalendarHeightFraction;

    layout_ = LayOutTacticsScreen(
        screenTwips, surface.width, surface.height, state_.calendarHeightFraction);
    PlaceForm(*this, layout_.form);
    surface.top = layout_.surfaceTop;
    surface.left = layout_.surfaceLeft;
    mnuButton->setGeometry(PixelRect(layout_.returnButton));

    tacticsShownBars_ = state_.pitches.defaultShownBars;
    surface.plotLeft = kPlotLeft;
    surface.shownBars = state_.pitches.defaultShownBars;
    std::int16_t pitch = 0;
    FindBarPitch(surface.fullWidth, kPlotLeft, kLargestPitch, surface.shownBars, pitch);
    tacticsBarPitch_ = pitch;

    PicChart->setGeometryTwips(layout_.chart);
    PicCalender->setGeometryTwips(layout_.calendar);
    PicShihyo->setGeometryTwips(layout_.indicator);
    txtBcond->setGeometry(PixelRect(layout_.advice));
    picOtsuge->setGeometryTwips(layout_.gauge);
    for (int k = 0; k < kWeekOptionCount; ++k)
        shuu_sel[std::size_t(k)]->setGeometry(PixelRect(layout_.weekOptions[std::size_t(k)]));
    for (PictureBox* box : {PicChart, PicCalender, PicShihyo, picOtsuge})
        box->canvas().clear();

    surface.calendar = &PicCalender->canvas();
    weeksBack_ = 0;
    SenryakuSiji(0);
    // Checking it runs its handler, which draws this week's chart once more.
    shuu_sel[0]->setChecked(true);
}

TacticsBoxes frmOraSTotal::boxes() const
{
    return {&PicChart->canvas(), &PicCalender->canvas(), &PicShihyo->canvas(), &picOtsuge->canvas(),
        adviceBox_.get()};
}

void frmOraSTotal::SenryakuSiji(int weeksBack)
{
    if (const std::optional<float> index
        = soramina::SenryakuSiji(state_, boxes(), tacticsBarPitch_, weeksBack))
        picOtsuge->setReadout(QString::number(*index));
    const BarSeries& bars = state_.market.bars;
    PicChart->setReadout(CandleReadout(bars, barNumber(bars.lastBar) - weeksBack));
}

void frmOraSTotal::shuuSelClicked(int index)
{
    showWeek(index == 0 || index == 1 ? index : weeksBack_);
}

void frmOraSTotal::showWeek(int weeksBack)
{
    weeksBack_ = std::clamp(weeksBack, 0, earliestWeek());
    state_.surface.shownBars = tacticsShownBars_;
    SenryakuSiji(weeksBack_);
    checkWeekOption();
}

void frmOraSTotal::stepWeeks(int weeks)
{
    const int target = std::clamp(weeksBack_ + weeks, 0, earliestWeek());
    if (target != weeksBack_)
        showWeek(target);
}

int frmOraSTotal::earliestWeek() const
{
    const MarketData& market = state_.market;
    const double firstBar = std::max(double(market.bars.firstBar), 1.0);
    return int(std::max(double(market.savedLastBar) - firstBar, 0.0));
}

void frmOraSTotal::checkWeekOption()
{
    for (int k = 0; k < kWeekOptionCount; ++k) {
        QRadioButton* option = shuu_sel[std::size_t(k)];
        // The check follows the week shown; it chooses nothing itself.
        const QSignalBlocker quiet(option);
        // Exclusive options keep one checked: a week before last week checks neither.
        option->setAutoExclusive(false);
        option->setChecked(weeksBack_ == k);
        option->setAutoExclusive(true);
    }
}

void frmOraSTotal::mnuButtonClicked(int index)
{
    if (index == 0)
        emit returnRequested();
}

QString frmOraSTotal::adviceText() const
{
    return adviceBox_->text();
}

void frmOraSTotal::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        mnuButtonClicked(0);
        return;
    }
    if (stepKey(*event))
        return;
    QWidget::keyPressEvent(event);
}

bool frmOraSTotal::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtBcond && event->type() == QEvent::KeyPress
        && stepKey(static_cast<QKeyEvent&>(*event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool frmOraSTotal::stepKey(const QKeyEvent& event)
{
    if (event.modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier))
        return false;
    switch (event.key()) {
    case Qt::Key_PageUp:
        stepWeeks(1);
        return true;
    case Qt::Key_PageDown:
        stepWeeks(-1);
        return true;
    case Qt::Key_Home:
        stepWeeks(-weeksBack_);
        return true;
    default:
        return false;
    }
}

void frmOraSTotal::closeEvent(QCloseEvent* event)
{
    event->ignore();
    mnuButtonClicked(0);
}

} // namespace soramina
