/*
 * Checks the number-to-text functions on float and double values. DecimalText writes every digit
 * with no exponent. GeneralNumberText switches to an E form for large and very small values and
 * puts a blank where a plus sign would go. NumberText is the general text with one trailing blank.
 * Floats keep seven significant digits and doubles fifteen, rounded from the exact binary value
 * with ties to even, and a zero before the point is dropped. Non-finite values give NaN or Inf
 * texts.
 */
#include "platform/numtext.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <limits>

namespace soramina {
namespace {

// One float with its expected decimal and general texts. NumberText is checked against the general
// text plus a blank.
struct FloatCase
{
    float value;
    const char* decimal;
    const char* general;
};

TEST(NumText, FloatTexts)
{
    // Negative zero prints like zero, with no sign. 12345678 needs eight digits, one more than a
    // float keeps. Its decimal text therefore pads the rounded 1234568 with a zero, and its
    // general text turns to the E form.
    const FloatCase cases[] = {
        {0.0f, "0", " 0"},
        {-0.0f, "0", " 0"},
        {0.5f, ".5", " .5"},
        {-0.5f, "-.5", "-.5"},
        {80.0f, "80", " 80"},
        {-5.0f, "-5", "-5"},
        {230105.0f, "230105", " 230105"},
        {50105.0f, "50105", " 50105"},
        {0.1f, ".1", " .1"},
        {1.0f / 3.0f, ".3333333", " .3333333"},
        {2.0f / 3.0f, ".6666667", " .6666667"},
        {131072.25f, "131072.2", " 131072.2"}, // exact tie: to even
        {131072.75f, "131072.8", " 131072.8"}, // exact tie: to even
        {1234567.0f, "1234567", " 1234567"},
        {9999999.0f, "9999999", " 9999999"},
        {12345678.0f, "12345680", " 1.234568E+07"},
        {40000000.0f, "40000000", " 4E+07"},
        {-40000000.0f, "-40000000", "-4E+07"},
        {1e10f, "10000000000", " 1E+10"},
        {0.0001f, ".0001", " .0001"},
        {0.00001f, ".00001", " 1E-05"},
        {-0.000015f, "-.000015", "-1.5E-05"},
        {123.456f, "123.456", " 123.456"},
        {100.0f, "100", " 100"},
        {1e-30f, ".000000000000000000000000000001", " 1E-30"},
    };
    for (const FloatCase& c : cases) {
        SCOPED_TRACE(c.decimal);
        EXPECT_EQ(DecimalText(c.value), QString::fromLatin1(c.decimal));
        EXPECT_EQ(GeneralNumberText(c.value), QString::fromLatin1(c.general));
        EXPECT_EQ(NumberText(c.value), QString::fromLatin1(c.general) + QLatin1Char(' '));
    }
}

struct DoubleCase
{
    double value;
    const char* decimal;
    const char* general;
};

TEST(NumText, DoubleTexts)
{
    // With fifteen digits, 0.1 + 0.2 shows as .3. The float 131072.25 widened to a double has room
    // for both decimals, so nothing is rounded.
    const DoubleCase cases[] = {
        {0.0, "0", " 0"},
        {0.1, ".1", " .1"},
        {1.0 / 3.0, ".333333333333333", " .333333333333333"},
        {1234.56, "1234.56", " 1234.56"},
        {-1234.5, "-1234.5", "-1234.5"},
        {20231120.0, "20231120", " 20231120"},
        {0.1 + 0.2, ".3", " .3"},
        {123456789012345.0, "123456789012345", " 123456789012345"},
        {1234567890123456.0, "1234567890123460", " 1.23456789012346E+15"},
        {1e20, "100000000000000000000", " 1E+20"},
        {0.00001, ".00001", " 1E-05"},
        {static_cast<double>(131072.25f), "131072.25", " 131072.25"},
    };
    for (const DoubleCase& c : cases) {
        SCOPED_TRACE(c.decimal);
        EXPECT_EQ(DecimalText(c.value), QString::fromLatin1(c.decimal));
        EXPECT_EQ(GeneralNumberText(c.value), QString::fromLatin1(c.general));
        EXPECT_EQ(NumberText(c.value), QString::fromLatin1(c.general) + QLatin1Char(' '));
    }
}

TEST(NumText, SignificantDigitsRoundTheExactValue)
{
    // 0.15 is stored as 0.1499999999999999944...: it rounds down, not half up.
    const SignificantDigits d = RoundToSignificantDigits(0.15, 1);
    EXPECT_EQ(d.digits, "1");
    EXPECT_EQ(d.exponent, -1);
    EXPECT_FALSE(d.negative);

    // -2.5 is an exact tie and rounds to the even 2. The sign is kept in negative, not in digits.
    const SignificantDigits n = RoundToSignificantDigits(-2.5, 1);
    EXPECT_EQ(n.digits, "2");
    EXPECT_EQ(n.exponent, 0);
    EXPECT_TRUE(n.negative);

    // 9.96 to two digits carries into a new leading digit. The result is 10 with exponent 1, so
    // the digit count stays two and the value stays 10.
    const SignificantDigits up = RoundToSignificantDigits(9.96, 2);
    EXPECT_EQ(up.digits, "10");
    EXPECT_EQ(up.exponent, 1);
}

TEST(NumText, NonFiniteValuesGiveAText)
{
    EXPECT_EQ(DecimalText(std::numeric_limits<float>::quiet_NaN()), QStringLiteral("NaN"));
    EXPECT_EQ(DecimalText(-std::numeric_limits<double>::infinity()), QStringLiteral("-Inf"));
    // Inf is padded like a positive number, with a blank before and after.
    EXPECT_EQ(NumberText(std::numeric_limits<float>::infinity()), QStringLiteral(" Inf "));
}

} // namespace
} // namespace soramina
