#pragma once

#include "app/menu/main_layout.h"
#include "app/widgets/readout_box.h"

#include <QImage>
#include <QSizeF>
#include <QWidget>
#include <array>

class QLabel;

namespace soramina {

struct AppState;
struct LoadResult;
class PictureBox;
class PictureButton;

// frmOraMenu: the strategy instruction screen with the strategy index chart, its readout and the
// six function buttons. Its load selects the index, loads the bars and draws the chart.
class frmOraMenu : public QWidget
{
    Q_OBJECT
public:
    frmOraMenu(AppState& state, QSizeF screenTwips, QWidget* parent = nullptr);

    // The load: index code, data, layout, pitches and the first drawing. Fails (and draws nothing)
    // when the data cannot be loaded or hold fewer bars than the chart shows.
    LoadResult load();
    // Redraws the chart over its background picture (with the smoothed line once that has been
    // drawn), the calendar strip, the cursor and the readout from the bars.
    void SenryakuChart();
    // A press of mnuButton(index).
    void mnuButtonClick(int index);

    static QString caption();

    QLabel* Title1 = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* Picture2 = nullptr;
    ReadoutBox* txtBarDisp = nullptr;
    PictureBox* PicChart = nullptr;
    PictureBox* PicCalender = nullptr;
    std::array<PictureButton*, kMainButtonCount> mnuButton {};

signals:
    void hostProgramRequested();
    void trendScreenRequested();
    void tacticsScreenRequested();
    void printRequested();
    void endRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void applyLayout(const MainLayout& layout);
    void paintBackgroundPicture();
    void chartMouseDown(QPointF user);
    void chartKeyDown(int key);
    void moveLine1();
    void toggleSmoothedOverlay();

    AppState& state_;
    QSizeF screenTwips_;
    QImage backgroundPicture_; // bgimaged.gif, read at the load
    QImage chartBackground_; // the chart painted with it, for the next drawings to start from
};

} // namespace soramina
