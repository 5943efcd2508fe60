/*
 * Supplies Qt's accessibility with an interface for each PictureBox that takes its role and value
 * text from the box.
 */
#include "app/widgets/accessible_picture_box.h"

#include "app/widgets/picture_box.h"

namespace soramina {
namespace {

// Any other object gets null, so Qt turns to other factories or its own interfaces.
QAccessibleInterface* NewAccessiblePictureBox(const QString&, QObject* object)
{
    if (auto* box = qobject_cast<PictureBox*>(object))
        return new AccessiblePictureBox(box);
    return nullptr;
}

} // namespace

AccessiblePictureBox::AccessiblePictureBox(PictureBox* box)
    : QAccessibleWidget(box)
{ }

const PictureBox& AccessiblePictureBox::box() const
{
    return *static_cast<const PictureBox*>(object());
}

QAccessible::Role AccessiblePictureBox::role() const
{
    return box().accessibleRole();
}

QString AccessiblePictureBox::text(QAccessible::Text t) const
{
    // The value text is the box's readout; every other text comes from the widget as usual.
    if (t == QAccessible::Value)
        return box().readout();
    return QAccessibleWidget::text(t);
}

void InstallAccessiblePictureBoxes()
{
    // Qt keeps the factories for the life of the process; one is enough.
    static const bool installed = [] {
        QAccessible::installFactory(&NewAccessiblePictureBox);
        return true;
    }();
    (void)installed;
}

} // namespace soramina
