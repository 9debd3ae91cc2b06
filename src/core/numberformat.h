#pragma once

#include <string>

// Numbers written for display, as the program's number formats do. Every number the program
// writes goes through these: they use "." and no grouping whatever the locale says.
//
// formatOneDecimal ("###.#") and formatTwoDecimals ("#####.##") round the value to one or two
// decimals, half away from zero on its 15-significant-digit decimal form (so 2.25 gives 2.3
// and 0.15 gives .2), and write no leading zero before the point, no trailing zero after it,
// and always the point: 0.5 -> ".5", 3 -> "3.", 12.346 -> "12.35" (two decimals), 0.004 -> ".".
// A negative value keeps its sign even when it rounds to zero: -0.04 -> "-." (one decimal).
std::string formatOneDecimal(double value);
std::string formatTwoDecimals(double value);

// The shortest decimal form of a number for messages: 6 -> "6", 2.5 -> "2.5", -1 -> "-1",
// at most 15 significant digits, no leading blank.
std::string shortestDecimal(double value);

// A number written back into a box or a text: its shortest decimal form after a blank where a
// minus sign would stand, 6 -> " 6", -1 -> "-1", 0 -> " 0".
std::string numberWithSignBlank(double value);

// printf's "%.<digits>g" and "%.<decimals>f" as in the C locale: significantDigits(0.1, 9) ->
// "0.1", significantDigits(-0.0608012439, 9) -> "-0.0608012439", fixedDecimals(2.5, 0) -> "2".
std::string significantDigits(double value, int digits);
std::string fixedDecimals(double value, int decimals);
