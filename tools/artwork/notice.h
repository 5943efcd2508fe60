#pragma once

#include <QImage>

namespace soramina::artwork {

// The notice of the confirmation screen: a speech balloon on a grey panel, its tail pointing
// down to the portrait that stands below the panel's left part.
QImage PaintNoticeBalloon();

} // namespace soramina::artwork
