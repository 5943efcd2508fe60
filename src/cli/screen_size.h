#pragma once

#include <QSize>
#include <QSizeF>
#include <QString>

#include <optional>

namespace soramina {

// "WxH" in pixels as a screen size in twips; nothing when the text is not two whole numbers
// from 320 to 7680 that make at most the pixels of a 7680x4320 screen.
std::optional<QSizeF> ParseScreenSize(const QString& text);

inline constexpr QSize kDefaultScreenPixels(1920, 1080);

} // namespace soramina
