#pragma once

#include "app/tactics/tactics_chart.h"
#include "app/tactics/tactics_layout.h"
#include "app/widgets/returning_screen.h"

#include <QSizeF>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QRadioButton;

namespace soramina {

class PictureBox;
class PictureButton;
class TextAdviceBox;

// The tactics screen (window frmOraSTotal): the strategy and tactics screen. The weekly candle
// chart of this or last week with its averages and volume, the gauge of the weekly strategy index
// and the advice text. PageUp and PageDown step one week back and forward through every loaded
// week, Home returns to this week: each week is drawn as this week is when its bar is the last one.
// It is created at its first showing and afterwards only hidden and shown again, keeping its
// drawing and the week chosen. When it returns, the navigation gives the chart surface back to
// the main chart.
class TacticsScreen : public ReturningScreen
{
    Q_OBJECT
public:
    // The load: lays the screen out for a screen of screenTwips, aims the shared chart surface
    // at its boxes and draws this week's chart.
    TacticsScreen(TacticsState state, QSizeF screenTwips, QWidget* parent = nullptr);
    ~TacticsScreen() override;

    // Draws chart, averages, volume, gauge and advice for the week `weeksBack` weeks before
    // this one (0 this week, 1 last week). lastBar is moved back only for the length of the
    // call.
    void drawWeek(int weeksBack);
    // The week options: 0 this week, 1 last week.
    void weekChoiceClicked(int index);
    // Shows the week `weeksBack` weeks before this one (kept within the loaded weeks) and
    // checks the option of that week, or none for a week before last week.
    void showWeek(int weeksBack);
    // PageUp (+1) and PageDown (-1): one week further back or forward, if there is one.
    void stepWeeks(int weeks);

    // The week shown: 0 this week, 1 last week, up to earliestWeek().
    int weeksBack() const { return weeksBack_; }
    // How many weeks back the first week with a computed index lies (the later of the first
    // loaded bar and the first bar of the weekly index): the earliest week there is to show.
    int earliestWeek() const;
    bool showLastWeek() const { return weeksBack_ == 1; }
    float tacticsBarPitch() const { return tacticsBarPitch_; }
    const TacticsLayout& layout() const { return layout_; }
    // The advice box's text as set, lines separated by CR LF.
    QString adviceText() const;

    QLabel* titleLabel = nullptr; // Title1
    QLabel* logoLabel = nullptr; // Picture1
    QLabel* bannerLabel = nullptr; // Picture2
    PictureBox* chartBox = nullptr; // PicChart(1)
    PictureBox* calendarBox = nullptr; // PicCalender(1)
    PictureBox* volumeBox = nullptr; // PicShihyo(0)
    PictureBox* gaugeBox = nullptr; // picOtsuge, the weekly strategy index
    QPlainTextEdit* adviceBox = nullptr; // txtBcond
    std::array<QRadioButton*, kWeekOptionCount> weekChoice {}; // shuu_sel: this week, last week
    PictureButton* backButton = nullptr; // mnuButton(0), "戻る"

protected:
    // PageUp, PageDown and Home step through the weeks; other keys as on every returning screen.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createControls();
    void load(QSizeF screenTwips);
    TacticsBoxes boxes() const;
    void checkWeekOption();
    bool stepKey(const QKeyEvent& event);
    bool eventFilter(QObject* watched, QEvent* event) override;

    TacticsState state_;
    TacticsLayout layout_;
    std::unique_ptr<TextAdviceBox> adviceOutput_;
    int weeksBack_ = 0;
    float tacticsBarPitch_ = 0;
    std::int16_t tacticsShownBars_ = 0;
};

} // namespace soramina
