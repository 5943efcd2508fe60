#pragma once

#include <QAccessibleWidget>

namespace soramina {

class PictureBox;

// A picture box as assistive technology sees it: the role and name its owner gave it, and its
// readout as value text and description. It has no value interface: Qt's AT-SPI bridge offers
// Increase and Decrease actions on every object with one, and nothing here can be set.
class AccessiblePictureBox : public QAccessibleWidget
{
public:
    explicit AccessiblePictureBox(PictureBox* box);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;

private:
    const PictureBox& box() const;
};

// Makes Qt's accessibility use AccessiblePictureBox for every picture box; once a process.
void InstallAccessiblePictureBoxes();

} // namespace soramina
