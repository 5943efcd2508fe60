#pragma once

#include "data/market_data.h"

#include <QString>

namespace soramina {

// A chart's title: its name, `blanks` blanks, then "最終日付 " and the last bar's date
// ("2023年11月24日").
QString ChartTitle(const QString& name, int blanks, const DateTexts& dates);

} // namespace soramina
