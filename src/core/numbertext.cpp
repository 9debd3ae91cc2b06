/*
 * Recognises the syntax described in the header by scanning characters by hand, then converts that
 * span with std::from_chars, which ignores the locale. The sign is removed before conversion and
 * applied after; an out-of-range result becomes infinity with the overflow flag, or zero, by the
 * decimal exponent of the first significant digit.
 */
#include "core/numbertext.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t digitRun(std::string_view text, std::size_t from)
{
    std::size_t end = from;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    return end - from;
}

// from_chars reports both overflow and underflow as out of range; the decimal magnitude of the
// first significant digit tells them apart.
bool magnitudeOverflows(std::string_view number)
{
    const std::size_t exponentAt = std::min(number.find_first_of("eE"), number.size());
    const std::string_view mantissa = number.substr(0, exponentAt);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = std::min(mantissa.find_first_of("123456789"), mantissa.size());
    // Integer digits from the first nonzero one, or minus the zeros between point and it: "123.4"
    // gives 3, "0.05" gives -1; "1e400" then sums to 401, an overflow, "1e-400" to -399, an
    // underflow.
    const long long magnitude = first < point ? static_cast<long long>(point - first)
                                              : -static_cast<long long>(first - point - 1);
    long long exponent = 0;
    for (char c : number.substr(std::min(exponentAt + 1, number.size())))
        if (isDigit(c))
            exponent = std::min(exponent * 10 + (c - '0'), 1000000000LL);
    // The mantissa's sign is already gone, so a minus after the exponent mark belongs to the
    // exponent.
    const bool negativeExponent = number.find('-', exponentAt) != std::string_view::npos;
    return magnitude + (negativeExponent ? -exponent : exponent) > 0;
}

ParsedNumber parseNumber(std::string_view number)
{
    // from_chars takes no leading '+', so either sign is removed here and a minus is applied to
    // the result.
    const bool negative = !number.empty() && number.front() == '-';
    if (!number.empty() && (number.front() == '+' || negative))
        number.remove_prefix(1);
    ParsedNumber parsed;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), parsed.value);
    if (result.ec == std::errc::result_out_of_range) {
        parsed.overflow = magnitudeOverflows(number);
        parsed.value = parsed.overflow ? HUGE_VAL : 0.0;
    }
    if (negative)
        parsed.value = -parsed.value;
    return parsed;
}

} // namespace

std::size_t numberPrefixLength(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t integerDigits = digitRun(text, i);
    i += integerDigits;
    std::size_t fractionDigits = 0;
    if (i < text.size() && text[i] == '.') {
        fractionDigits = digitRun(text, i + 1);
        i += 1 + fractionDigits;
    }
    // A sign or point alone is no number: "-." gives 0.
    if (integerDigits + fractionDigits == 0)
        return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t e = i + 1;
        if (e < text.size() && (text[e] == '+' || text[e] == '-'))
            ++e;
        const std::size_t exponentDigits = digitRun(text, e);
        // A mark without digits is not part of the number: "2e" and "2e+" give length 1.
        if (exponentDigits > 0)
            i = e + exponentDigits;
    }
    return i;
}

bool isNumericField(std::string_view field)
{
    return !field.empty() && numberPrefixLength(field) == field.size();
}

ParsedNumber leadingNumber(std::string_view text)
{
    // Text after the number is ignored: " 12.5abc" gives 12.5.
    const std::size_t start = std::min(text.find_first_not_of(" \t"), text.size());
    text.remove_prefix(start);
    return parseNumber(text.substr(0, numberPrefixLength(text)));
}
