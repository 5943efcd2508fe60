#pragma once

#include "app/widgets/twips_rect.h"

#include <QSizeF>

namespace soramina {

// The splash window: 0.65 of the screen's width and 0.637 of its height, centred across and
// at 0.4 of the free height.
TwipsRect SplashRect(QSizeF screenTwips);

} // namespace soramina
