/*
 * Formats floating-point values by rounding them with std::to_chars in scientific form to 7 or 15
 * significant digits, dropping trailing zeros, then laying the digits out plainly or with an
 * exponent. The decimal text never uses an exponent and drops the zero before the point. The
 * general text puts a blank where a non-negative sign would be and switches to exponent form
 * outside the plain range. NumberText adds a trailing blank, and NaN and infinities become fixed
 * words.
 */
#include "platform/numtext.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace soramina {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// Below this power of ten the general format switches to exponent form.
constexpr int kSmallestPlainExponent = -4;

QString NonFiniteText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    return value < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
}

// The significant digits without trailing zeros ("0" for zero).
std::string TrimmedDigits(const SignificantDigits& d)
{
    const auto last = d.digits.find_last_not_of('0');
    return last == std::string::npos ? std::string("0") : d.digits.substr(0, last + 1);
}

std::string PlainDigits(const std::string& digits, int exponent)
{
    const int count = static_cast<int>(digits.size());
    if (exponent < 0)
        return "." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    if (count <= exponent + 1)
        return digits + std::string(static_cast<std::size_t>(exponent + 1 - count), '0');
    return digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "."
        + digits.substr(static_cast<std::size_t>(exponent + 1));
}

std::string ExponentDigits(const std::string& digits, int exponent)
{
    std::string text = digits.substr(0, 1);
    if (digits.size() > 1)
        text += "." + digits.substr(1);
    char tail[16];
    // The exponent has at least two digits: 7 gives "E+07" and -5 gives "E-05".
    std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text + tail;
}

QString DecimalTextOf(double value, int count)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    const SignificantDigits d = RoundToSignificantDigits(value, count);
    const std::string digits = TrimmedDigits(d);
    if (digits == "0")
        return QStringLiteral("0");
    return QString::fromStdString((d.negative ? "-" : "") + PlainDigits(digits, d.exponent));
}

QString GeneralTextOf(double value, int count)
{
    if (!std::isfinite(value))
        return (value < 0 ? QString() : QStringLiteral(" ")) + NonFiniteText(value);
    const SignificantDigits d = RoundToSignificantDigits(value, count);
    const std::string digits = TrimmedDigits(d);
    const bool zero = digits == "0";
    // -0.0 is not marked negative, so it reads " 0".
    const std::string sign = d.negative && !zero ? "-" : " ";
    if (zero)
        return QString::fromStdString(sign + "0");
    // With 7 digits, 4e7 has exponent 7 and gives "4E+07"; 1.5e-5 has exponent -5 and gives
    // "1.5E-05"; 0.0001 stays ".0001".
    const bool exponentForm = d.exponent >= count || d.exponent < kSmallestPlainExponent;
    return QString::fromStdString(sign
        + (exponentForm ? ExponentDigits(digits, d.exponent) : PlainDigits(digits, d.exponent)));
}

} // namespace

SignificantDigits RoundToSignificantDigits(double value, int count)
{
    // to_chars rounds the exact binary value correctly, an exact tie to even, as printf does.
    char buffer[64];
    // A precision of count - 1 after the point yields count significant digits; 64 bytes hold 15
    // digits, sign, point and exponent.
    const std::to_chars_result written = std::to_chars(
        buffer, buffer + sizeof buffer, value, std::chars_format::scientific, count - 1);
    const char* const end = written.ptr;
    SignificantDigits result;
    // to_chars writes "-0" for -0.0, which is not counted as negative.
    result.negative = buffer[0] == '-' && value != 0;
    const char* p = buffer[0] == '-' ? buffer + 1 : buffer;
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.')
            result.digits += *p;
    }
    if (p != end) {
        ++p;
        if (*p == '+')
            ++p;
        // from_chars takes a minus sign but not a plus sign, hence the skip above.
        std::from_chars(p, end, result.exponent);
    }
    return result;
}

QString DecimalText(float value)
{
    return DecimalTextOf(value, kFloatDigits);
}
QString DecimalText(double value)
{
    return DecimalTextOf(value, kDoubleDigits);
}

QString GeneralNumberText(float value)
{
    return GeneralTextOf(value, kFloatDigits);
}
QString GeneralNumberText(double value)
{
    return GeneralTextOf(value, kDoubleDigits);
}

QString NumberText(float value)
{
    return GeneralNumberText(value) + QLatin1Char(' ');
}
QString NumberText(double value)
{
    return GeneralNumberText(value) + QLatin1Char(' ');
}

} // namespace soramina
