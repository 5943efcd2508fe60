/*
 * Builds and drives the tactics window: it creates the labels, picture boxes, advice text box,
 * gauge, week options and return button, places them from LayOutTacticsScreen and aims the shared
 * chart surface at its boxes. Every drawing goes through drawWeek, which calls DrawTacticsScreen
 * and then sets the readouts of the gauge, chart and volume boxes. A week changes through the
 * options, or through PageUp, PageDown and Home on the screen or in the advice box. Each change
 * ends in showWeek, which clamps the week, restores the shown bar count, draws, and sets the
 * options' checks without firing their handlers.
 */
#include "app/tactics/tactics_screen.h"

#include "app/tactics/index_gauge.h"
#include "app/tactics/text_advice_box.h"
#include "app/widgets/form_style.h"
#include "app/widgets/option_group.h"
#include "app/widgets/picture_box.h"
#include "app/widgets/picture_button.h"
#include "chart/bar_pitch.h"
#include "engine/checked_arithmetic.h"
#include "engine/readout_text.h"
#include "engine/strategy_index.h"
#include "engine/weekly_engine.h"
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
// The largest pitch FindBarPitch may choose.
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

TacticsScreen::TacticsScreen(TacticsState state, QSizeF screenTwips, QWidget* parent)
    : ReturningScreen(parent)
    , state_(state)
{
    setWindowTitle(QStringLiteral("戦略・戦術指示画面"));
    ApplyFormBackColor(*this);
    // The controls must exist before load places them and draws into them.
    createControls();
    load(screenTwips);
}

TacticsScreen::~TacticsScreen() = default;

void TacticsScreen::createControls()
{
    titleLabel = NewTitleLabel(kTacticsTitleRect, this);
    logoLabel = NewPictureLabel(
        QStringLiteral("samurai_portrait.png"), PortraitName(), kTacticsLogoRect, this);
    bannerLabel = NewPictureLabel(
        QStringLiteral("title_tactics.png"), windowTitle(), kTacticsBannerRect, this);

    chartBox = NewPictureBox(this, kBoxBackColor, kChartForeColor);
    calendarBox = NewPictureBox(this, kBoxBackColor, Qt::black);
    volumeBox = NewPictureBox(this, kBoxBackColor, kVolumeForeColor);
    volumeBox->canvas().setFont({kPGothic, 8.25, false});
    chartBox->describe(QAccessible::Chart, QStringLiteral("週足チャート"));
    calendarBox->describe(QAccessible::Graphic, CalendarStripName());
    volumeBox->describe(QAccessible::Chart, QStringLiteral("出来高チャート"));

    adviceBox = new QPlainTextEdit(this);
    adviceBox->setReadOnly(true);
    adviceBox->setAccessibleName(QStringLiteral("アドバイス"));
    // Tab reaches it (a screen reader then reads the advice) and leaves it again.
    adviceBox->setFocusPolicy(Qt::StrongFocus);
    adviceBox->setTabChangesFocus(true);
    // A text box without scroll bars: the advice fits, and the wheel still scrolls a long text.
    adviceBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    adviceBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    adviceBox->setFont(ScreenFont(kPGothic, 9));
    QPalette advicePalette = adviceBox->palette();
    advicePalette.setColor(QPalette::Base, kBoxBackColor);
    advicePalette.setColor(QPalette::Text, Qt::black);
    adviceBox->setPalette(advicePalette);
    // A click in the advice box leaves the week keys with the screen.
    adviceBox->installEventFilter(this);
    // The wrapper copies the box's current font as its designed size, so it is made only after the
    // font has been set.
    adviceOutput_ = std::make_unique<TextAdviceBox>(*adviceBox);

    // Created after the advice box, the gauge lies over its right end.
    gaugeBox = NewPictureBox(this, kGaugeBackColor, Qt::black);
    gaugeBox->canvas().setFont(GaugeFont());
    gaugeBox->describe(QAccessible::ProgressBar, QStringLiteral("週間戦略指数"));

    const QString captions[kWeekOptionCount]
        = {QStringLiteral("今週チャート"), QStringLiteral("前週チャート")};
    for (int k = 0; k < kWeekOptionCount; ++k) {
        auto* option = new QRadioButton(captions[k], this);
        option->setFont(ScreenFont(kPGothic, 9, true));
        // Whatever checks it (a click, the arrow keys, a screen reader's toggle action).
        connect(option, &QRadioButton::toggled, this, [this, k](bool checked) {
            if (checked)
                weekChoiceClicked(k);
        });
        weekChoice[std::size_t(k)] = option;
    }

    backButton = PictureButton::fromArtwork(
        QStringLiteral("戻る"), QStringLiteral("btn_back_tactics"), this);
    connect(backButton, &PictureButton::clicked, this, &TacticsScreen::returnRequested);

    // Tab order: the week options, the advice, the gauge, the charts, the return button.
    for (PictureBox* box : {gaugeBox, chartBox, volumeBox})
        box->setFocusPolicy(Qt::StrongFocus);
    // The calendar strip stays out of the tab order.
    calendarBox->setFocusPolicy(Qt::NoFocus);
    const QList<QWidget*> tabOrder
        = {weekChoice[0], weekChoice[1], adviceBox, gaugeBox, chartBox, volumeBox, backButton};
    // Each widget is chained after the one before it, giving the order of the list.
    for (qsizetype k = 1; k < tabOrder.size(); ++k)
        setTabOrder(tabOrder[k - 1], tabOrder[k]);
}

void TacticsScreen::load(QSizeF screenTwips)
{
    ChartSurface& surface = state_.surface;
    // The volume box is the surface's indicator canvas while this screen draws.
    surface.indicator = &volumeBox->canvas();
    // The fraction is written into the shared state before the layout reads it.
    state_.calendarHeightFraction = kTacticsCalendarHeightFraction;

    layout_ = LayOutTacticsScreen(
        screenTwips, surface.width, surface.height, state_.calendarHeightFraction);
    PlaceForm(*this, layout_.form);
    surface.top = layout_.surfaceTop;
    surface.left = layout_.surfaceLeft;
    backButton->setGeometry(PixelRect(layout_.returnButton));

    // Kept so that showWeek can put surface.shownBars back to this count before every drawing.
    tacticsShownBars_ = state_.pitches.defaultShownBars;
    surface.plotLeft = kPlotLeft;
    surface.shownBars = state_.pitches.defaultShownBars;
    std::int16_t pitch = 0;
    // FindBarPitch writes into pitch the pitch that fits shownBars into fullWidth past kPlotLeft,
    // with at most kLargestPitch.
    FindBarPitch(surface.fullWidth, kPlotLeft, kLargestPitch, surface.shownBars, pitch);
    tacticsBarPitch_ = pitch;

    chartBox->setGeometryTwips(layout_.chart);
    calendarBox->setGeometryTwips(layout_.calendar);
    volumeBox->setGeometryTwips(layout_.indicator);
    adviceBox->setGeometry(PixelRect(layout_.advice));
    gaugeBox->setGeometryTwips(layout_.gauge);
    for (int k = 0; k < kWeekOptionCount; ++k)
        weekChoice[std::size_t(k)]->setGeometry(PixelRect(layout_.weekOptions[std::size_t(k)]));
    for (PictureBox* box : {chartBox, calendarBox, volumeBox, gaugeBox})
        box->canvas().clear();

    surface.calendar = &calendarBox->canvas();
    weeksBack_ = 0;
    drawWeek(0);
    // Checking it runs its handler, which draws this week's chart once more.
    weekChoice[0]->setChecked(true);
}

TacticsBoxes TacticsScreen::boxes() const
{
    // The order follows TacticsBoxes: chart, calendar, indicator (volume), gauge, advice.
    return {&chartBox->canvas(), &calendarBox->canvas(), &volumeBox->canvas(), &gaugeBox->canvas(),
        adviceOutput_.get()};
}

void TacticsScreen::drawWeek(int weeksBack)
{
    // The gauge readout changes only when an index comes back, that is for weekly bars; otherwise
    // it keeps its old text.
    if (const std::optional<float> index
        = soramina::DrawTacticsScreen(state_, boxes(), tacticsBarPitch_, weeksBack))
        gaugeBox->setReadout(QString::number(*index));
    const BarSeries& bars = state_.market.bars;
    // lastBar has been given back by now, so this is the shown week's bar: lastBar at bar 520 with
    // weeksBack 2 gives bar 518.
    const int shownBar = BarNumber(bars.lastBar) - weeksBack;
    chartBox->setReadout(CandleReadout(bars, shownBar));
    volumeBox->setReadout(VolumeReadout(bars, shownBar));
}

void TacticsScreen::weekChoiceClicked(int index)
{
    // An index other than 0 or 1 redraws the week already shown.
    showWeek(index == 0 || index == 1 ? index : weeksBack_);
}

void TacticsScreen::showWeek(int weeksBack)
{
    // A negative week becomes this week, one beyond earliestWeek becomes the earliest week.
    weeksBack_ = std::clamp(weeksBack, 0, earliestWeek());
    state_.surface.shownBars = tacticsShownBars_;
    drawWeek(weeksBack_);
    checkWeekOption();
}

void TacticsScreen::stepWeeks(int weeks)
{
    const int target = std::clamp(weeksBack_ + weeks, 0, earliestWeek());
    // Nothing is redrawn at either end: PageUp at the earliest week or PageDown at this week does
    // nothing.
    if (target != weeksBack_)
        showWeek(target);
}

int TacticsScreen::earliestWeek() const
{
    // Weeks before the index is computed from the bars would show a placeholder as advice.
    const MarketData& market = state_.market;
    const double firstWeek = std::max(double(market.bars.firstBar), double(kFirstIndexBar));
    // If the later of the two first bars is 40 and savedLastBar is 300, the earliest week lies 260
    // weeks back; a savedLastBar before that bar gives 0, so only this week is shown.
    return int(std::max(double(market.savedLastBar) - firstWeek, 0.0));
}

void TacticsScreen::checkWeekOption()
{
    for (int k = 0; k < kWeekOptionCount; ++k) {
        QRadioButton* option = weekChoice[std::size_t(k)];
        // The check follows the week shown; it chooses nothing itself.
        const QSignalBlocker quiet(option);
        // Exclusive options keep one checked: a week before last week checks neither.
        option->setAutoExclusive(false);
        option->setChecked(weeksBack_ == k);
        option->setAutoExclusive(true);
    }
    TabToCheckedOption({weekChoice[0], weekChoice[1]});
}

QString TacticsScreen::adviceText() const
{
    return adviceOutput_->text();
}

void TacticsScreen::keyPressEvent(QKeyEvent* event)
{
    // Keys that step no week go on to the returning screen's own handling.
    if (!stepKey(*event))
        ReturningScreen::keyPressEvent(event);
}

bool TacticsScreen::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps the step keys from the text box, so PageUp changes the week instead of
    // scrolling the advice.
    if (watched == adviceBox && event->type() == QEvent::KeyPress
        && stepKey(static_cast<QKeyEvent&>(*event)))
        return true;
    return ReturningScreen::eventFilter(watched, event);
}

bool TacticsScreen::stepKey(const QKeyEvent& event)
{
    // Any modifier but the keypad one makes it no step key: Shift+PageUp passes on, while a keypad
    // PageUp counts.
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
        // Home steps back by the whole distance to this week; already at this week, the step is 0
        // and stepWeeks does nothing.
        stepWeeks(-weeksBack_);
        return true;
    default:
        return false;
    }
}

} // namespace soramina
