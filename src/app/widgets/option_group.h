#pragma once

#include <QList>

class QRadioButton;

namespace soramina {

// Makes a group of option buttons one stop of the Tab key, landing on the option checked (the
// first when none is): only that option takes the focus by Tab; the others by a click or the
// arrow keys. Call it again whenever the check changes without the options' own signals.
void TabToCheckedOption(const QList<QRadioButton*>& options);

// Does so now and after every change of the check through the options' signals.
void KeepTabOnCheckedOption(const QList<QRadioButton*>& options);

} // namespace soramina
