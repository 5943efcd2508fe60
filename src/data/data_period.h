#pragma once

#include <QString>

namespace soramina {

// The bar period of the host files; the system always loads weekly bars.
enum class DataPeriod { Day = 1, Week = 2, Month = 3 };

// "d", "w" or "m": the letter of the period's price folder and file names.
QString PeriodLetter(DataPeriod period);

// "date.day", "date.wek" or "date.mon".
QString DateFileName(DataPeriod period);

} // namespace soramina
