/*
 * Lets Tab land on one option of a group by giving strong focus only to the checked option.
 */
#include "app/widgets/option_group.h"

#include <QRadioButton>

#include <algorithm>

namespace soramina {

void TabToCheckedOption(const QList<QRadioButton*>& options)
{
    if (options.isEmpty())
        return;
    const auto checked = std::find_if(options.begin(), options.end(),
        [](const QRadioButton* option) { return option->isChecked(); });
    // When no option is checked, the first one becomes the stop.
    const QRadioButton* stop = checked != options.end() ? *checked : options.front();
    for (QRadioButton* option : options)
        option->setFocusPolicy(option == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void KeepTabOnCheckedOption(const QList<QRadioButton*>& options)
{
    TabToCheckedOption(options);
    // Every toggled signal, checking or unchecking, reapplies the policies; the list is captured
    // by value.
    for (QRadioButton* option : options)
        QObject::connect(
            option, &QAbstractButton::toggled, option, [options] { TabToCheckedOption(options); });
}

} // namespace soramina
