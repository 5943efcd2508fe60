#pragma once

#include "app/tactics/tactics_chart.h"
#include "app/tactics/tactics_layout.h"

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

// frmOraSTotal: the strategy and tactics screen. The weekly candle chart of this or last week
// with its averages and volume, the gauge of the weekly strategy index and the advice text.
// It is created at its first showing and afterwards only hidden and shown again, keeping its
// drawing and the week chosen.
class frmOraSTotal : public QWidget
{
    Q_OBJECT
public:
    // The load: lays the screen out for a screen of screenTwips, aims the shared chart surface
    // at its boxes and draws this week's chart.
    frmOraSTotal(TacticsState state, QSizeF screenTwips, QWidget* parent = nullptr);
    ~frmOraSTotal() override;

    // Draws chart, averages, volume, gauge and advice for this week or last week. lastBar is
    // moved back one bar for last week only for the length of the call.
    void SenryakuSiji(bool lastWeek);
    // The week options: 0 this week, 1 last week.
    void shuuSelClicked(int index);
    // The return button (0).
    void mnuButtonClicked(int index);

    bool showLastWeek() const { return showLastWeek_; }
    float tacticsBarPitch() const { return tacticsBarPitch_; }
    const TacticsLayout& layout() const { return layout_; }
    // The advice box's text as set, lines separated by CR LF.
    QString adviceText() const;

    QLabel* Title1 = nullptr;
    QLabel* Picture1 = nullptr; // the logo
    QLabel* Picture2 = nullptr; // the banner
    PictureBox* PicChart = nullptr; // PicChart(1)
    PictureBox* PicCalender = nullptr; // PicCalender(1)
    PictureBox* PicShihyo = nullptr; // PicShihyo(0), the volume
    PictureBox* picOtsuge = nullptr; // the gauge
    QPlainTextEdit* txtBcond = nullptr; // the advice
    std::array<QRadioButton*, kWeekOptionCount> shuu_sel {}; // this week, last week
    PictureButton* mnuButton = nullptr; // mnuButton(0), "戻る"

signals:
    // The return button or the close box: the navigation gives the chart surface back to the
    // main chart, hides this screen and shows the main screen.
    void returnRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape does what the close box does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createControls();
    void load(QSizeF screenTwips);
    TacticsBoxes boxes() const;

    TacticsState state_;
    TacticsLayout layout_;
    std::unique_ptr<TextAdviceBox> adviceBox_;
    bool showLastWeek_ = false;
    float tacticsBarPitch_ = 0;
    std::int16_t tacticsShownBars_ = 0;
};

} // namespace soramina
