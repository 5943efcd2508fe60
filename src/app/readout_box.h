#pragma once

class QFont;
class QLineEdit;
class QWidget;

namespace soramina {

// A screen's one-line bar readout: read-only, entered only by a click (Tab passes it by), and
// showing the start of its text after every update. A line edit leaves its cursor at the end of
// a new text, which scrolls the date out of a box narrower than the line.
QLineEdit* NewReadoutBox(const QFont& font, QWidget* parent);

} // namespace soramina
