/*
 * Tests ShowWeeklyAdvice against the fixture's weekly market, a recording gauge canvas and a
 * RecordingAdviceBox that logs every setter call in order. The box text is a header, an empty line
 * and four advice fields, read from the odd or even file by the parity of the index. Codes other
 * than 1004 get the no-comment text, daily bars leave gauge and box untouched, and missing advice
 * files leave the four lines empty.
 */
#include "app/tactics/weekly_advice.h"

#include "app/tactics/advice_box.h"
#include "app/tactics/tactics_fixture.h"
#include "engine/advice.h"
#include "platform/recording_canvas.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace soramina {
namespace {

const QColor kWhite {255, 255, 255};
const QColor kCyan {0, 255, 255};
const QString kBreak = QStringLiteral("\r\n");

// Records what the advice drawing does to the box, in order.
class RecordingAdviceBox final : public AdviceBox
{
public:
    // Returns the last colour set, so code that reads the colour back sees its own changes.
    QColor backColor() const override { return back; }
    void setBackColor(const QColor& color) override
    {
        back = color;
        events << QStringLiteral("back ") + color.name();
    }
    void setFontSize(double points) override { events << QStringLiteral("size %1").arg(points); }
    void setText(const QString& value) override
    {
        text = value;
        events << QStringLiteral("text");
    }

    // The box starts white, so a test can check that it ends white again after turning cyan.
    QColor back = kWhite;
    QString text = QStringLiteral("before");
    QStringList events;
};

// For example header + "\r\n\r\n" + "偶123\r\n偶124\r\n偶125\r\n偶126", with no break after the last
// line.
QString OracleBoxText(const QString& header, const QStringList& lines)
{
    return header + kBreak + kBreak + lines.join(kBreak);
}

class WeeklyAdviceTest : public testing::Test
{
protected:
    TacticsFixture fixture;
    MarketData market = fixture.loadMarket();
    RecordingCanvas gauge {QSizeF(2000, 2500)};
    RecordingAdviceBox box;

    // p is the bar shown: 300 is the last loaded bar, 299 the week before.
    void show(int p) { ShowWeeklyAdvice(market, p, gauge, box, fixture.adviceDir()); }
};

TEST_F(WeeklyAdviceTest, ShowsTheOracleOfTheKnownBarsForThisWeekAndLastWeek)
{
    // This week the index is 64.01 over a smoothed copy of 51.17 (57.83 and 44.75 a week
    // before): above it, both rising, the gap narrowing; 64 is even.
    show(300);
    EXPECT_EQ(box.text.toStdString(),
        OracleBoxText(QStringLiteral(" 最終日付  2023年11月24日　  戦略指数： 64"),
            {QStringLiteral("偶123"), QStringLiteral("偶124"), QStringLiteral("偶125"),
                QStringLiteral("偶126")})
            .toStdString());
    EXPECT_EQ(gauge.ops(CanvasOp::Kind::Text).back().text, QStringLiteral(" 64 "));

    // Last week's 57.83 over 44.75 (52.49 and 38.21 before): the same case in the zone of the
    // fifties; 57 is odd.
    gauge.forget();
    show(299);
    EXPECT_EQ(box.text.toStdString(),
        OracleBoxText(QStringLiteral(" 最終日付  2023年11月17日　  戦略指数： 57"),
            {QStringLiteral("奇158"), QStringLiteral("奇159"), QStringLiteral("奇160"),
                QStringLiteral("奇161")})
            .toStdString());
    EXPECT_EQ(gauge.ops(CanvasOp::Kind::Text).back().text, QStringLiteral(" 57 "));
}

TEST_F(WeeklyAdviceTest, ClearsTheGaugeAndTurnsTheBoxCyanOnlyWhileComputing)
{
    show(300);
    ASSERT_FALSE(gauge.ops().empty());
    // The gauge is cleared before anything is drawn on it.
    EXPECT_EQ(gauge.ops().front().kind, CanvasOp::Kind::Clear);
    EXPECT_EQ(box.events,
        QStringList({QStringLiteral("back #00ffff"), QStringLiteral("back #ffffff"),
            QStringLiteral("size 11"), QStringLiteral("text")}));
    EXPECT_EQ(box.back, kWhite);
}

TEST_F(WeeklyAdviceTest, OtherIndexCodesGetTheNoCommentText)
{
    // Each of these codes differs from the fixture's 1004.
    for (float code : {1003.0f, 1300.0f, 1301.0f, 8306.0f}) {
        SCOPED_TRACE(code);
        market.indexCode = code;
        box.events.clear();
        show(300);
        EXPECT_EQ(box.text.toStdString(), NoCommentText().toStdString());
        // The no-comment path sets no font size, unlike the advice path.
        EXPECT_FALSE(box.events.contains(QStringLiteral("size 11")));
        // The gauge still shows the index.
        EXPECT_EQ(gauge.ops(CanvasOp::Kind::Text).back().text, QStringLiteral(" 64 "));
    }
}

TEST_F(WeeklyAdviceTest, LeavesGaugeAndBoxAloneForBarsThatAreNotWeekly)
{
    market.dataPeriod = DataPeriod::Day;
    show(300);
    // For daily bars nothing is recorded at all, and the box keeps its earlier text.
    EXPECT_TRUE(gauge.ops().empty());
    EXPECT_TRUE(box.events.isEmpty());
    EXPECT_EQ(box.text, QStringLiteral("before"));
}

TEST_F(WeeklyAdviceTest, WithoutAdviceFilesShowsTheHeaderAndFourEmptyLines)
{
    // The temporary directory holds no advice files, and it is removed when the test ends.
    QTemporaryDir empty;
    ShowWeeklyAdvice(market, 300, gauge, box, empty.path());
    EXPECT_EQ(box.text.toStdString(),
        OracleBoxText(
            QStringLiteral(" 最終日付  2023年11月24日　  戦略指数： 64"), {"", "", "", ""})
            .toStdString());
}

} // namespace
} // namespace soramina
