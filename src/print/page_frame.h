#pragma once

namespace soramina {

class Canvas;
struct PrintLayout;

// The frame of the chart at layout.top in the fore colour: rules across the frame's width at
// frameTop, at the chart's top and bottom and at the bottom of its date band (400 below the
// chart), and both sides from frameTop to the bottom of the date band.
void PrintChartFrame(Canvas& printer, const PrintLayout& layout, float frameTop);

// The right side of that frame.
float ChartFrameRight(const PrintLayout& layout);

// Cuts what is drawn next at the inside of that frame below the chart's top, down to the bottom
// of the date band, as the screen's boxes cut a label at their edge.
void ClipToChartFrame(Canvas& printer, const PrintLayout& layout);

} // namespace soramina
