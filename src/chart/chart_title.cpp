/*
 * Joins the name, the given number of blanks and the last date, written as 最終日付 with 年, 月 and 日
 * after its parts.
 */
#include "chart/chart_title.h"

namespace soramina {

QString ChartTitle(const QString& name, int blanks, const DateTexts& dates)
{
    return name + QString(blanks, QLatin1Char(' ')) + QStringLiteral("最終日付 ") + dates.year
        + QStringLiteral("年") + dates.month + QStringLiteral("月") + dates.day
        + QStringLiteral("日");
}

} // namespace soramina
