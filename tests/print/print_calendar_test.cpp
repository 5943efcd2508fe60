#include "print/print_calendar.h"

#include "print_fixture.h"

#include <gtest/gtest.h>

namespace soramina {
namespace {

class PrintCalendarTest : public ::testing::Test
{
protected:
    PrintFixture f;

    PrintCalendarTest()
    {
        f.layout.top = 1000;
        f.layout.height = 3000;
        f.printer.setForeColor(Qt::red);
    }

    void print()
    {
        PrintState state = f.state();
        PrintCalendar(f.printer, state);
    }

    double pageX(int bar) const
    {
        return 1250 + (800 + (bar - f.surface.firstShownBar) * 135.0) * 9130 / 21196.8;
    }
};

TEST_F(PrintCalendarTest, QuarterGuidesAndMonthLabelsAtJanuaryAprilJulyOctoberAndYearLabels)
{
    print(); // bars 151..300: 2021-01-15 to 2023-11-24
    const QString expected[]
        = {" 4", " 7", " 10", " 1", " 22", " 4", " 7", " 10", " 1", " 23", " 4", " 7", " 10"};
    const std::vector<QString> texts = f.printer.texts();
    ASSERT_EQ(texts.size(), std::size(expected));
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(texts[i], expected[i]) << i;

    const std::vector<CanvasOp> guides = f.lines(LineStyle::Dotted, 1);
    ASSERT_EQ(guides.size(), 11u);
    for (const CanvasOp& guide : guides) {
        EXPECT_EQ(guide.color, QColor(128, 128, 128));
        EXPECT_FLOAT_EQ(guide.y1, 1000);
        EXPECT_FLOAT_EQ(guide.y2, 4000);
    }
    // The first April 2021 bar is 2021-04-02, slot 162; its guide and label at the slot's
    // middle, its year labels at the slot's left edge 180 below the band's top.
    EXPECT_EQ(f.bars.dateShort[162], DateShort(2021, 4, 2));
    const double middle = pageX(162) + 67.5 * 9130 / 21196.8;
    EXPECT_NEAR(guides[0].x1, middle, 0.01);
    const std::vector<CanvasOp> april = f.textsNamed(QStringLiteral(" 4"));
    EXPECT_NEAR(april[0].x1, middle, 0.01);
    EXPECT_FLOAT_EQ(april[0].y1, 4000);
    EXPECT_EQ(april[0].color, QColor(Qt::black));
    EXPECT_EQ(april[0].font.pointSize, 9);

    const std::vector<CanvasOp> year = f.textsNamed(QStringLiteral(" 22"));
    ASSERT_EQ(year.size(), 1u);
    EXPECT_EQ(year[0].color, QColor(128, 128, 128));
    EXPECT_FLOAT_EQ(year[0].y1, 4180);
    // The last label was a month: the fore colour stays black.
    EXPECT_EQ(f.printer.foreColor(), QColor(Qt::black));
}

TEST_F(PrintCalendarTest, YearLabelInAMonthWithoutMonthLabelAndTwoDigitYears)
{
    f.surface.firstShownBar = 298;
    f.bars.dateShort[298] = DateShort(2004, 11, 5);
    f.bars.dateShort[299] = DateShort(2004, 11, 12);
    f.bars.dateShort[300] = DateShort(2005, 2, 18);
    print();
    const std::vector<CanvasOp> texts = f.printer.ops(CanvasOp::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, QStringLiteral("05"));
    EXPECT_NEAR(texts[0].x1, pageX(300), 0.01);
    EXPECT_TRUE(f.lines(LineStyle::Dotted, 1).empty());
    EXPECT_EQ(f.printer.foreColor(), QColor(128, 128, 128));
}

TEST_F(PrintCalendarTest, ABarWithoutDateEndsTheBand)
{
    f.bars.dateShort[170] = 0; // before the first July
    print();
    EXPECT_EQ(f.printer.texts(), std::vector<QString> {QStringLiteral(" 4")});
    EXPECT_EQ(f.printer.foreColor(), QColor(Qt::black));
}

// A quarter that begins at the last slot puts its labels at or past the frame's right side
// (bar counts 151-300 whose last bar is the first week of January, April, July or October). A
// label cut there would read as another number (the year 24 as 2): one that does not fit inside
// the frame whole is left out, and what is drawn is cut at the frame's inside, from the chart's
// top to the bottom of the date band.
TEST_F(PrintCalendarTest, ALabelThatDoesNotFitInsideTheFrameIsLeftOut)
{
    f.bars.dateShort[300] = DateShort(2024, 1, 5);
    print();
    const float frameRight = 1250 + 9130;
    // Printed where the slot begins, both labels of the last bar would reach past the frame.
    ASSERT_GT(pageX(300) + f.printer.textWidth(QStringLiteral(" 24")), frameRight);
    ASSERT_LT(pageX(300), frameRight);
    EXPECT_TRUE(f.textsNamed(QStringLiteral(" 24")).empty());
    EXPECT_EQ(f.textsNamed(QStringLiteral(" 1")).size(), 2u) << "January 2022 and 2023 only";
    EXPECT_EQ(f.textsNamed(QStringLiteral(" 23")).size(), 1u);
    for (const CanvasOp& text : f.printer.ops(CanvasOp::Kind::Text))
        EXPECT_LE(text.x1 + f.printer.textWidth(text.text), frameRight) << text.text.toStdString();
    // The last bar's quarter guide still stands.
    EXPECT_EQ(f.lines(LineStyle::Dotted, 1).size(), 12u);

    const QRectF inside(1250, 1000, 9130, 3000 + 400);
    ASSERT_FALSE(f.printer.ops().empty());
    for (const CanvasOp& op : f.printer.ops()) {
        ASSERT_TRUE(op.clip.has_value()) << op.text.toStdString();
        EXPECT_EQ(*op.clip, inside);
    }
    EXPECT_FALSE(f.printer.clipTwips().has_value()) << "the cut ends with the band";
}

} // namespace
} // namespace soramina
