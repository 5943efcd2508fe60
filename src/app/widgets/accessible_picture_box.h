#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace soramina {

class PictureBox;

// A picture box as assistive technology sees it: the role and name its owner gave it, its
// readout as value text and description, and its number, if it has one, through the value
// interface (read only).
class AccessiblePictureBox : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit AccessiblePictureBox(PictureBox* box);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override { }
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    const PictureBox& box() const;
};

// Makes Qt's accessibility use AccessiblePictureBox for every picture box; once a process.
void InstallAccessiblePictureBoxes();

} // namespace soramina
