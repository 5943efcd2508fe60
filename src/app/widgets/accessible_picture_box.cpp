#include "app/widgets/accessible_picture_box.h"

#include "app/widgets/picture_box.h"

namespace soramina {
namespace {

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
    if (t == QAccessible::Value) {
        if (box().value())
            return QString::number(box().value()->current);
        return box().readout();
    }
    return QAccessibleWidget::text(t);
}

void* AccessiblePictureBox::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface && box().value())
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant AccessiblePictureBox::currentValue() const
{
    return box().value() ? QVariant(box().value()->current) : QVariant();
}

QVariant AccessiblePictureBox::maximumValue() const
{
    return box().value() ? QVariant(box().value()->maximum) : QVariant();
}

QVariant AccessiblePictureBox::minimumValue() const
{
    return box().value() ? QVariant(box().value()->minimum) : QVariant();
}

QVariant AccessiblePictureBox::minimumStepSize() const
{
    return QVariant(1.0);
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
