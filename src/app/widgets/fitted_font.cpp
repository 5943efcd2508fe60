#include "app/widgets/fitted_font.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>

namespace soramina {
namespace {

constexpr double kFitStep = 0.25;
constexpr double kSmallestPoints = 5;

template <typename Fits> QFont StepDown(const QFont& designed, Fits fits)
{
    QFont font = designed;
    while (!fits(font) && font.pointSizeF() - kFitStep >= kSmallestPoints)
        font.setPointSizeF(font.pointSizeF() - kFitStep);
    return font;
}

// The height of one paragraph laid out in lines of `width` pixels, breaking between words or,
// where a word is wider than the line, inside it (a text box's wrapping).
double WrappedHeight(const QFont& font, const QString& paragraph, int width)
{
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    double height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += line.height();
    }
    layout.endLayout();
    return height;
}

} // namespace

QFont FontFittingLine(const QFont& designed, const QString& text, int width)
{
    return StepDown(designed,
        [&](const QFont& font) { return QFontMetricsF(font).horizontalAdvance(text) <= width; });
}

QFont FontFittingLines(const QFont& designed, const QString& text, int width, int height)
{
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    return StepDown(designed, [&](const QFont& font) {
        double total = 0;
        for (const QString& paragraph : paragraphs)
            total += WrappedHeight(font, paragraph, width);
        return total <= height;
    });
}

} // namespace soramina
