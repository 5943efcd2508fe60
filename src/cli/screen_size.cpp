#include "cli/screen_size.h"

#include "platform/display.h"

#include <QRegularExpression>

#include <algorithm>

namespace soramina {
namespace {

constexpr int kSmallestScreen = 320;
// The largest screens made (8K): a window beyond them is never shown, and its picture alone
// would take gigabytes.
constexpr int kWidestScreen = 7680;
constexpr int kTallestScreen = 7680;
constexpr int kLargestScreenArea = 7680 * 4320;

} // namespace

std::optional<QSizeF> ParseScreenSize(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int width = match.captured(1).toInt();
    const int height = match.captured(2).toInt();
    if (std::min(width, height) < kSmallestScreen || width > kWidestScreen
        || height > kTallestScreen || qint64(width) * height > kLargestScreenArea)
        return std::nullopt;
    return QSizeF(PixelsToTwips(width), PixelsToTwips(height));
}

} // namespace soramina
