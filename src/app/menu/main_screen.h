#pragma once

#include "app/menu/main_layout.h"
#include "app/widgets/readout_box.h"
#include "data/market_snapshot.h"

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

// The main screen (window frmOraMenu): the strategy instruction screen with the strategy index
// chart, its readout and the six function buttons. Its load selects the index, loads the bars and
// draws the chart.
class MainScreen : public QWidget
{
    Q_OBJECT
public:
    MainScreen(AppState& state, QSizeF screenTwips, QWidget* parent = nullptr);

    // The load: index code, data, layout, pitches and the first drawing. Fails (and draws nothing)
    // when the data cannot be loaded or hold fewer bars than the chart shows.
    LoadResult load();
    // The host files as they were just before the load read them: the watch starts from them.
    const HostFilesIdentity& loadedFiles() const { return loadedFiles_; }
    // Procedure SenryakuChart: redraws the chart over its background picture (with the smoothed
    // line once that has been drawn), the calendar strip, the cursor and the readout from the bars.
    void redrawChart();
    // The cursor on `bar` (one of the bars shown), its line and readout.
    void showCursorAt(float bar);
    // A press of menu button `index` (kHostButton … kEndButton).
    void pressMenuButton(int index);

    static QString caption();

    QLabel* titleLabel = nullptr; // Title1
    QLabel* portraitLabel = nullptr; // Picture1
    QLabel* bannerLabel = nullptr; // Picture2
    ReadoutBox* readoutBox = nullptr; // txtBarDisp: the bar under the cursor
    PictureBox* chartBox = nullptr; // PicChart: the strategy index chart
    PictureBox* calendarBox = nullptr; // PicCalender: its date strip
    std::array<PictureButton*, kMainButtonCount> menuButtons {}; // mnuButton(0..5), top to bottom

signals:
    void hostProgramRequested();
    void trendScreenRequested();
    void tacticsScreenRequested();
    void printRequested();
    void endRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void applyLayout(const MainLayout& layout);
    void paintBackgroundPicture();
    void chartMouseDown(QPointF user);
    void chartKeyDown(int key);
    void moveCursorLine();
    // The cursor's bar in the readout box, and for a screen reader as the chart's value.
    void showCursorReadout();
    void toggleSmoothedOverlay();

    AppState& state_;
    QSizeF screenTwips_;
    QImage backgroundPicture_; // bgimaged.gif, read at the load
    HostFilesIdentity loadedFiles_;
    QImage chartBackground_; // the chart painted with it, for the next drawings to start from
};

} // namespace soramina
