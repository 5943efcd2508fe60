#pragma once

#include <QString>

#include <string>

namespace soramina {

// A finite value rounded to a number of significant decimal digits: the value is
// 0.d1d2d3... x 10^(exponent + 1), i.e. the first digit stands for 10^exponent.
struct SignificantDigits
{
    bool negative = false;
    std::string digits; // exactly the requested count; all '0' for zero
    int exponent = 0;
};

// The correctly rounded decimal digits of the exact binary value of a finite number; an exact
// tie goes to even.
SignificantDigits RoundToSignificantDigits(double value, int count);

// Decimal text: shortest plain decimal form of 7 (float) or 15 (double) significant digits,
// no zero before the point (.5), a minus sign only for negative values, never an exponent.
QString DecimalText(float value);
QString DecimalText(double value);

// General numeric format of a printed number: like the decimal text, but in exponent form
// (4E+07, 1.5E-05) when the value needs more than 7 (15) integer digits or is below .0001,
// and with a blank in place of the sign of a non-negative value: 80 -> " 80", -5 -> "-5".
QString GeneralNumberText(float value);
QString GeneralNumberText(double value);

// A number printed into a picture box as a number: the general format and a trailing blank.
QString NumberText(float value);
QString NumberText(double value);

} // namespace soramina
