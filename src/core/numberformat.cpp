/*
 * Writes numbers with std::to_chars. The one- and two-decimal forms split the 15-digit scientific
 * text of the magnitude into digits and a point position, round those digits half away from zero,
 * and rebuild the number without leading or trailing zeros; the printf-like forms go straight to
 * to_chars.
 */
#include "core/numberformat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// std::to_chars writes as printf does in the C locale, whatever locale the process runs under.
std::string toChars(double value, std::chars_format format, int precision)
{
    char buffer[400];
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value, format, precision);
    return std::string(buffer, result.ptr);
}

// The significant digits of |value| and the count of them that stand before the point.
struct DecimalDigits {
    std::string digits;
    int pointAt = 0;
};

DecimalDigits decimalDigits(double magnitude)
{
    // Precision 14 after the point gives 15 significant digits: 12.346 yields
    // "1.23460000000000e+01", so digits "123460000000000" and pointAt 1 + 1 = 2.
    const std::string scientific = toChars(magnitude, std::chars_format::scientific, 14);
    DecimalDigits decimal;
    const char *c = scientific.c_str();
    for (; *c != 'e'; ++c)
        if (*c != '.')
            decimal.digits += *c;
    decimal.pointAt = std::atoi(c + 1) + 1;
    return decimal;
}

void roundHalfAway(DecimalDigits &decimal, int decimals)
{
    // keep is the index of the first digit dropped; below zero the value is under a tenth of the
    // last kept place and rounds to nothing, as 0.004 to one decimal does (pointAt -2, keep -1).
    const int keep = decimal.pointAt + decimals;
    if (keep >= static_cast<int>(decimal.digits.size()))
        return;
    if (keep < 0) {
        decimal.digits.clear();
        return;
    }
    const bool up = decimal.digits[keep] >= '5';
    decimal.digits.resize(keep);
    int i = keep - 1;
    // Carries through nines: 9.96 to one decimal keeps "99", turns both to zeros and, with no
    // digit left to raise, prepends a 1, giving "100" with pointAt 2 and the text "10.".
    for (; up && i >= 0 && decimal.digits[i] == '9'; --i)
        decimal.digits[i] = '0';
    if (up && i >= 0) {
        ++decimal.digits[i];
    } else if (up) {
        decimal.digits.insert(decimal.digits.begin(), '1');
        ++decimal.pointAt;
    }
}

// Positions before the first digit or past the last read as zeros, which supplies the zeros after
// the point when pointAt is negative.
char digitAt(const DecimalDigits &decimal, int position)
{
    const bool inside = position >= 0 && position < static_cast<int>(decimal.digits.size());
    return inside ? decimal.digits[position] : '0';
}

std::string formatDecimals(double value, int decimals)
{
    if (!std::isfinite(value))
        return shortestDecimal(value);
    DecimalDigits decimal = decimalDigits(std::fabs(value));
    roundHalfAway(decimal, decimals);
    std::string text = value < 0 ? "-" : "";
    for (int i = 0; i < decimal.pointAt; ++i)
        text += digitAt(decimal, i);
    const std::size_t integerEnd = text.size();
    text += '.';
    for (int i = decimal.pointAt; i < decimal.pointAt + decimals; ++i)
        text += digitAt(decimal, i);
    while (text.size() > integerEnd + 1 && text.back() == '0')
        text.pop_back();
    const std::size_t firstDigit = value < 0 ? 1 : 0;
    // Drops leading zeros after the sign, so 0.5 becomes ".5" and zero, first written "0.",
    // becomes ".".
    while (text.size() > firstDigit && text[firstDigit] == '0')
        text.erase(firstDigit, 1);
    return text;
}

} // namespace

std::string formatOneDecimal(double value)
{
    return formatDecimals(value, 1);
}

std::string formatTwoDecimals(double value)
{
    return formatDecimals(value, 2);
}

std::string shortestDecimal(double value)
{
    // Also true for -0.0, which to_chars would write as "-0".
    if (value == 0)
        return "0";
    return significantDigits(value, 15);
}

std::string significantDigits(double value, int digits)
{
    return toChars(value, std::chars_format::general, digits);
}

std::string fixedDecimals(double value, int decimals)
{
    return toChars(value, std::chars_format::fixed, decimals);
}

std::string numberWithSignBlank(double value)
{
    return (value >= 0 ? " " : "") + shortestDecimal(value);
}
