#pragma once

#include "engine/bar_array.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace soramina {

// Faults of the engine's arithmetic. Every value is evaluated in double precision and checked
// explicitly, so no NaN or infinity ever reaches a stored cell.
//
// An ArithmeticFault (overflow or division by zero) ends the current step of an engine run; the
// weekly engine's statements check their own values instead and skip themselves (a fault is
// frequent there, and a throw dear). An IndexFault (a slot outside 0..300) ends the whole run.
struct ArithmeticFault
{
};
struct IndexFault
{
};

// Smallest magnitude that no longer rounds to a finite single: FLT_MAX plus half an ulp (the
// tie rounds away to infinity).
inline constexpr double kSingleOverflow = 0x1.ffffffp+127;

// Stores a double into a single-precision variable; a value that does not fit overflows.
inline float ToSingle(double value)
{
    if (!(std::fabs(value) < kSingleOverflow))
        throw ArithmeticFault {};
    return static_cast<float>(value);
}

// Stores a double into a double-precision variable; an infinite or undefined result overflows.
inline double Checked(double value)
{
    if (!std::isfinite(value))
        throw ArithmeticFault {};
    return value;
}

// The quotient, or nothing where dividing faults (a zero or non-finite operand, an overflow):
// for statements that skip themselves rather than end a step.
inline std::optional<double> QuotientIfAny(double dividend, double divisor)
{
    if (divisor == 0 || !std::isfinite(divisor) || !std::isfinite(dividend))
        return std::nullopt;
    const double result = dividend / divisor;
    if (!std::isfinite(result))
        return std::nullopt;
    return result;
}

inline double Quotient(double dividend, double divisor)
{
    const std::optional<double> result = QuotientIfAny(dividend, divisor);
    if (!result)
        throw ArithmeticFault {};
    return *result;
}

// Percent deviation of a from b.
inline double PercentDeviation(double a, double b)
{
    return Quotient(a - b, b) * 100;
}

// One step of an exponential smoothing, evaluated as written: (x - y) * a / divisor + y.
inline double SmoothingStep(double x, double previous, double a, double divisor)
{
    return Quotient((x - previous) * a, divisor) + previous;
}

template <typename T> const T& Slot(const SlotArray<T>& cells, int bar)
{
    if (bar < 0 || bar > kBarSlots)
        throw IndexFault {};
    return cells[static_cast<std::size_t>(bar)];
}

template <typename T> T& Slot(SlotArray<T>& cells, int bar)
{
    if (bar < 0 || bar > kBarSlots)
        throw IndexFault {};
    return cells[static_cast<std::size_t>(bar)];
}

// A bar position held in a single-precision number (lastBar, firstBar) as a whole number. Far
// out-of-range values are bounded; any read beyond the slots fails at its first slot anyway.
inline int BarNumber(float value)
{
    const double whole = std::nearbyint(static_cast<double>(value));
    if (!(whole > -1e6))
        return -1000000;
    return static_cast<int>(std::min(whole, 1e6));
}

// Runs one protected unit of work (an engine step): an overflow or division by zero ends it
// where it happened and the caller goes on.
template <typename Work> void EndOnArithmeticFault(Work&& work)
{
    try {
        work();
    } catch (const ArithmeticFault&) { }
}

} // namespace soramina
