#pragma once

#include <QImage>

namespace soramina::artwork {

// The start-up picture: the product name and its promise over a dawn sea with the general's
// war fan and a rising market curve.
QImage PaintSplash();

} // namespace soramina::artwork
