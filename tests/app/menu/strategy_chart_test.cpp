/*
 * Checks DrawStrategyChart and ToggleSmoothedOverlay against recording canvases, which keep each
 * drawing operation with its text, color, line width, font and the scale in force instead of
 * pixels. SetUp loads 300 bars and fills the surface widths, bar pitch and wide-screen flag the
 * way the main screen's load leaves them. Each test then draws and inspects the recorded texts and
 * lines, the state fields the drawing sets, and the scale left on the chart canvas.
 */
#include "app/menu/strategy_chart.h"

#include "app/menu/smoothed_overlay.h"

#include "data/market_data.h"
#include "engine/readout_text.h"
#include "platform/recording_canvas.h"
#include "support/host_fixture.h"

#include <gtest/gtest.h>

namespace soramina {
namespace {

// The drawing state the main screen's load leaves on a 1920 x 1080 screen, over 300 bars.
class StrategyChartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.writeInstallation(300);
        state.market.indexCode = 1004;
        // Loading must succeed before any drawing. The ASSERT stops the test otherwise.
        ASSERT_TRUE(LoadMarketData(host.dataDir(), state.market).ok);
        state.surface.width = 21196.8f;
        state.surface.scaleWidth = 21196.8f;
        state.surface.fullWidth = 21196.8f;
        state.pitches.mainBarPitch = 135;
        state.wideScreen = 1;
        // Every advice text is expected in this fore color. The title is expected in black
        // instead.
        chart.setForeColor(QColor(0, 64, 0));
    }

    std::vector<CanvasOp> texts(const RecordingCanvas& canvas) const
    {
        return canvas.ops(CanvasOp::Kind::Text);
    }

    HostFixture host;
    AppState state;
    RecordingCanvas chart {QSizeF(21165, 8232)};
    RecordingCanvas calendar {QSizeF(21165, 660)};
};

TEST_F(StrategyChartTest, TitleAndAdviceTextsStandAtTheirLevels)
{
    DrawStrategyChart(state, chart, calendar);
    std::vector<CanvasOp> printed = texts(chart);
    // The eleven grid labels come first.
    ASSERT_EQ(printed.size(), 11u + 1 + 9);
    // Drops the grid labels, so the title is printed[0] and advice i is printed[i + 1].
    printed.erase(printed.begin(), printed.begin() + 11);

    const CanvasOp& title = printed[0];
    EXPECT_EQ(title.text,
        "戦略指数    最終日付 " + state.market.working.year + "年" + state.market.working.month
            + "月" + state.market.working.day + "日");
    EXPECT_FLOAT_EQ(title.x1, 1120);
    EXPECT_FLOAT_EQ(title.y1, 99);
    EXPECT_EQ(title.color, QColor(Qt::black));
    EXPECT_TRUE(title.font.bold);
    EXPECT_EQ(title.font.face, "ＭＳ ゴシック");
    EXPECT_EQ(title.font.pointSize, 14);

    const struct
    {
        double x;
        float y;
        const char* text;
    } advice[] = {
        {800 + 0.26 * 21196.8, 94, "（戦線が伸びすぎています。退路を断たれる危険大です。）"},
        {800, 84, "このゾーンからの反落は、持株すべて売りです。"},
        {800 + 0.55 * 21196.8, 77, "（敵陣深く入り込んでいます。）"},
        {800, 57, "新規買いは、止めるべきです。"},
        {800 + 0.65 * 21196.8, 55, "（敵陣に入りました。）"},
        {800, 74, "７０以上は売り場圏"},
        {800 + 0.7 * 21196.8, 33, "（反撃開始です。）"},
        {800, 14, "上昇宣言が出たら、断固買いです。"},
        {800, 8, "好業績で売買指数が３０以下の銘柄を買いましょう。"},
    };
    for (int i = 0; i < 9; ++i) {
        const CanvasOp& op = printed[i + 1];
        EXPECT_EQ(op.text, QString::fromUtf8(advice[i].text)) << i;
        // Compared as float, the type the canvas records.
        EXPECT_FLOAT_EQ(op.x1, float(advice[i].x)) << i;
        EXPECT_FLOAT_EQ(op.y1, advice[i].y) << i;
        EXPECT_EQ(op.color, QColor(0, 64, 0)) << i;
        EXPECT_FALSE(op.font.bold) << i;
    }
}

TEST_F(StrategyChartTest, IndexLineCursorAndReadoutOfTheLastBar)
{
    // Stale values on purpose. Drawing must restore lastBar to the loaded 300 and shownBars to
    // 150.
    state.market.bars.lastBar = 200; // another screen moved it
    state.surface.shownBars = 20;
    DrawStrategyChart(state, chart, calendar);

    EXPECT_EQ(state.market.bars.lastBar, 300.0f);
    EXPECT_EQ(state.surface.shownBars, 150);
    // 300 - 150 + 1 = 151.
    EXPECT_EQ(state.surface.firstShownBar, 151);
    EXPECT_EQ(state.surface.barPitch, 135);
    EXPECT_EQ(state.cursorBar, 300.0f);
    // The last bar sits in slot 149, so 800 + 149 * 135 = 20915.
    EXPECT_EQ(state.cursorX, 800.0f + 149 * 135);
    EXPECT_EQ(state.indexText, IndexText(state.series.index[300]));
    EXPECT_EQ(state.lastBarReadout,
        LastBarReadout(state.market.bars, 300, state.market.working, state.series.index[300]));
    for (int bar = 1; bar <= 300; ++bar)
        ASSERT_EQ(state.series.index[bar], state.mainIndex.index[bar]) << bar;

    // 149 segments of the index from slot 151 to 300, dark blue, two pixels wide.
    int indexSegments = 0;
    for (const CanvasOp& op : chart.ops(CanvasOp::Kind::Line)) {
        if (op.color == QColor(0, 0, 128) && op.lineWidth == 2)
            ++indexSegments;
    }
    // The 150 shown bars are joined by 149 segments.
    EXPECT_EQ(indexSegments, 149);
    // The chart is drawn over, never cleared; the calendar strip is cleared first.
    EXPECT_TRUE(chart.ops(CanvasOp::Kind::Clear).empty());
    ASSERT_FALSE(calendar.ops().empty());
    EXPECT_EQ(calendar.ops().front().kind, CanvasOp::Kind::Clear);
    // The cursor and readout operations rely on the 0..100 scale left behind.
    EXPECT_FLOAT_EQ(chart.scaleTop(), 100);
    EXPECT_FLOAT_EQ(chart.scaleTop() + chart.scaleHeight(), 0);
}

TEST_F(StrategyChartTest, SmoothedLineStandsOnTheIndexLinesScale)
{
    DrawStrategyChart(state, chart, calendar);
    std::vector<QRectF> indexScales;
    for (const CanvasOp& op : chart.ops(CanvasOp::Kind::Line)) {
        if (op.color == QColor(0, 0, 128))
            indexScales.push_back(op.scale);
    }
    ASSERT_EQ(indexScales.size(), 149u);
    const QRectF indexScale = indexScales.front();
    // The index is drawn on a scale from 103 at the top to 103 - 106 = -3 at the bottom.
    EXPECT_EQ(indexScale, QRectF(0, 103, 21196.8f, -106));

    // Drops the recorded operations, so only the overlay's lines are counted below.
    chart.forget();
    // The overlay gets only the state, yet it records on this chart, so the drawing must leave the
    // state leading to this canvas.
    ToggleSmoothedOverlay(state);
    std::vector<CanvasOp> smoothed;
    for (const CanvasOp& op : chart.ops(CanvasOp::Kind::Line)) {
        if (op.color == QColor(255, 0, 0))
            smoothed.push_back(op);
    }
    ASSERT_EQ(smoothed.size(), 149u);
    for (const CanvasOp& op : smoothed)
        ASSERT_EQ(op.scale, indexScale);
    // The bar cursor stands on the 0..100 scale afterwards, as after the chart's drawing.
    EXPECT_FLOAT_EQ(chart.scaleTop(), 100);
    EXPECT_FLOAT_EQ(chart.scaleTop() + chart.scaleHeight(), 0);
}

TEST_F(StrategyChartTest, NarrowScreenPrintsTheTextsSmaller)
{
    state.wideScreen = 0;
    DrawStrategyChart(state, chart, calendar);
    // Checks the last text printed.
    EXPECT_EQ(texts(chart).back().font.pointSize, 10.5);
}

} // namespace
} // namespace soramina
