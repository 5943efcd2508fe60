#pragma once

#include "app/trend/trend_charts.h"
#include "app/trend/trend_layout.h"
#include "app/widgets/readout_box.h"
#include "app/widgets/returning_screen.h"
#include "platform/picture_file.h"
#include "print/print_layout.h"

#include <QSizeF>
#include <QWidget>

#include <array>
#include <cstdint>

class QRadioButton;

namespace soramina {

class Messenger;
class PagePrinter;
class PictureBox;
class PictureButton;

// What the trend screen reads and writes of the shared state, besides its drawing.
struct TrendScreenState
{
    TrendChartState drawing;
    PrintLayout& printLayout;
    const QString& lastBarReadout;
    PictureShelf& pictures;
    const QString& programDir; // where the printed header's pictures are
};

// The trend screen (window frmOraTaisei): the strategy index and the major trend curve, each alone
// at full size or both at 0.6 of it overlapping diagonally, a print button and a button back to the
// main screen. Constructing it is its load: it lays itself out for the screen size, finds the bar
// pitches again and draws display 3. Later showings show the last drawing unchanged.
class TrendScreen : public ReturningScreen
{
    Q_OBJECT
public:
    TrendScreen(TrendScreenState state, PagePrinter& printer, Messenger& messenger,
        QSizeF screenTwips, QWidget* parent = nullptr);

    int chartMode() const { return chartMode_; }
    const TrendLayout& layout() const { return layout_; }
    const TrendBoxPlaces& boxPlaces() const { return places_; }
    PictureBox& chart(int number) const { return *charts_[std::size_t(number)]; }
    PictureBox& calendar(int number) const { return *calendars_[std::size_t(number)]; }
    QRadioButton& option(int index) const { return *options_[std::size_t(index)]; }
    PictureButton& printButton() const { return *printButton_; }
    PictureButton& backButton() const { return *backButton_; }
    ReadoutBox& readout() const { return *readout_; }

    // A click of display option `index` (0 index chart, 1 trend chart, 2 both).
    void selectDisplay(int index);
    // Procedure RedrawTaisei: places and clears the boxes of the chosen display, draws it and
    // shows the readout.
    void redrawCharts();
    // The trend page on the printer.
    void printTrendPage();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    TrendBoxes boxes() const;

    TrendScreenState state_;
    PagePrinter& printer_;
    Messenger& messenger_;
    TrendLayout layout_;
    TrendBoxPlaces places_;
    std::uint8_t chartMode_ = kBothChartsMode;
    std::array<PictureBox*, 2> charts_ {};
    std::array<PictureBox*, 2> calendars_ {};
    PictureButton* printButton_ = nullptr; // mnuButton(0)
    PictureButton* backButton_ = nullptr; // mnuButton(1)
    std::array<QRadioButton*, kTrendOptionCount> options_ {}; // C_Sel(0..2)
    ReadoutBox* readout_ = nullptr; // txtBarDisp
};

} // namespace soramina
