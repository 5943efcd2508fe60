#include "cli/screen_size.h"

#include "platform/display.h"

#include <QRegularExpression>

#include <algorithm>

namespace soramina {
namespace {

constexpr int kSmallestScreen = 320;
constexpr int kLargestScreen = 16000;

} // namespace

std::optional<QSizeF> ParseScreenSize(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int width = match.captured(1).toInt();
    const int height = match.captured(2).toInt();
    if (std::min(width, height) < kSmallestScreen || std::max(width, height) > kLargestScreen)
        return std::nullopt;
    return QSizeF(PixelsToTwips(width), PixelsToTwips(height));
}

} // namespace soramina
