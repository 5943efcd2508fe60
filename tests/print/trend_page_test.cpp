#include "print/trend_page.h"

#include "print_fixture.h"

#include <gtest/gtest.h>

namespace soramina {
namespace {

class TrendPageTest : public ::testing::Test
{
protected:
    PrintFixture f;

    void print()
    {
        PrintState state = f.state();
        PrintTrendPage(f.printer, state, {});
    }

    static double chartHeight() { return 9130 * 8262 / 21196.8; }
};

TEST_F(TrendPageTest, PrintsTheIndexChartAboveTheTrendChartInTheFullWidthLayout)
{
    // The trend screen showed its half-size charts last.
    f.surface.plotLeft = 600;
    f.surface.barPitch = 81;
    f.surface.scaleWidth = f.surface.subWidth;
    print();

    EXPECT_EQ(f.surface.plotLeft, 800);
    EXPECT_EQ(f.surface.barPitch, 135);
    EXPECT_EQ(f.surface.scaleWidth, f.surface.fullWidth);
    EXPECT_FLOAT_EQ(f.layout.pitch, float(135 * 9130 / 21196.8));
    const double secondTop = 3100 + chartHeight() + 400;
    EXPECT_NEAR(f.layout.top, secondTop, 0.01);

    // The index chart from -6 to 116.15: guides 0, 20 ... 100, none at 120.
    const double indexScale = chartHeight() / 122.15;
    std::vector<CanvasOp> indexGuides;
    for (const CanvasOp& op : f.lines(LineStyle::Dotted, 1)) {
        if (op.color == QColor(Qt::black))
            indexGuides.push_back(op);
    }
    ASSERT_EQ(indexGuides.size(), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(indexGuides[std::size_t(i)].y1, 3100 + (116.15 - 20 * i) * indexScale, 0.02);
    EXPECT_TRUE(f.textsNamed(QStringLiteral(" 120")).empty());

    // The trend chart from -15 x 1.05 to 15 x 1.2: guides -15 ... 15 in dark green.
    const double trendScale = chartHeight() / (18 + 15.75);
    const std::vector<CanvasOp> trendGuides = f.linesIn(QColor(0, 128, 0));
    ASSERT_EQ(trendGuides.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        const double level = -15 + 5 * i;
        EXPECT_NEAR(trendGuides[std::size_t(i)].y1, secondTop + (18 - level) * trendScale, 0.02);
    }

    // Both lines in dark blue over the shown bars.
    const std::vector<CanvasOp> lines = f.linesIn(QColor(0, 0, 128));
    ASSERT_EQ(lines.size(), 2u * 149);
    EXPECT_NEAR(lines[0].y1, 3100 + (116.15 - f.index[151]) * indexScale, 0.02);
    EXPECT_NEAR(lines[149].y1, secondTop + (18 - f.trend[151]) * trendScale, 0.02);
}

TEST_F(TrendPageTest, TitlesReadoutAndOneFrameAroundBothCharts)
{
    print();
    const std::vector<CanvasOp> readout = f.textsNamed(f.lastBarReadout);
    ASSERT_EQ(readout.size(), 1u);
    EXPECT_FLOAT_EQ(readout[0].x1, 1250);
    EXPECT_FLOAT_EQ(readout[0].y1, 2875);
    EXPECT_EQ(readout[0].font.pointSize, 8);

    const double secondTop = 3100 + chartHeight() + 400;
    const std::vector<CanvasOp> index
        = f.textsNamed(QStringLiteral("戦略指数   最終日付 2023年11月24日"));
    const std::vector<CanvasOp> trend
        = f.textsNamed(QStringLiteral("大勢曲線   最終日付 2023年11月24日"));
    ASSERT_EQ(index.size(), 1u);
    ASSERT_EQ(trend.size(), 1u);
    EXPECT_FLOAT_EQ(index[0].x1, 1350);
    EXPECT_FLOAT_EQ(index[0].y1, 3175);
    EXPECT_NEAR(trend[0].y1, secondTop + 75, 0.01);
    EXPECT_EQ(trend[0].color, QColor(Qt::black));
    EXPECT_EQ(trend[0].font.face, QStringLiteral("ＭＳ ゴシック"));

    std::vector<CanvasOp> verticals;
    std::vector<float> rules;
    for (const CanvasOp& op : f.lines(LineStyle::Solid, 2)) {
        if (op.color == QColor(0, 0, 128))
            continue;
        if (op.x1 == op.x2)
            verticals.push_back(op);
        else
            rules.push_back(op.y1);
    }
    ASSERT_EQ(verticals.size(), 4u);
    for (const CanvasOp& side : verticals)
        EXPECT_FLOAT_EQ(side.y1, 2800);
    EXPECT_NEAR(verticals[3].y2, secondTop + chartHeight() + 400, 0.01);
    ASSERT_EQ(rules.size(), 8u);
    EXPECT_FLOAT_EQ(rules[0], 2800);
    EXPECT_FLOAT_EQ(rules[4], 2800);
    EXPECT_NEAR(rules[3], secondTop, 0.01);
    EXPECT_NEAR(rules[5], secondTop, 0.01);
    EXPECT_EQ(f.printer.ops().back().kind, CanvasOp::Kind::EndDocument);
}

TEST_F(TrendPageTest, HeaderKeepsThePrintersFace)
{
    f.printer.setFontFace(QStringLiteral("ＭＳ明朝"));
    print();
    const std::vector<CanvasOp> name = f.textsNamed(QStringLiteral(" ソラミナ"));
    ASSERT_EQ(name.size(), 1u);
    EXPECT_EQ(name[0].font.face, QStringLiteral("ＭＳ明朝"));
    EXPECT_FLOAT_EQ(name[0].y1, 1700);
}

// Each guide's label stands inside its chart's frame lines and clear of the chart's title, also
// where a guide lies at the top or the bottom of the chart, on the shapes of a wide and of a small
// screen's chart.
TEST_F(TrendPageTest, GuideLabelsStayInsideTheChartAndClearOfTheTitle)
{
    struct Case
    {
        float chartHeight; // the screen chart's height in twips, which shapes the page's
        float trendTop;
        float trendBottom;
    };
    const Case cases[] = {
        {8262, 15, -15}, // guides well inside
        {8262, 17.5f, -19.5f}, // 20 at the top, -20 at the bottom (the demo's curve)
        {3060, 17.5f, -19.5f}, // the same on an 800 x 600 screen
        {3060, 8.5f, -4.9f}, // step 5: 10 at the top, -5 at the bottom
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chartHeight);
        SCOPED_TRACE(c.trendTop);
        PrintFixture fixture;
        fixture.surface.height = c.chartHeight;
        fixture.trendTop = c.trendTop;
        fixture.trendBottom = c.trendBottom;
        PrintState state = fixture.state();
        PrintTrendPage(fixture.printer, state, {});

        RecordingCanvas& printer = fixture.printer;
        const double height = fixture.layout.height;
        const double chartTops[2] = {double(fixture.layout.top) - height - 400, fixture.layout.top};
        std::vector<QRectF> titles;
        for (const CanvasOp& op : printer.ops(CanvasOp::Kind::Text)) {
            if (op.text.contains(QStringLiteral("最終日付"))) {
                printer.setFont(op.font);
                titles.emplace_back(op.x1, op.y1, printer.textWidth(op.text), printer.textHeight());
            }
        }
        ASSERT_EQ(titles.size(), 2u);

        // A guide is a dotted line of width 1 followed by its label.
        const std::vector<CanvasOp>& ops = printer.ops();
        int labels = 0;
        for (std::size_t k = 0; k + 1 < ops.size(); ++k) {
            const CanvasOp& guide = ops[k];
            const CanvasOp& label = ops[k + 1];
            if (guide.kind != CanvasOp::Kind::Line || guide.lineStyle != LineStyle::Dotted
                || guide.x1 == guide.x2 || label.kind != CanvasOp::Kind::Text)
                continue;
            ++labels;
            const std::size_t chart = guide.y1 < chartTops[1] ? 0 : 1;
            printer.setFont(label.font);
            const QRectF box(
                label.x1, label.y1, printer.textWidth(label.text), printer.textHeight());
            EXPECT_GT(box.top(), chartTops[chart]) << label.text.toStdString();
            EXPECT_LT(box.bottom(), chartTops[chart] + height) << label.text.toStdString();
            EXPECT_FALSE(box.intersects(titles[chart])) << label.text.toStdString();
        }
        EXPECT_GE(labels, 8);
    }
}

} // namespace
} // namespace soramina
