#pragma once
// Number texts: the one place where figures become the fixed-decimal texts that every
// grid, report and export shows, and where cell texts are read back as numbers. Pure
// functions of the text and the decimal separator passed in; no locale is read.
//
// A value is first expressed with 18 significant decimal digits of its exact binary
// value, then cut after the last decimal kept; whenever a cut-off digit is 5 or more,
// the magnitude is rounded up. Halves therefore round away from zero (0.125 shows as
// 0.13, -0.125 as -0.13), while 2.675, whose double lies just below 2.675, shows as
// 2.67. A value that rounds to zero has no sign. Digits are never grouped. An infinite
// or NaN value has no text (an empty cell).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kontaro::numbers {

// The text of `value` with exactly `decimals` decimals (clamped to 0 to 6).
std::string FixedText(double value, int decimals, char decimalSeparator);

namespace detail {
// The general path of FixedValue, for the values whose scaled fraction lies next to
// a half, and for huge and non-finite values.
double FixedValueFromUnits(double value, int decimals);
// The general path of FixedUnits, for the same values.
double FixedUnitsFromText(double value, int decimals);

inline double UnitScale(int decimals)
{
    constexpr double kScales[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    return kScales[std::clamp(decimals, 0, 6)];
}

// The number of units shown for a magnitude scaled to units, or -1 where the
// general path must decide. The scaled magnitude is off by at most half a unit of
// its last place, and the 18-digit step moves it by at most 5e-18 of itself:
// unless it lies that close to a half, the nearest integer is the number of units.
// Below 2^52, adding and taking away 2^52 rounds to that integer.
inline double NearestUnits(double scaled)
{
    if (scaled < 0x1p52) { // false for inf and NaN
        const double units = (scaled + 0x1p52) - 0x1p52;
        if (0.5 - std::fabs(scaled - units) > 1e-15 * (scaled + 1))
            return units;
    }
    return -1;
}
} // namespace detail

// The number that FixedText(value, decimals) denotes, as ParseNumber reads it; 0
// for a value without text. Without forming the text where integers suffice.
// Inline: the summaries and the period series round four figures of every row.
inline double FixedValue(double value, int decimals)
{
    const double scale = detail::UnitScale(decimals);
    const double units = detail::NearestUnits(std::fabs(value) * scale);
    if (units < 0)
        return detail::FixedValueFromUnits(value, decimals);
    if (units == 0)
        return 0.0;
    // A division of two exact doubles rounds once, to the double nearest to the
    // decimal text's value, as reading the text does.
    const double magnitude = units / scale;
    return value < 0 ? -magnitude : magnitude;
}

// The signed number of units of the last decimal that FixedText(value, decimals)
// shows (-1234 for "-12.34"), as an integer; 0 for a value without text. Below
// 2^52 units, FixedValue(value, decimals) is this number divided by 10^decimals:
// sums of shown values add these exactly, without a division per value.
inline double FixedUnits(double value, int decimals)
{
    const double units = detail::NearestUnits(std::fabs(value) * detail::UnitScale(decimals));
    if (units < 0)
        return detail::FixedUnitsFromText(value, decimals);
    return value < 0 ? -units : units;
}

// A complete number: blanks, an optional sign, digits with at most one decimal
// separator and at least one digit, an optional exponent (E or e, optional sign,
// digits), blanks. Nothing for anything else, an empty text included, and for values
// outside the double range.
std::optional<double> ParseNumber(std::string_view text, char decimalSeparator);

// A complete 32-bit integer: blanks, an optional sign, decimal digits, blanks. Nothing
// for anything else, an empty text included, and for values out of range.
std::optional<int32_t> ParseInteger(std::string_view text);

// Reading a cell: an empty text and a lone "-" (blanks around them allowed) read as 0;
// any other text as ParseNumber / ParseInteger read it.
std::optional<double> ReadCellNumber(std::string_view text, char decimalSeparator);
std::optional<int32_t> ReadCellInteger(std::string_view text);

namespace detail {
// The general path of FixedText, from the exact decimal expansion of the value;
// FixedText takes a faster path where integer arithmetic is enough. Exposed for the
// test that holds the two paths to the same results.
std::string FixedTextFromExactDigits(double value, int decimals, char decimalSeparator);
} // namespace detail

} // namespace kontaro::numbers
