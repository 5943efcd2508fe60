/*
 * Sets a chart's value scale from its bottom and top values, then draws dotted guides at fixed
 * steps between them, each labelled in the left margin. SetValueScale runs first because
 * PrintGuide starts each guide at the layout.plotLeft it sets, and PageY uses its valueScale.
 */
#include "print/print_grids.h"

#include "chart/palette.h"
#include "platform/canvas.h"
#include "platform/numtext.h"

#include <algorithm>
#include <cmath>

namespace soramina {

namespace {

constexpr float kLabelIndent = 50;
constexpr float kLabelRaise = 100;
constexpr double kLabelClearance = 30; // between a label and a frame line or the title

void SetValueScale(PrintState& state, float p, float q)
{
    PrintLayout& layout = state.layout;
    // Maps q to layout.top and p to the chart's bottom: height 5000, p 0 and q 100 give 50 twips
    // per unit, so PageY puts 20 at top + 4000.
    layout.valueScale = float(double(layout.height) / (double(q) - p));
    layout.plotLeft = float(PageX(layout, state.surface, state.surface.plotLeft));
}

// A guide across the plot and its label in the left margin; the label in the current font,
// kept inside the chart's frame lines and clear of the title.
void PrintGuide(Canvas& printer, const PrintLayout& layout, double y, float level,
    const QColor& color, const std::optional<QRectF>& title)
{
    printer.line(
        layout.plotLeft, float(y), float(double(layout.left) + layout.width), float(y), color);
    const QString text = GeneralNumberText(level);
    const double height = printer.textHeight();
    const double lowest = double(layout.top) + layout.height - height - kLabelClearance;
    // The label sits 100 above its guide, kept 30 inside the chart's top and bottom; the top bound
    // is applied last, so it wins on a chart too short for both.
    const double top
        = std::max(std::min(y - kLabelRaise, lowest), double(layout.top) + kLabelClearance);
    double left = double(layout.left) + kLabelIndent;
    // Only the left edge moves: the label keeps its height and goes 30 right of the title.
    if (title && title->intersects(QRectF(left, top, printer.textWidth(text), height)))
        left = title->right() + kLabelClearance;
    printer.setCurrentPosition(float(left), float(top));
    printer.print(text);
}

} // namespace

void PrintIndexGrid(Canvas& printer, PrintState& state, float p, float q, float r,
    const std::optional<QRectF>& title)
{
    SetValueScale(state, p, q);
    printer.setLineWidth(1);
    printer.setLineStyle(LineStyle::Dotted);
    for (int i = 0; i <= 10; ++i) {
        const float level = float(double(i) * r);
        // On the trend page, p -6, q 116.15 and r 20 give guides at 0, 20, 40, 60, 80 and 100.
        if (!(p < level && level < q))
            continue;
        const double y = PageY(state.layout, q, level);
        printer.setFontSize(11);
        PrintGuide(printer, state.layout, y, level, printer.foreColor(), title);
    }
}

void PrintTrendGrid(
    Canvas& printer, PrintState& state, float p, float q, const std::optional<QRectF>& title)
{
    SetValueScale(state, p, q);
    printer.setLineWidth(1);
    printer.setLineStyle(LineStyle::Dotted);
    // The bound is chosen by magnitude but compared signed: p -30 and q 10 pick -30, which is
    // below 20, so the step is 5.
    const float larger = std::fabs(q) > std::fabs(p) ? q : p;
    const int step = larger < 20 ? 5 : 10;
    for (int i = -5; i <= 5; ++i) {
        const float level = float(step * i);
        if (!(p < level && level < q))
            continue;
        PrintGuide(printer, state.layout, PageY(state.layout, q, level), level,
            PaletteColor(palette::kDarkGreen), title);
    }
}

} // namespace soramina
