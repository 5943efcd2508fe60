/*
 * Builds the trend screen and keeps its two charts, their date strips, the readout and the display
 * options in step. The constructor lays the form out from the screen size, creates the controls,
 * sizes the chart surface, finds both bar pitches and draws. selectDisplay records the chosen
 * display in chartMode_ (1 index chart, 2 trend chart, 3 both) and calls redrawCharts.
 * redrawCharts places and shows the boxes for that mode, draws through RedrawTrendCharts and
 * refreshes the readouts.
 */
#include "app/trend/trend_screen.h"

#include "app/menu/main_layout.h"
#include "app/page_printer.h"
#include "app/widgets/form_style.h"
#include "app/widgets/option_group.h"
#include "app/widgets/picture_box.h"
#include "app/widgets/picture_button.h"
#include "app/widgets/readout_box.h"
#include "chart/bar_pitch.h"
#include "chart/bar_slots.h"
#include "engine/checked_arithmetic.h"
#include "engine/readout_text.h"
#include "platform/canvas.h"
#include "platform/display.h"
#include "print/trend_page.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>

namespace soramina {
namespace {

constexpr float kCalendarHeightFraction = 0.05f;
constexpr int kTitleMarginBlanks = 79;
const QColor kIndexChartForeColor(0, 64, 0);

const char16_t* const kOptionCaptions[kTrendOptionCount] = {
    u"チャート１\r\n戦略指数",
    u"チャート２\r\n大勢曲線",
    u"両方表示",
};

const char16_t* const kChartNames[2] = {u"戦略指数チャート", u"大勢曲線チャート"};

} // namespace

TrendScreen::TrendScreen(TrendScreenState state, PagePrinter& printer, Messenger& messenger,
    QSizeF screenTwips, QWidget* parent)
    : ReturningScreen(parent)
    , state_(state)
    , printer_(printer)
    , messenger_(messenger)
    , layout_(LayOutTrendScreen(screenTwips, kCalendarHeightFraction))
{
    // The title carries 79 trailing blanks; the banner label below is named from the title with
    // them trimmed off.
    setWindowTitle(
        QStringLiteral("大勢曲線・戦略指数の表示") + QString(kTitleMarginBlanks, QLatin1Char(' ')));
    ApplyFormBackColor(*this);
    PlaceForm(*this, layout_.form);
    createControls();

    // The surface takes the layout's full-size chart box. fullWidth keeps that width, and subWidth
    // is the reduced width used when both charts share the area; each goes to FindBarPitch with
    // its own plot left.
    ChartSurface& surface = state_.drawing.surface;
    ChartPitches& pitches = state_.drawing.pitches;
    surface.left = layout_.chartArea.left;
    surface.width = layout_.chartArea.width;
    surface.height = layout_.chartArea.height;
    surface.top = layout_.chartArea.top;
    surface.fullWidth = surface.width;
    surface.subWidth = float(double(surface.width) * kSubChartFraction);
    surface.shownBars = pitches.defaultShownBars;
    surface.plotLeft = kPlotLeft;
    chartMode_ = kBothChartsMode;
    // Both pitches are found once here, for the default number of shown bars, with 101 as the
    // widest pitch tried; later redraws and printing read them from the shared pitches.
    FindBarPitch(
        surface.fullWidth, kPlotLeft, kTrendLargestPitch, surface.shownBars, pitches.mainBarPitch);
    FindBarPitch(
        surface.subWidth, kSubPlotLeft, kTrendLargestPitch, surface.shownBars, pitches.subBarPitch);

    redrawCharts();
    // Checks the third option button, so that the option checked agrees with the both-charts
    // display just drawn.
    selectDisplay(2);
}

void TrendScreen::createControls()
{
    NewTitleLabel(kMainTitleRect, this);
    NewPictureLabel(
        QStringLiteral("samurai_portrait.png"), PortraitName(), kMainPortraitRect, this);
    NewPictureLabel(
        QStringLiteral("title_trend.png"), windowTitle().trimmed(), kMainBannerRect, this);

    readout_ = new ReadoutBox(ScreenFont(QStringLiteral("ＭＳ ゴシック"), 9), this);
    readout_->setGeometry(PixelRect(layout_.readout));

    // The trend chart and its strip lie over the index chart where display 3 overlaps them.
    for (std::size_t i = 0; i < 2; ++i) {
        // Index 0 is the strategy index and 1 the trend curve; boxes() hands their canvases to the
        // drawing code in that order.
        charts_[i] = new PictureBox(this);
        calendars_[i] = new PictureBox(this);
        charts_[i]->describe(QAccessible::Chart, QString::fromUtf16(kChartNames[i]));
        calendars_[i]->describe(QAccessible::Graphic, CalendarStripName());
        Canvas& chart = charts_[i]->canvas();
        chart.setFont({QStringLiteral("@ＭＳ ゴシック"), 8.25, false});
        if (i == 0)
            chart.setForeColor(kIndexChartForeColor);
    }

    printButton_ = PictureButton::fromArtwork(
        QStringLiteral("印刷"), QStringLiteral("btn_print_small"), this);
    printButton_->setGeometry(PixelRect(layout_.buttons[kTrendPrintButton]));
    backButton_
        = PictureButton::fromArtwork(QStringLiteral("戻る"), QStringLiteral("btn_back"), this);
    backButton_->setGeometry(PixelRect(layout_.buttons[kTrendBackButton]));
    // Print draws the trend page; Back only emits returnRequested, so what follows is up to
    // whoever listens to it.
    connect(printButton_, &QAbstractButton::clicked, this, &TrendScreen::printTrendPage);
    connect(backButton_, &QAbstractButton::clicked, this, &TrendScreen::returnRequested);

    for (std::size_t k = 0; k < options_.size(); ++k) {
        auto* option = new QRadioButton(LabelText(QString::fromUtf16(kOptionCaptions[k])), this);
        option->setFont(ScreenFont(QStringLiteral("ＭＳ Ｐゴシック"), 9, true));
        ApplyFormBackColor(*option);
        option->setBackgroundRole(QPalette::Window);
        option->setGeometry(PixelRect(layout_.options[k]));
        // Whatever checks it (a click, the arrow keys, a screen reader's toggle action) shows its
        // display; selectDisplay checks it itself, with its display already set.
        connect(option, &QRadioButton::toggled, this, [this, k](bool checked) {
            // k counts options from 0 and chartMode_ counts from 1, so option 1 matches mode 2;
            // the toggled(false) of the option losing its check is ignored.
            if (checked && chartMode_ != k + 1)
                selectDisplay(int(k));
        });
        options_[k] = option;
    }

    // Tab leads through the charts shown (each with its reading), the buttons and the display
    // options, and back to the charts.
    for (PictureBox* chart : charts_)
        chart->setFocusPolicy(Qt::StrongFocus);
    const QList<QWidget*> tabOrder = {
        charts_[0], charts_[1], printButton_, backButton_, options_[0], options_[1], options_[2]};
    for (qsizetype k = 1; k < tabOrder.size(); ++k)
        setTabOrder(tabOrder[k - 1], tabOrder[k]);
    KeepTabOnCheckedOption({options_[0], options_[1], options_[2]});
}

TrendBoxes TrendScreen::boxes() const
{
    return {{&charts_[0]->canvas(), &charts_[1]->canvas()},
        {&calendars_[0]->canvas(), &calendars_[1]->canvas()}};
}

void TrendScreen::selectDisplay(int index)
{
    // Chosen from outside the option buttons (the load, the command-line tool), the button of
    // the display shown is checked as a click would leave it.
    options_[std::size_t(index)]->setChecked(true);
    // Index 0 gives mode 1 (index chart alone), 1 gives 2 (trend chart alone), and 2 gives 3
    // (both).
    chartMode_ = std::uint8_t(index + 1);
    redrawCharts();
}

void TrendScreen::redrawCharts()
{
    // The readout is blanked with 50 spaces while the boxes move and draw, then given the last
    // bar's text.
    readout_->showReadout(QString(50, QLatin1Char(' ')));
    // places_ keeps earlier positions: in display 1 or 2 the hidden pair stays where it last was.
    PlaceTrendBoxes(layout_, chartMode_, places_);
    for (std::size_t i = 0; i < 2; ++i) {
        // Example: mode 2 shows only i = 1, the trend chart and its strip; in the both mode each
        // box is shown.
        const bool shown = chartMode_ == kBothChartsMode || i == std::size_t(chartMode_ - 1);
        charts_[i]->setGeometryTwips(places_.charts[i]);
        calendars_[i]->setGeometryTwips(places_.calendars[i]);
        charts_[i]->setVisible(shown);
        calendars_[i]->setVisible(shown);
    }
    RedrawTrendCharts(state_.drawing, boxes(), chartMode_);
    readout_->showReadout(state_.lastBarReadout);
    // Each chart carries its own reading of the last bar: the index chart gets the shared last-bar
    // text, the trend chart one built from the trend slot at the last bar's number.
    charts_[0]->setReadout(state_.lastBarReadout);
    const BarSeries& bars = state_.drawing.market.bars;
    const int last = BarNumber(bars.lastBar);
    charts_[1]->setReadout(TrendReadout(bars, last, SlotAt(state_.drawing.series.trend, last)));
}

void TrendScreen::printTrendPage()
{
    const TrendChartState& drawing = state_.drawing;
    // The print is built from the same surface, pitches, bars, series and trend bounds the screen
    // drew with; the header pictures are loaded again for each print.
    PrintState print {state_.printLayout, drawing.surface, drawing.pitches, drawing.market.bars,
        drawing.market.dataPeriod, drawing.market.working, drawing.series.index,
        drawing.series.trend, drawing.trendTop, drawing.trendBottom, state_.lastBarReadout};
    const HeaderPictures pictures = LoadHeaderPictures(state_.pictures, state_.programDir);
    // The page drawing is passed as a callback capturing print and pictures by reference; both
    // live until PrintPage returns.
    PrintPage(
        printer_, messenger_, this, [&](Canvas& page) { PrintTrendPage(page, print, pictures); });
    readout_->setVisible(true);
}

void TrendScreen::showEvent(QShowEvent* event)
{
    // Display 2 hides chart 0, so the trend chart takes the focus there; otherwise the index
    // chart, shown in displays 1 and 3, takes it.
    ReturningScreen::showEvent(event);
    // The chart shown first has the focus: a Return right after opening must not print.
    chart(chartMode_ == 2 ? 1 : 0).setFocus(Qt::OtherFocusReason);
}

} // namespace soramina
