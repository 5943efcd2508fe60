/*
 * Checks the date strip under a weekly chart. CalendarStrip and TrendCalendar write month and year
 * labels as text on the strip's canvas and dotted vertical lines as points on the chart's canvas,
 * and the fixture reads both back from the recorded operations. The period argument decides which
 * months get a dotted line: December with 12, December and June with 6, and January, April and
 * July in TrendCalendar with 3. Labels stop at the first undated bar, only weekly data gets month
 * labels, and a label near the right edge must end within the strip and still appear once.
 */
#include "chart/calendar_strip.h"

#include "chart/palette.h"
#include "chart_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace soramina {
namespace {

using Kind = CanvasOp::Kind;

// Weekly bars from Friday 2022-11-04 to Friday 2023-07-07 in slots 265..300.
class Calendar : public ::testing::Test, protected ChartFixture
{
protected:
    // 36 dated weeks fill slots 265..300, and all of them are shown, starting from the first.
    Calendar()
    {
        weeklyDates(265, 300, QDate(2023, 7, 7));
        surface.firstShownBar = 265;
        surface.shownBars = 36;
    }

    // The left x of a slot is the plot left of 800 plus 135 per slot, so slot 269 starts at 1340.
    static float slotX(int slot) { return float(800 + (slot - 265) * 135); }

    struct Mark
    {
        QString text;
        float x;
        float y;
        QColor color;
    };

    // Returns the strip's labels in the order they were drawn, with their position and colour.
    std::vector<Mark> marks() const
    {
        std::vector<Mark> result;
        for (const CanvasOp& op : calendar.ops(Kind::Text))
            result.push_back({op.text, op.x1, op.y1, op.color});
        return result;
    }

    // x of each dotted vertical line on the chart (one per 81 dots).
    std::vector<float> yearLines() const
    {
        // Consecutive dots with the same x make one line, so each line is listed once.
        std::vector<float> result;
        for (const CanvasOp& dot : chart.ops(Kind::Point)) {
            if (result.empty() || result.back() != dot.x1)
                result.push_back(dot.x1);
        }
        return result;
    }
};

TEST_F(Calendar, MarksQuartersAndYearsAcrossAYearBoundary)
{
    CalendarStrip(surface, bars, DataPeriod::Week, 12);

    // Slot numbers of the first Friday of each labelled month.
    const int december = 265 + 4; // 2022-12-02
    const int january = 265 + 9; // 2023-01-06
    const int march = 265 + 17; // 2023-03-03
    const int june = 265 + 30; // 2023-06-02
    const auto found = marks();
    ASSERT_EQ(found.size(), 4u);
    const QColor monthColor(0, 70, 0);
    EXPECT_EQ(found[0].text, QStringLiteral(" 12 "));
    EXPECT_EQ(found[0].x, slotX(december));
    // Month labels sit at y 20, the top of the strip's 0..20 scale; the year label sits at 10.
    EXPECT_EQ(found[0].y, 20);
    EXPECT_EQ(found[0].color, monthColor);
    EXPECT_EQ(found[1].text, QStringLiteral(" 23 "));
    EXPECT_EQ(found[1].x, slotX(january));
    EXPECT_EQ(found[1].y, 10);
    EXPECT_EQ(found[1].color, PaletteColor(8));
    EXPECT_EQ(found[2].text, QStringLiteral(" 3 "));
    EXPECT_EQ(found[2].x, slotX(march));
    EXPECT_EQ(found[2].color, monthColor);
    EXPECT_EQ(found[3].text, QStringLiteral(" 6 "));
    EXPECT_EQ(found[3].x, slotX(june));

    // The one dotted line crosses the middle of December's slot (half of 135 = 67.5) in dark
    // green.
    EXPECT_EQ(yearLines(), std::vector<float>({slotX(december) + 67.5f}));
    EXPECT_EQ(chart.ops(Kind::Point).size(), 81u);
    EXPECT_EQ(chart.ops(Kind::Point).front().color, QColor(0, 64, 0));
}

TEST_F(Calendar, ScalesStripAndChartAndLeavesTheChartDotted)
{
    CalendarStrip(surface, bars, DataPeriod::Week, 12);
    // The strip's scale runs from 0 at the bottom to 20 at the top and the chart's from 0 to 100;
    // the width is the fixture's 21197.
    EXPECT_EQ(calendar.scaleTop(), 20);
    EXPECT_EQ(calendar.scaleHeight(), -20);
    EXPECT_EQ(calendar.scaleWidth(), 21197);
    EXPECT_EQ(chart.scaleTop(), 100);
    EXPECT_EQ(chart.scaleHeight(), -100);
    // The chart is left in dotted style and the strip in solid.
    EXPECT_EQ(chart.lineStyle(), LineStyle::Dotted);
    EXPECT_EQ(calendar.lineStyle(), LineStyle::Solid);
}

TEST_F(Calendar, HalfYearPeriodAddsAJuneLine)
{
    CalendarStrip(surface, bars, DataPeriod::Week, 6);
    EXPECT_EQ(yearLines(), std::vector<float>({slotX(265 + 4) + 67.5f, slotX(265 + 30) + 67.5f}));
}

TEST_F(Calendar, OnlyWeeklyBarsGetMonthMarks)
{
    CalendarStrip(surface, bars, DataPeriod::Month, 12);
    const auto found = marks();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].text, QStringLiteral(" 23 "));
    EXPECT_TRUE(chart.ops(Kind::Point).empty());
}

TEST_F(Calendar, StopsAtTheFirstBarWithoutADate)
{
    // Zeroing slot 270's date ends the strip there, so the January year label is lost too.
    bars.dateShort[270] = 0; // 2022-12-09: the December mark at 269 is the last
    CalendarStrip(surface, bars, DataPeriod::Week, 12);
    const auto found = marks();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].text, QStringLiteral(" 12 "));
}

TEST_F(Calendar, YearsBelowTenKeepTheirLeadingZero)
{
    // Dates run from 2004-11-19 to 2005-06-24, and the year 2005 must be labelled 05.
    weeklyDates(265, 300, QDate(2005, 6, 24)); // from 2004-11-19
    CalendarStrip(surface, bars, DataPeriod::Week, 12);
    bool found = false;
    for (const Mark& mark : marks())
        found = found || mark.text == QStringLiteral("05");
    EXPECT_TRUE(found);
}

TEST_F(Calendar, TrendCalendarMarksQuarterStartsWithLines)
{
    // Period 3 labels January, April and July; January's slot also gets the year label, written
    // after the month.
    TrendCalendar(surface, bars, DataPeriod::Week, 3);
    std::vector<QString> texts;
    for (const Mark& mark : marks())
        texts.push_back(mark.text);
    EXPECT_EQ(texts,
        std::vector<QString>({QStringLiteral(" 1 "), QStringLiteral(" 23 "), QStringLiteral(" 4 "),
            QStringLiteral(" 7 ")}));
    // 2023-01-06, 2023-04-07, 2023-07-07
    EXPECT_EQ(yearLines(),
        std::vector<float>({slotX(274) + 67.5f, slotX(265 + 22) + 67.5f, slotX(300) + 67.5f}));
}

// A label cut at the strip's right edge would read as another number (the year 24 as 2), and
// a label left out would leave its month or year unnamed: it ends at the edge, whole.
TEST_F(Calendar, ALabelReachingPastTheStripEndsAtItsEdge)
{
    // 150 weeks end on 2024-01-05, so the year changes at the very last slot.
    weeklyDates(151, 300, QDate(2024, 1, 5)); // a new year at the last slot
    surface.firstShownBar = 151;
    const float lastX = float(800 + 149 * 135);
    // Narrows the strip so that the last slot's year label starts inside it but would end outside.
    surface.scaleWidth = lastX + 100; // the last slot's year label reaches past the edge
    CalendarStrip(surface, bars, DataPeriod::Week, 12);
    ASSERT_GT(lastX + calendar.textWidth(QStringLiteral(" 24")), surface.scaleWidth);
    ASSERT_LT(lastX, surface.scaleWidth);
    const auto found = marks();
    ASSERT_FALSE(found.empty());
    for (const Mark& mark : found) {
        // Each label, with its spaces trimmed, must end within the strip.
        EXPECT_LE(mark.x + calendar.textWidth(mark.text.trimmed()), surface.scaleWidth)
            << mark.text.toStdString();
    }
    // The 24 label appears exactly once: it is neither dropped nor repeated.
    EXPECT_EQ(std::count_if(found.begin(), found.end(),
                  [](const Mark& mark) { return mark.text == QStringLiteral(" 24 "); }),
        1);
    // The year before still has its label.
    EXPECT_EQ(std::count_if(found.begin(), found.end(),
                  [](const Mark& mark) { return mark.text == QStringLiteral(" 23 "); }),
        1);
}

} // namespace
} // namespace soramina
