#pragma once

#include <QLineEdit>

class QFont;

namespace soramina {

// A screen's one-line bar readout, named 読み取り値 for a screen reader: read-only, entered
// only by a click (Tab passes it by).
// Every readout shows the start of its text: a line edit leaves its cursor at the end of a new
// text, which scrolls the date out of a box narrower than the line.
class ReadoutBox final : public QLineEdit
{
    Q_OBJECT
public:
    ReadoutBox(const QFont& font, QWidget* parent);

    // Shows the text from its start, also when it is the text already shown.
    void showReadout(const QString& text);
};

} // namespace soramina
