// Every text the working screens draw lies whole inside its box, from the smallest screen the
// viewer supports up: the chart texts (redrawn into recording canvases of the boxes' sizes), the
// readouts and the advice box, on the demo installation (its long prices and advice texts).
#include "app/menu/main_screen.h"
#include "app/menu/strategy_chart.h"
#include "app/support/router_test.h"
#include "app/tactics/advice_box.h"
#include "app/tactics/tactics_chart.h"
#include "app/tactics/tactics_screen.h"
#include "app/trend/trend_charts.h"
#include "app/trend/trend_screen.h"
#include "app/widgets/picture_box.h"
#include "app/widgets/readout_box.h"
#include "platform/recording_canvas.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace soramina {
namespace {

// A screen size in pixels; SetUp turns it into twips at 15 per pixel.
struct ScreenSize
{
    int width;
    int height;
};

// Smallest first; each size runs every test below under its own name, such as 800x600.
const ScreenSize kScreenSizes[] = {{800, 600}, {1024, 768}, {1280, 720}, {1366, 768}};

constexpr double kTolerance = 1; // twips: rounding of the box sizes

// Only trailing spaces are dropped, so padding after a text cannot push it past an edge. A text of
// spaces only becomes empty: TextsOutside skips it and ExpectReadoutWhole fails on it.
QString WithoutEndBlanks(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// The texts of a recording canvas that reach outside its box, one line each.
std::vector<std::string> TextsOutside(RecordingCanvas& canvas)
{
    // Each text is measured again under the scale and font it was drawn with. Its user-unit size
    // is then turned into twips by the ratio of the box's twips to the scale's extent. For
    // example, a text 50 units wide on a scale 1000 units across, in a box 12000 twips wide, is
    // 600 twips wide.
    std::vector<std::string> outside;
    const QSizeF size = canvas.sizeTwips();
    for (const CanvasOp& op : canvas.ops(CanvasOp::Kind::Text)) {
        const QString text = WithoutEndBlanks(op.text);
        if (text.isEmpty())
            continue;
        // The scale rectangle is given as left, top, right and bottom, so the width and height are
        // added back onto left and top.
        canvas.setScale(float(op.scale.left()), float(op.scale.top()),
            float(op.scale.left() + op.scale.width()), float(op.scale.top() + op.scale.height()));
        canvas.setFont(op.font);
        const QPointF topLeft = canvas.userToTwips(op.x1, op.y1);
        // std::abs keeps the size positive when the scale runs backwards, for example when top is
        // above bottom with a negative height.
        const double width
            = double(canvas.textWidth(text)) / std::abs(op.scale.width()) * size.width();
        const double height
            = double(canvas.textHeight()) / std::abs(op.scale.height()) * size.height();
        const QRectF box(topLeft, QSizeF(width, height));
        // A text may overhang any edge by kTolerance before it is counted as outside.
        if (box.left() < -kTolerance || box.top() < -kTolerance
            || box.right() > size.width() + kTolerance || box.bottom() > size.height() + kTolerance)
            outside.push_back(QStringLiteral("\"%1\" at %2,%3 size %4x%5 in %6x%7")
                                  .arg(text)
                                  .arg(box.left())
                                  .arg(box.top())
                                  .arg(box.width())
                                  .arg(box.height())
                                  .arg(size.width())
                                  .arg(size.height())
                                  .toStdString());
    }
    return outside;
}

// The canvas is owned by the vector. A unique_ptr's target does not move when the vector grows, so
// the returned reference stays valid until the vector is cleared.
RecordingCanvas& CanvasLike(
    std::vector<std::unique_ptr<RecordingCanvas>>& canvases, PictureBox& box)
{
    canvases.push_back(std::make_unique<RecordingCanvas>(box.canvas().sizeTwips()));
    return *canvases.back();
}

// The readout shows its whole text: from the start, its end is reached without scrolling.
void ExpectReadoutWhole(ReadoutBox& readout, const std::string& where)
{
    const QString text = WithoutEndBlanks(readout.text());
    ASSERT_FALSE(text.isEmpty()) << where;
    // Positions come from the cursor rectangle that the input method sees, in pixels.
    const auto cursorX
        = [&] { return readout.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(); };
    // The readout is scrolled back to the start so that the start position is measured unscrolled.
    readout.home(false);
    const int start = cursorX();
    readout.setCursorPosition(int(text.size()));
    const int end = cursorX();
    // Returns the readout to its start, so later checks and the screen see it unscrolled.
    readout.home(false);
    const double advance = QFontMetricsF(readout.font()).horizontalAdvance(text);
    // If the field had to scroll to reach the end, the text would shift left, and the distance
    // would fall short of the text's advance.
    EXPECT_GE(end - start, advance - 1) << where << ": " << text.toStdString();
    EXPECT_LE(end, readout.contentsRect().right()) << where << ": " << text.toStdString();
}

// The advice box shows every line of its text without scrolling.
void ExpectAdviceWhole(QPlainTextEdit& advice, const std::string& where)
{
    EXPECT_EQ(advice.verticalScrollBar()->value(), 0) << where;
    QTextCursor end(advice.document());
    end.movePosition(QTextCursor::End);
    EXPECT_LE(advice.cursorRect(end).bottom(), advice.viewport()->height()) << where;
    EXPECT_GE(advice.cursorRect(QTextCursor(advice.document())).top(), 0) << where;
}

// Ignores every setting and reports white, so the tactics drawing can run without touching the
// screen's advice box, which ExpectAdviceWhole checks on its own.
class AnyAdvice final : public AdviceBox
{
public:
    QColor backColor() const override { return Qt::white; }
    void setBackColor(const QColor&) override { }
    void setFontSize(double) override { }
    void setText(const QString&) override { }
};

class ScreenTextFit : public ::testing::TestWithParam<ScreenSize>
{
protected:
    void SetUp() override
    {
        const ScreenSize size = GetParam();
        where = std::to_string(size.width) + "x" + std::to_string(size.height);
        // With 15 twips per pixel, 800x600 becomes 12000x9000 twips.
        started.emplace(QStringLiteral(SORAMINA_BUILD_DIR "/demo"),
            QSizeF(size.width * 15.0, size.height * 15.0));
        started->router.showMainScreen();
        main = started->router.mainScreen();
        ASSERT_NE(main, nullptr);
        ASSERT_TRUE(main->isVisible());
    }

    // Adds one failure for each text outside the box and carries on, so one run lists every text
    // that overflows.
    void expectWhole(RecordingCanvas& canvas, const std::string& box)
    {
        for (const std::string& text : TextsOutside(canvas))
            ADD_FAILURE() << where << " " << box << ": " << text;
    }

    std::string where;
    // Held in an optional so that it can be built in SetUp, once GetParam is known.
    std::optional<StartedRouter> started;
    MainScreen* main = nullptr;
    // Canvases are created in the same order as each test's names array.
    std::vector<std::unique_ptr<RecordingCanvas>> canvases;
};

TEST_P(ScreenTextFit, MainScreenTextsAreWhole)
{
    AppState& state = started->state;
    ExpectReadoutWhole(*main->readoutBox, where + " last bar readout");
    // Moving the chart cursor off the last bar makes the readout show the cursor's bar, a second
    // text to check.
    QTest::keyClick(main->chartBox, Qt::Key_Left);
    ExpectReadoutWhole(*main->readoutBox, where + " cursor readout");

    RecordingCanvas& chart = CanvasLike(canvases, *main->chartBox);
    RecordingCanvas& calendar = CanvasLike(canvases, *main->calendarBox);
    // Drawing changes state.surface. It is saved and restored so the redraw into recording
    // canvases leaves the live screens' drawing state as it was.
    const ChartSurface kept = state.surface;
    DrawStrategyChart(state, chart, calendar);
    state.surface = kept;
    expectWhole(chart, "chart");
    expectWhole(calendar, "calendar strip");
}

TEST_P(ScreenTextFit, TacticsScreenTextsAreWhole)
{
    main->pressMenuButton(kTacticsButton);
    TacticsScreen* tactics = started->router.tacticsScreen();
    ASSERT_NE(tactics, nullptr);
    ASSERT_TRUE(tactics->isVisible());
    for (QRadioButton* option : tactics->weekChoice) {
        EXPECT_LE(option->sizeHint().width(), option->width()) << where;
        EXPECT_LE(option->sizeHint().height(), option->height()) << where;
    }

    AppState& state = started->state;
    TacticsState shared {state.surface, state.pitches, state.market, state.calendarHeightFraction,
        state.paths.programDir};
    for (int weeksBack : {0, 1}) {
        tactics->showWeek(weeksBack);
        ExpectAdviceWhole(
            *tactics->adviceBox, where + " advice, weeks back " + std::to_string(weeksBack));

        // Cleared first so that the vector holds exactly this week's four canvases.
        canvases.clear();
        AnyAdvice advice;
        // The elements of a braced list are evaluated left to right, so canvases[0..3] are chart,
        // calendar, volume and gauge, matching names.
        const TacticsBoxes boxes {&CanvasLike(canvases, *tactics->chartBox),
            &CanvasLike(canvases, *tactics->calendarBox),
            &CanvasLike(canvases, *tactics->volumeBox), &CanvasLike(canvases, *tactics->gaugeBox),
            &advice};
        const ChartSurface kept = state.surface;
        DrawTacticsScreen(shared, boxes, tactics->tacticsBarPitch(), weeksBack);
        state.surface = kept;
        const char* const names[] = {"chart", "calendar strip", "volume", "gauge"};
        for (std::size_t k = 0; k < canvases.size(); ++k)
            expectWhole(*canvases[k], names[k]);
    }
}

TEST_P(ScreenTextFit, TrendScreenTextsAreWhole)
{
    main->pressMenuButton(kTrendButton);
    TrendScreen* trend = started->router.trendScreen();
    ASSERT_NE(trend, nullptr);
    ASSERT_TRUE(trend->isVisible());
    AppState& state = started->state;
    TrendChartState drawing {state.surface, state.pitches, state.market, state.series,
        state.trendTop, state.trendBottom, state.activeChart};
    // The modes are counted from 1, and selectDisplay takes a zero-based index, hence mode - 1.
    for (int mode : {kIndexChartMode, kTrendChartMode, kBothChartsMode}) {
        trend->selectDisplay(mode - 1);
        const std::string display = where + " display " + std::to_string(mode);
        ExpectReadoutWhole(trend->readout(), display + " readout");
        for (int k = 0; k < 3; ++k) {
            QRadioButton& option = trend->option(k);
            EXPECT_LE(option.sizeHint().width(), option.width()) << display;
            EXPECT_LE(option.sizeHint().height(), option.height()) << display;
        }

        canvases.clear();
        // Made in the order chart 0, chart 1, calendar 0, calendar 1, which is the order of names
        // below.
        const TrendBoxes boxes {
            {&CanvasLike(canvases, trend->chart(0)), &CanvasLike(canvases, trend->chart(1))},
            {&CanvasLike(canvases, trend->calendar(0)), &CanvasLike(canvases, trend->calendar(1))}};
        const ChartSurface kept = state.surface;
        RedrawTrendCharts(drawing, boxes, mode);
        state.surface = kept;
        const char* const names[]
            = {"index chart", "trend chart", "index calendar strip", "trend calendar strip"};
        for (std::size_t k = 0; k < canvases.size(); ++k)
            expectWhole(*canvases[k], display + " " + names[k]);
    }
}

INSTANTIATE_TEST_SUITE_P(SmallToWide, ScreenTextFit, ::testing::ValuesIn(kScreenSizes),
    [](const ::testing::TestParamInfo<ScreenSize>& info) {
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

} // namespace
} // namespace soramina
