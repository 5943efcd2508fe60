#include "print/main_page.h"

#include "print_fixture.h"

#include <gtest/gtest.h>

namespace soramina {
namespace {

class MainPageTest : public ::testing::Test
{
protected:
    PrintFixture f;
    BarArray mainIndex = PrintFixture::Ramp(30, 0.2f);
    BarArray mainSmoothed = PrintFixture::Ramp(35, 0.15f);
    HeaderPictures pictures {QImage(200, 60, QImage::Format_RGB32), QImage()};

    void print(std::uint8_t smoothShown, float cursorBar = 300)
    {
        PrintState state = f.state();
        PrintMainPage(f.printer, state,
            {mainIndex, mainSmoothed, smoothShown, cursorBar, QStringLiteral("readout line")},
            pictures);
    }

    // Page y of a value of the printed index chart.
    double pageY(double value) const { return 4000 + (112.11 - value) * f.layout.valueScale; }
    double plotLeft() const { return 1250 + 800 * 9130 / 21196.8; }
    double chartHeight() const { return 9130 * 8262 / 21196.8; }
};

TEST_F(MainPageTest, ScalesTheIndexFromMinus6To112_11WithDottedGuidesEvery10)
{
    print(0);
    EXPECT_FLOAT_EQ(f.layout.top, 4000);
    EXPECT_NEAR(f.layout.height, chartHeight(), 0.01);
    EXPECT_NEAR(f.layout.valueScale, chartHeight() / 118.11, 1e-4);
    EXPECT_NEAR(f.layout.plotLeft, plotLeft(), 0.01);

    std::vector<CanvasOp> guides;
    for (const CanvasOp& op : f.lines(LineStyle::Dotted, 1)) {
        if (op.color != QColor(128, 128, 128)) // the date band's quarter guides
            guides.push_back(op);
    }
    ASSERT_EQ(guides.size(), 11u);
    for (int level = 0; level <= 100; level += 10) {
        const CanvasOp& guide = guides[std::size_t(level / 10)];
        EXPECT_NEAR(guide.y1, pageY(level), 0.01) << level;
        EXPECT_EQ(guide.y1, guide.y2);
        EXPECT_NEAR(guide.x1, plotLeft(), 0.01);
        EXPECT_FLOAT_EQ(guide.x2, 10380);
        EXPECT_EQ(guide.color, QColor(Qt::black));
    }
}

TEST_F(MainPageTest, DrawsSolidLevels80_50_35OverTheGridWithTheirLabels)
{
    print(0);
    std::vector<CanvasOp> levels;
    for (const CanvasOp& op : f.lines(LineStyle::Solid, 1)) {
        if (op.y1 == op.y2 && op.x2 == 10380)
            levels.push_back(op);
    }
    ASSERT_EQ(levels.size(), 3u);
    const double expected[] = {80, 50, 35};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(levels[std::size_t(i)].y1, pageY(expected[i]), 0.01);
        EXPECT_NEAR(levels[std::size_t(i)].x1, plotLeft(), 0.01);
    }
    // 80 and 50 are also grid levels: their labels stand twice at one place.
    for (const char* label : {" 80", " 50"}) {
        const std::vector<CanvasOp> texts = f.textsNamed(QString::fromLatin1(label));
        ASSERT_EQ(texts.size(), 2u) << label;
        EXPECT_EQ(texts[0].x1, texts[1].x1);
        EXPECT_EQ(texts[0].y1, texts[1].y1);
        EXPECT_FLOAT_EQ(texts[0].x1, 1300);
    }
    const std::vector<CanvasOp> label35 = f.textsNamed(QStringLiteral(" 35"));
    ASSERT_EQ(label35.size(), 1u);
    EXPECT_NEAR(label35[0].y1, pageY(35) - 100, 0.01);
    EXPECT_EQ(label35[0].font.pointSize, 11);
}

TEST_F(MainPageTest, SegmentLengthIs8330Over149AndTheCursorOfBar300Is150SegmentsRight)
{
    print(0);
    EXPECT_FLOAT_EQ(f.layout.pitch, float(8330.0 / 149));

    const std::vector<CanvasOp> index = f.linesIn(QColor(0, 0, 128));
    ASSERT_EQ(index.size(), 149u); // bars 151..299 to their next bar
    const double firstX = 1250 + (800 + 135) * 9130 / 21196.8;
    EXPECT_NEAR(index[0].x1, firstX - 8330.0 / 149 / 2, 0.01);
    EXPECT_NEAR(index[0].x2, firstX + 8330.0 / 149 / 2, 0.01);
    EXPECT_NEAR(index[0].y1, pageY(mainIndex[151]), 0.01);
    EXPECT_NEAR(index[0].y2, pageY(mainIndex[152]), 0.01);
    EXPECT_EQ(index[0].lineWidth, 2);

    std::vector<CanvasOp> verticals;
    for (const CanvasOp& op : f.lines(LineStyle::Solid, 1)) {
        if (op.x1 == op.x2 && op.y1 == 4000)
            verticals.push_back(op);
    }
    ASSERT_EQ(verticals.size(), 1u);
    EXPECT_NEAR(verticals[0].x1, plotLeft() + 150 * 8330.0 / 149, 0.01);
    EXPECT_NEAR(verticals[0].y2, 4000 + chartHeight(), 0.01);
}

TEST_F(MainPageTest, WithoutACursorBarNoCursorLineIsPrinted)
{
    print(0, 0);
    for (const CanvasOp& op : f.lines(LineStyle::Solid, 1))
        EXPECT_FALSE(op.x1 == op.x2 && op.y1 == 4000);
}

TEST_F(MainPageTest, WithOneWindowOfBarsOrLessTheScreenPitchAtPageScaleIsTheSegmentLength)
{
    for (int count : {151, 150}) {
        PrintFixture g;
        g.bars = WeeklyBarSeries(count);
        g.surface = PrintFixture::MainSurface(g.bars);
        PrintState state = g.state();
        PrintMainPage(g.printer, state, {mainIndex, mainSmoothed, 0, float(count), {}}, pictures);
        EXPECT_FLOAT_EQ(g.layout.pitch, float(135 * 9130 / 21196.8)) << count;
    }
}

TEST_F(MainPageTest, PlainTitleInBlackWithoutTheSmoothedLine)
{
    print(0);
    EXPECT_TRUE(f.linesIn(QColor(255, 0, 0)).empty());
    const std::vector<CanvasOp> title
        = f.textsNamed(QStringLiteral("戦略指数    最終日付 2023年11月24日"));
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].color, QColor(Qt::black));
    EXPECT_NEAR(title[0].x1, plotLeft() * 1.15, 0.01);
    EXPECT_NEAR(title[0].y1, pageY(110), 0.01);
    EXPECT_EQ(title[0].font.pointSize, 12);
    EXPECT_EQ(f.index, mainIndex);
}

TEST_F(MainPageTest, SmoothedLineAndTitleAndTheSmoothedValuesAreLeftForTheReadout)
{
    print(1);
    const std::vector<CanvasOp> smoothed = f.linesIn(QColor(255, 0, 0));
    ASSERT_EQ(smoothed.size(), 149u);
    EXPECT_EQ(smoothed[0].lineWidth, 1);
    EXPECT_NEAR(smoothed[0].y1, pageY(mainSmoothed[151]), 0.01);
    EXPECT_EQ(f.linesIn(QColor(0, 0, 128)).size(), 149u);
    EXPECT_EQ(f.textsNamed(QStringLiteral("戦略指数　スムージング表示    最終日付 2023年11月24日"))
                  .size(),
        1u);
    EXPECT_EQ(f.index, mainSmoothed);
}

TEST_F(MainPageTest, HeaderReadoutZoneTextsAndFrame)
{
    print(0);
    const std::vector<CanvasOp> name = f.textsNamed(QStringLiteral(" ソラミナ"));
    ASSERT_EQ(name.size(), 1u);
    EXPECT_FLOAT_EQ(name[0].x1, 2170);
    EXPECT_FLOAT_EQ(name[0].y1, 2600);
    EXPECT_EQ(name[0].font.pointSize, 30);
    EXPECT_EQ(name[0].font.face, QStringLiteral("ＭＳゴシック"));

    // The title picture at its natural size; the missing portrait leaves its place empty.
    const std::vector<CanvasOp> pictures = f.printer.ops(CanvasOp::Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_FLOAT_EQ(pictures[0].x1, 5000);
    EXPECT_FLOAT_EQ(pictures[0].y1, 2500);
    EXPECT_FLOAT_EQ(pictures[0].x2, 5000 + 200 * 15);
    EXPECT_FLOAT_EQ(pictures[0].y2, 2500 + 60 * 15);

    const std::vector<CanvasOp> readout = f.textsNamed(QStringLiteral("readout line"));
    ASSERT_EQ(readout.size(), 1u);
    EXPECT_FLOAT_EQ(readout[0].x1, 1250);
    EXPECT_FLOAT_EQ(readout[0].y1, 3775);
    EXPECT_EQ(readout[0].font.face, QStringLiteral("ＭＳＰゴシック"));

    const double pageWidth = 11906 - 720;
    const std::vector<CanvasOp> warning
        = f.textsNamed(QStringLiteral("（戦線が伸びすぎています。退路を断たれる危険大です。）"));
    ASSERT_EQ(warning.size(), 1u);
    EXPECT_NEAR(warning[0].x1, plotLeft() + pageWidth * 0.21, 0.01);
    EXPECT_NEAR(warning[0].y1, pageY(96), 0.01);
    EXPECT_EQ(warning[0].font.face, QStringLiteral("ＭＳ明朝"));
    const std::vector<CanvasOp> buy
        = f.textsNamed(QStringLiteral("好業績で売買指数が３０以下の銘柄を買いましょう。"));
    ASSERT_EQ(buy.size(), 1u);
    EXPECT_NEAR(buy[0].x1, plotLeft(), 0.01);
    EXPECT_NEAR(buy[0].y1, pageY(2), 0.01);

    const std::vector<CanvasOp> frame = f.lines(LineStyle::Solid, 2);
    std::vector<CanvasOp> rules;
    for (const CanvasOp& op : frame) {
        if (op.color != QColor(0, 0, 128))
            rules.push_back(op);
    }
    ASSERT_EQ(rules.size(), 6u);
    const double bottom = 4000 + chartHeight();
    const double ys[] = {3700, 4000, bottom, bottom + 400};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(rules[std::size_t(i)].y1, ys[i], 0.01);
        EXPECT_FLOAT_EQ(rules[std::size_t(i)].x1, 1250);
        EXPECT_FLOAT_EQ(rules[std::size_t(i)].x2, 10380);
    }
    for (int i = 4; i < 6; ++i) {
        EXPECT_FLOAT_EQ(rules[std::size_t(i)].y1, 3700);
        EXPECT_NEAR(rules[std::size_t(i)].y2, bottom + 400, 0.01);
    }
    EXPECT_EQ(f.printer.ops().back().kind, CanvasOp::Kind::EndDocument);
}

} // namespace
} // namespace soramina
