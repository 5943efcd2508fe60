#pragma once

#include <QImage>

#include <limits>

namespace soramina {

// How many pixels two pictures differ in; images of different sizes differ everywhere.
inline long long DifferingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return std::numeric_limits<long long>::max();
    long long count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

} // namespace soramina
