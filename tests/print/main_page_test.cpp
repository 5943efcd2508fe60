/*
 * Checks the printed main page against the geometry of the screen chart. PrintFixture supplies 300
 * weekly bars, a 21196.8-twip screen chart and a recording printer; each test prints once and then
 * picks drawing operations out of the record by style, width, colour or text. The helpers rebuild
 * the expected page coordinates: the 21196.8 screen width maps to the 9130-twip frame between 1250
 * and 10380, and values from -6 to 112.11 fill the chart height below a top of 4000.
 */
#include "print/main_page.h"

#include "print_fixture.h"

#include <gtest/gtest.h>

namespace soramina {
namespace {

class MainPageTest : public ::testing::Test
{
protected:
    PrintFixture f;
    // Index and smoothed series passed into the page, kept apart from the fixture's shared index
    // so the tests can check that the shared one is left unchanged.
    BarArray mainIndex = PrintFixture::Ramp(30, 0.2f);
    BarArray mainSmoothed = PrintFixture::Ramp(35, 0.15f);
    HeaderPictures pictures {QImage(200, 60, QImage::Format_RGB32), QImage()};

    // smoothShown 0 leaves out the smoothed line, and 1 draws it. cursorBar 0 means no cursor, as
    // WithoutACursorBarNoCursorLineIsPrinted shows.
    void print(std::uint8_t smoothShown, float cursorBar = 300)
    {
        PrintState state = f.state();
        PrintMainPage(f.printer, state,
            {mainIndex, mainSmoothed, smoothShown, cursorBar, QStringLiteral("readout line")},
            pictures);
    }

    // Page y of a value of the printed index chart.
    static double pageY(const PrintFixture& g, double value)
    {
        // 112.11 is at the top (4000), and each unit moves valueScale twips down. With valueScale
        // of about 30.13, the value 0 lands near 7377.8, and -6 at the chart bottom near 7558.6.
        return 4000 + (112.11 - value) * g.layout.valueScale;
    }
    double pageY(double value) const { return pageY(f, value); }
    // The screen's 800-twip plot offset, scaled by 9130/21196.8 (about 0.4307), gives about
    // 1594.6.
    double plotLeft() const { return 1250 + 800 * 9130 / 21196.8; }
    // The screen chart height of 8262 at the same scale: about 3558.65.
    double chartHeight() const { return 9130 * 8262 / 21196.8; }
};

TEST_F(MainPageTest, ScalesTheIndexFromMinus6To112_11WithDottedGuidesEvery10)
{
    print(0);
    EXPECT_FLOAT_EQ(f.layout.top, 4000);
    EXPECT_NEAR(f.layout.height, chartHeight(), 0.01);
    // 118.11 is the span from -6 to 112.11.
    EXPECT_NEAR(f.layout.valueScale, chartHeight() / 118.11, 1e-4);
    EXPECT_NEAR(f.layout.plotLeft, plotLeft(), 0.01);

    std::vector<CanvasOp> guides;
    for (const CanvasOp& op : f.lines(LineStyle::Dotted, 1)) {
        // The date band draws grey dotted guides of the same style, so only the remaining ones are
        // the value grid.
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
        // Level lines are horizontal and end at the frame's right side; the cursor line is
        // vertical, so it drops out here.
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
    // The 35 label stands 100 twips above its line.
    EXPECT_NEAR(label35[0].y1, pageY(35) - 100, 0.01);
    EXPECT_EQ(label35[0].font.pointSize, 11);
}

TEST_F(MainPageTest, LineAndCursorStandOnTheScreensSlotsForEveryLoadedCount)
{
    // One slot of the screen chart at page scale, and the page x of a slot's centre.
    const double slot = 135 * 9130 / 21196.8;
    const auto slotCentre = [&](double k) { return plotLeft() + (k + 0.5) * slot; };
    const double frameBottom = 4000 + chartHeight() + 400;

    for (int count : {150, 151, 160, 250, 300}) {
        // 150 bars are always shown: with 300 loaded, the first shown bar is 151; with 150 loaded,
        // it is 1.
        const int first = count - 149;
        // The cursor goes on the last shown bar, the first, and one in the middle.
        for (int cursorBar : {count, first, first + 47}) {
            PrintFixture g;
            g.bars = WeeklyBarSeries(count);
            g.surface = PrintFixture::MainSurface(g.bars);
            PrintState state = g.state();
            PrintMainPage(g.printer, state,
                {mainIndex, mainSmoothed, 1, float(cursorBar), QStringLiteral("readout")},
                pictures);
            const std::string what
                = std::to_string(count) + " bars, cursor on " + std::to_string(cursorBar);
            EXPECT_NEAR(g.layout.pitch, slot, 1e-3) << what;

            // Both lines join the centres of consecutive slots from the 31st bar on.
            const int firstDrawn = std::max(first, 31);
            const struct
            {
                QColor color;
                const BarArray& series;
                int lineWidth;
            } lines[] = {{QColor(0, 0, 128), mainIndex, 2}, {QColor(255, 0, 0), mainSmoothed, 1}};
            for (const auto& line : lines) {
                const std::vector<CanvasOp> segments = g.linesIn(line.color);
                ASSERT_EQ(segments.size(), std::size_t(count - firstDrawn)) << what;
                for (std::size_t j = 0; j < segments.size(); ++j) {
                    // Segment j joins bar to bar+1, so the last segment ends at the last loaded
                    // bar.
                    const int bar = firstDrawn + int(j);
                    const CanvasOp& segment = segments[j];
                    ASSERT_NEAR(segment.x1, slotCentre(bar - first), 0.01) << what << ", " << bar;
                    ASSERT_NEAR(segment.x2, slotCentre(bar - first + 1), 0.01) << what;
                    ASSERT_NEAR(segment.y1, pageY(g, line.series[std::size_t(bar)]), 0.01) << what;
                    ASSERT_NEAR(segment.y2, pageY(g, line.series[std::size_t(bar + 1)]), 0.01)
                        << what;
                    ASSERT_EQ(segment.lineWidth, line.lineWidth) << what;
                }
            }

            std::vector<CanvasOp> cursor;
            for (const CanvasOp& op : g.lines(LineStyle::Solid, 1)) {
                if (op.x1 == op.x2 && op.y1 == 4000)
                    cursor.push_back(op);
            }
            ASSERT_EQ(cursor.size(), 1u) << what;
            EXPECT_NEAR(cursor[0].x1, slotCentre(cursorBar - first), 0.01) << what;
            EXPECT_NEAR(cursor[0].y2, 4000 + chartHeight(), 0.01) << what;

            // Everything below the header stays inside the frame.
            for (const CanvasOp& op : g.printer.ops()) {
                // Only lines and points are checked; text may lie outside the frame.
                if (op.kind != CanvasOp::Kind::Line && op.kind != CanvasOp::Kind::Point)
                    continue;
                for (const QPointF end : {QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)}) {
                    ASSERT_GE(end.x(), 1250 - 0.01) << what;
                    ASSERT_LE(end.x(), 10380 + 0.01) << what;
                    // 3700 is the frame's top rule, above the chart top of 4000.
                    ASSERT_GE(end.y(), 3700 - 0.01) << what;
                    ASSERT_LE(end.y(), frameBottom + 0.01) << what;
                }
            }
        }
    }
}

TEST_F(MainPageTest, WithoutACursorBarNoCursorLineIsPrinted)
{
    // A cursor bar of 0.
    print(0, 0);
    for (const CanvasOp& op : f.lines(LineStyle::Solid, 1))
        EXPECT_FALSE(op.x1 == op.x2 && op.y1 == 4000);
}

TEST_F(MainPageTest, ALongReadoutIsSetSmallerToStayInsideTheFrame)
{
    const QString cursorReadout = QStringLiteral(
        "2026年12月25日   週始値29830.69円  高値30026.62円  安値29787.15円  終値29885.77円   "
        "週出来高 2431.万株  指標 63.7  SM:59.5");
    // A short line that fits at normal size, and a long one that needs a smaller font.
    for (const QString& text : {QStringLiteral("readout line"), cursorReadout}) {
        PrintFixture g;
        PrintState state = g.state();
        PrintMainPage(g.printer, state, {mainIndex, mainSmoothed, 0, 300, text}, pictures);
        const std::vector<CanvasOp> readout = g.textsNamed(text);
        ASSERT_EQ(readout.size(), 1u);
        EXPECT_FLOAT_EQ(readout[0].x1, 1250);
        // Measures the text in the font it was drawn with.
        g.printer.setFont(readout[0].font);
        EXPECT_LE(readout[0].x1 + g.printer.textWidth(text), 10380) << readout[0].font.pointSize;
        // The long readout may shrink down to 6 points; the short one keeps at least 9.
        EXPECT_GE(readout[0].font.pointSize, text == cursorReadout ? 6 : 9);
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
    // 1.15 * plotLeft comes to about 1833.8.
    EXPECT_NEAR(title[0].x1, plotLeft() * 1.15, 0.01);
    EXPECT_NEAR(title[0].y1, pageY(110), 0.01);
    EXPECT_EQ(title[0].font.pointSize, 12);
    // The fixture's shared index still holds its Ramp(40, 0.1f) values.
    EXPECT_EQ(f.index, PrintFixture::Ramp(40, 0.1f));
}

TEST_F(MainPageTest, SmoothedLineAndTitleFromThePagesOwnCopy)
{
    print(1);
    const std::vector<CanvasOp> smoothed = f.linesIn(QColor(255, 0, 0));
    // 300 bars with first shown bar 151 give 149 segments, from 151-152 up to 299-300.
    ASSERT_EQ(smoothed.size(), 149u);
    EXPECT_EQ(smoothed[0].lineWidth, 1);
    EXPECT_NEAR(smoothed[0].y1, pageY(mainSmoothed[151]), 0.01);
    EXPECT_EQ(f.linesIn(QColor(0, 0, 128)).size(), 149u);
    EXPECT_EQ(f.textsNamed(QStringLiteral("戦略指数　スムージング表示    最終日付 2023年11月24日"))
                  .size(),
        1u);
    // The shared strategy index, which the screen's readout reads, is left as it was.
    EXPECT_EQ(f.index, PrintFixture::Ramp(40, 0.1f));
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
    // The picture is placed at 15 twips a pixel, so 200 x 60 pixels span 3000 x 900 twips.
    EXPECT_FLOAT_EQ(pictures[0].x2, 5000 + 200 * 15);
    EXPECT_FLOAT_EQ(pictures[0].y2, 2500 + 60 * 15);

    const std::vector<CanvasOp> readout = f.textsNamed(QStringLiteral("readout line"));
    ASSERT_EQ(readout.size(), 1u);
    EXPECT_FLOAT_EQ(readout[0].x1, 1250);
    EXPECT_FLOAT_EQ(readout[0].y1, 3775);
    EXPECT_EQ(readout[0].font.face, QStringLiteral("ＭＳＰゴシック"));

    // The printable width of A4 in the fixture: 11906 minus 720 of margins.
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
    // The index line is drawn solid at width 2 as well, so it is removed by its colour.
    for (const CanvasOp& op : frame) {
        if (op.color != QColor(0, 0, 128))
            rules.push_back(op);
    }
    // Four horizontal rules (frame top, chart top, chart bottom, band bottom) come first, then the
    // two sides.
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
    // The page ends its document as the last recorded operation.
    EXPECT_EQ(f.printer.ops().back().kind, CanvasOp::Kind::EndDocument);
}

} // namespace
} // namespace soramina
