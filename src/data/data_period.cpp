/*
 * Maps a data period to its price file letter and date file name; Week, and any value outside the
 * three cases, falls out of the switch to the weekly names.
 */
#include "data/data_period.h"

namespace soramina {

QString PeriodLetter(DataPeriod period)
{
    switch (period) {
    case DataPeriod::Day:
        return QStringLiteral("d");
    case DataPeriod::Month:
        return QStringLiteral("m");
    case DataPeriod::Week:
        break;
    }
    return QStringLiteral("w");
}

QString DateFileName(DataPeriod period)
{
    switch (period) {
    case DataPeriod::Day:
        return QStringLiteral("date.day");
    case DataPeriod::Month:
        return QStringLiteral("date.mon");
    case DataPeriod::Week:
        break;
    }
    return QStringLiteral("date.wek");
}

} // namespace soramina
