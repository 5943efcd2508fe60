/*
 * The main window. Its constructor builds the labels, the readout box, the chart and calendar
 * boxes and the six buttons. load() then fills the shared AppState (index code, layout, pitches,
 * bars) and draws the chart once. Later, clicks and arrow keys move the bar cursor through the
 * bar_cursor functions and refresh the readout. The buttons either emit a request signal or, for
 * the smoothing switch, redraw in place. redrawChart needs load() to have run first, since only
 * load() gives the surface its canvases and pitches.
 */
#include "app/menu/main_screen.h"

#include "app/app_state.h"
#include "app/menu/bar_cursor.h"
#include "app/menu/bar_readout.h"
#include "app/menu/smoothed_overlay.h"
#include "app/menu/strategy_chart.h"
#include "app/widgets/form_style.h"
#include "app/widgets/picture_box.h"
#include "app/widgets/picture_button.h"
#include "app/widgets/readout_box.h"
#include "chart/bar_pitch.h"
#include "data/market_data.h"
#include "platform/display.h"
#include "platform/file_lookup.h"
#include "platform/picture_file.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace soramina {
namespace {

// A share of the form's height given to the calendar strip.
constexpr float kCalendarHeightFraction = 0.05f;
// Also the fewest bars a load accepts: a chart of 150 slots needs 150 bars.
constexpr std::int16_t kDefaultShownBars = 150;
constexpr int kLargestPitch = 301;
// Copied into printLayout at each load; baseTop and top both start at kPrintTop.
constexpr float kPrintLeft = 1250;
constexpr float kPrintWidth = 9130;
constexpr float kPrintTop = 4000;

struct ButtonFace
{
    const char16_t* label;
    const char* artwork;
};

// Indexed by the button constants, so the order must follow kHostButton through kEndButton.
constexpr ButtonFace kButtonFaces[kMainButtonCount] = {
    {u"ソラミナ呼び出し", "btn_host"},
    {u"大勢曲線表示", "btn_trend"},
    {u"戦略指数スムージング表示", "btn_smooth"},
    {u"戦略指示画面表示", "btn_tactics"},
    {u"印刷", "btn_print"},
    {u"終了", "btn_exit"},
};

// Puts the saved date texts back over the working ones before another screen takes over.
void RestoreDateTexts(AppState& state)
{
    state.market.working = state.market.saved;
}

} // namespace

MainScreen::MainScreen(AppState& state, QSizeF screenTwips, QWidget* parent)
    : QWidget(parent, kWorkingScreenFlags)
    , state_(state)
    , screenTwips_(screenTwips)
{
    // The caption carries trailing spaces; the banner's accessible name uses it trimmed.
    setWindowTitle(caption());
    ApplyFormBackColor(*this);

    titleLabel = NewTitleLabel(kMainTitleRect, this);
    portraitLabel = NewPictureLabel(
        QStringLiteral("samurai_portrait.png"), PortraitName(), kMainPortraitRect, this);
    bannerLabel = NewPictureLabel(
        QStringLiteral("title_main.png"), caption().trimmed(), kMainBannerRect, this);

    readoutBox = new ReadoutBox(ScreenFont(QStringLiteral("ＭＳ Ｐゴシック"), 9), this);

    chartBox = new PictureBox(this);
    Canvas& chart = chartBox->canvas();
    chart.setBackColor(Qt::white);
    chart.setForeColor(QColor(0, 64, 0));
    chart.setFont({QStringLiteral("@ＭＳ ゴシック"), 8.25, false});
    chart.clear();
    connect(chartBox, &PictureBox::mouseDown, this, [this](QPointF user) { chartMouseDown(user); });
    connect(chartBox, &PictureBox::keyDown, this, &MainScreen::chartKeyDown);
    // Tab leads from the chart through the buttons and back to the chart and its arrow keys.
    chartBox->setFocusPolicy(Qt::StrongFocus);
    chartBox->describe(QAccessible::Chart, QStringLiteral("戦略指数チャート"));

    calendarBox = new PictureBox(this);
    calendarBox->setFocusPolicy(Qt::NoFocus);
    calendarBox->describe(QAccessible::Graphic, CalendarStripName());
    calendarBox->canvas().setBackColor(Qt::white);
    calendarBox->canvas().clear();

    for (int k = 0; k < kMainButtonCount; ++k) {
        menuButtons[k] = PictureButton::fromArtwork(QString::fromUtf16(kButtonFaces[k].label),
            QString::fromLatin1(kButtonFaces[k].artwork), this);
        // The smoothing switch gets no clicked handler. It acts through toggled below, so it does
        // not act twice on one click.
        if (k != kSmoothingButton)
            connect(
                menuButtons[k], &QAbstractButton::clicked, this, [this, k] { pressMenuButton(k); });
        // Lets eventFilter take arrow keys pressed while a button has the focus.
        menuButtons[k]->installEventFilter(this);
    }
    // The overlay switch shows whether the overlay is on (a screen reader reads it as checked)
    // and acts on its checked state, whatever changes it: a click, Space, Return or a screen
    // reader's toggle action.
    PictureButton* smoothing = menuButtons[kSmoothingButton];
    smoothing->setCheckable(true);
    connect(smoothing, &QAbstractButton::toggled, this, [this](bool checked) {
        // Acts only when the checked state and smoothShown disagree. pressMenuButton then sets the
        // check to match, and since that setChecked changes nothing, no second toggle follows.
        if (checked != (state_.smoothShown == 1))
            pressMenuButton(kSmoothingButton);
    });
}

QString MainScreen::caption()
{
    // Eighty spaces follow the title text.
    return QStringLiteral("戦略指示画面") + QString(80, QLatin1Char(' '));
}

LoadResult MainScreen::load()
{
    ChartSurface& surface = state_.surface;
    // An override code wins over the one derived from the host type.
    state_.market.indexCode
        = state_.indexCodeOverride.value_or(IndexCodeForHostType(state_.paths.hostType));
    state_.paths.currentDataDir = state_.paths.dataDir;
    surface.chart = &chartBox->canvas();
    surface.calendar = &calendarBox->canvas();
    // Points the shared surface at this screen's canvases and readout box; the drawing functions
    // reach them through state_.
    state_.readoutBox = readoutBox;

    state_.calendarHeightFraction = kCalendarHeightFraction;
    const MainLayout layout = LayOutMainScreen(screenTwips_, state_.calendarHeightFraction);
    state_.wideScreen = layout.wideScreen ? 1 : 0;
    // Must run before the width reads below, because it stores the chart's width in the surface.
    applyLayout(layout);
    // An unreadable file leaves a null image, and the chart is then drawn on a cleared box without
    // a picture.
    backgroundPicture_
        = state_.pictures
              .read(state_.paths.programDir + kDirSeparator + QStringLiteral("bgimaged.gif"))
              .image;
    for (int k = 0; k < kMainButtonCount; ++k)
        menuButtons[k]->setGeometry(PixelRect(layout.buttons[k]));

    PrintLayout& print = state_.printLayout;
    print.left = kPrintLeft;
    print.width = kPrintWidth;
    print.baseTop = kPrintTop;
    print.top = kPrintTop;

    state_.market.dataPeriod = DataPeriod::Week;
    surface.scaleWidth = surface.width;
    surface.fullWidth = surface.width;
    state_.pitches.defaultShownBars = kDefaultShownBars;
    surface.plotLeft = kPlotLeft;
    state_.smoothShown = 0;
    chartBox->show();

    // Taken before LoadMarketData, so the watch compares against the files as they were before
    // this read.
    loadedFiles_ = IdentifyHostFiles(state_.paths.currentDataDir, state_.market);
    const LoadResult loaded = LoadMarketData(state_.paths.currentDataDir, state_.market);
    // Both failures return before redrawChart, so nothing is drawn.
    if (!loaded.ok)
        return loaded;
    if (state_.market.bars.lastBar < kDefaultShownBars)
        return {false, TooFewBarsMessage()};

    surface.subWidth = float(double(surface.width) * kSubChartFraction);
    surface.shownBars = kDefaultShownBars;
    // Pitches are found for 150 slots on both the main chart and the sub chart width; the main one
    // becomes the current pitch.
    FindBarPitch(
        surface.width, kPlotLeft, kLargestPitch, surface.shownBars, state_.pitches.mainBarPitch);
    FindBarPitch(surface.subWidth, kSubPlotLeft, kLargestPitch, surface.shownBars,
        state_.pitches.subBarPitch);
    surface.barPitch = state_.pitches.mainBarPitch;

    redrawChart();
    return loaded;
}

void MainScreen::applyLayout(const MainLayout& layout)
{
    // The surface's geometry mirrors the chart rectangle in twips, which is what the pitch and
    // slot arithmetic work in.
    PlaceForm(*this, layout.form);

    ChartSurface& surface = state_.surface;
    surface.left = layout.chart.left;
    surface.width = layout.chart.width;
    surface.height = layout.chart.height;
    surface.top = layout.chart.top;
    readoutBox->setGeometry(PixelRect(layout.readout));
    chartBox->setGeometryTwips(layout.chart);
    calendarBox->setGeometryTwips(layout.calendar);
}

void MainScreen::paintBackgroundPicture()
{
    // Stretching the picture costs more than the rest of the chart; it is done again only when
    // the box has changed its pixels.
    RasterCanvas& chart = chartBox->rasterCanvas();
    // The stored image is reused when restoreImage accepts it. Otherwise the picture is stretched
    // again and the result stored, even a plain cleared chart when there is no picture.
    if (chart.restoreImage(chartBackground_))
        return;
    chart.clear();
    if (!backgroundPicture_.isNull()) {
        chart.setPersistentImage(true);
        chart.setTwipsScale();
        chart.drawPicture(backgroundPicture_, 0, 0, float(chart.sizeTwips().width()),
            float(chart.sizeTwips().height()));
    }
    chart.setPersistentImage(false);
    chartBackground_ = chart.image();
}

void MainScreen::redrawChart()
{
    chartBox->show();
    calendarBox->show();
    // Every drawing starts from the background picture: anti-aliased text and lines painted over
    // themselves at each return to this screen would grow bolder.
    paintBackgroundPicture();
    // DrawStrategyChart leaves cursorBar on the last bar and cursorX on its slot, so the cursor
    // line drawn last lands there.
    DrawStrategyChart(state_, chartBox->canvas(), calendarBox->canvas());
    // The overlay is drawn again only after it has been drawn once, because the background restore
    // erased it.
    if (state_.smoothedLineDrawn)
        DrawSmoothedLine(state_);
    state_.readoutBox->showReadout(state_.lastBarReadout);
    chartBox->setReadout(state_.lastBarReadout);
    moveCursorLine();
}

void MainScreen::moveCursorLine()
{
    const float x = CursorLineX(state_);
    chartBox->setCursorLine(x, 0, 100);
}

void MainScreen::showCursorAt(float bar)
{
    PlaceCursorOnBar(state_, bar);
    moveCursorLine();
    showCursorReadout();
}

void MainScreen::chartMouseDown(QPointF user)
{
    // Focus goes to the chart first, so arrow keys after a click move the cursor.
    chartBox->setFocus(Qt::MouseFocusReason);
    MoveCursorToClick(state_, float(user.x()));
    moveCursorLine();
    showCursorReadout();
}

void MainScreen::chartKeyDown(int key)
{
    if (MoveCursorByKey(state_, CursorKeyOf(key)))
        moveCursorLine();
    // The readout is rewritten even when the line stays, for example at an end of the window or
    // for a key that is not an arrow.
    showCursorReadout();
}

void MainScreen::showCursorReadout()
{
    const QString readout = WriteCursorReadout(state_);
    readoutBox->showReadout(readout);
    chartBox->setReadout(readout);
}

void MainScreen::pressMenuButton(int index)
{
    switch (index) {
    case kHostButton:
        emit hostProgramRequested();
        break;
    case kTrendButton:
        // Trend and tactics get the saved date texts back before their screens open.
        RestoreDateTexts(state_);
        emit trendScreenRequested();
        break;
    case kSmoothingButton:
        ToggleSmoothedOverlay(state_);
        // Keeps the switch's checked state equal to smoothShown.
        menuButtons[kSmoothingButton]->setChecked(state_.smoothShown == 1);
        break;
    case kTacticsButton:
        RestoreDateTexts(state_);
        emit tacticsScreenRequested();
        break;
    case kPrintButton:
        emit printRequested();
        break;
    case kEndButton:
        emit endRequested();
        break;
    }
}

bool MainScreen::eventFilter(QObject* watched, QEvent* event)
{
    // The arrow keys move the bar cursor wherever the focus is; a button would move the focus.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (CursorKeyOf(key) != CursorKey::Other) {
            chartKeyDown(key);
            // Consuming the key keeps the button from moving the focus. Other keys and events go
            // on to the button as usual.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Every time the screen is shown, the chart takes the focus so arrow keys work at once.
    chartBox->setFocus(Qt::OtherFocusReason);
}

void MainScreen::closeEvent(QCloseEvent* event)
{
    // Closing the window counts as pressing End.
    event->accept();
    emit endRequested();
}

} // namespace soramina
