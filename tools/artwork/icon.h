#pragma once

#include <QByteArray>
#include <QImage>

namespace soramina::artwork {

// The menu icon: a gold sun with the crest of three commas rising over a dawn sky, and the
// strategy index line climbing across it, on a rounded square. Drawn anew at each size so that
// the small icons stay sharp.
QImage PaintAppIcon(int size);

// The same drawing as a scalable picture (SVG) for the icon theme's scalable size.
QByteArray AppIconSvg();

} // namespace soramina::artwork
