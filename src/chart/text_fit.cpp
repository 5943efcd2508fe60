/*
 * Shrinks the canvas font a quarter point at a time while a test reports the text as too large. It
 * stops before a step would go below the smallest fitted size.
 */
#include "chart/text_fit.h"

#include "platform/canvas.h"

namespace soramina {
namespace {

constexpr double kFitStep = 0.25;

template <typename TooLarge> void StepFontDown(Canvas& canvas, TooLarge tooLarge)
{
    // Example: a 6-point text that is still too large steps through 5.75, 5.5 and 5.25 to 5. It
    // stops there, even if the text still does not fit.
    while (tooLarge() && canvas.font().pointSize - kFitStep >= kSmallestFittedPoints)
        canvas.setFontSize(canvas.font().pointSize - kFitStep);
}

} // namespace

void FitFontToHeight(Canvas& canvas, float height)
{
    StepFontDown(canvas, [&] { return canvas.textHeight() > height; });
}

void FitFontToWidth(Canvas& canvas, const QString& text, float width)
{
    StepFontDown(canvas, [&] { return canvas.textWidth(text) > width; });
}

} // namespace soramina
