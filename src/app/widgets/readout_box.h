#pragma once

#include <QFont>
#include <QLineEdit>

namespace soramina {

// A screen's one-line bar readout, named 読み取り値 for a screen reader: read-only, entered
// only by a click (Tab passes it by).
// Every readout shows the start of its text: a line edit leaves its cursor at the end of a new
// text, which scrolls the date out of a box narrower than the line. A readout longer than the
// box is wide is shown whole in a smaller font.
class ReadoutBox final : public QLineEdit
{
    Q_OBJECT
public:
    ReadoutBox(const QFont& font, QWidget* parent);

    // Shows the text from its start, also when it is the text already shown.
    void showReadout(const QString& text);

    // The width in pixels that the box gives its text.
    int textRoom() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitFont();

    QFont designedFont_;
};

} // namespace soramina
