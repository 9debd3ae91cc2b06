#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The last day of a download's two-year period as its URLs carry it, from the three date boxes as
// typed (the month counting from 1).
struct DateParts {
    std::string month0;    // month - 1, "0"-prefixed when not negative: April "03", December "011"
    std::string dayText;   // the day box as typed
    std::string yearText;  // the year box as typed
    std::string startYear; // year - 2: "2004" for 2006
    std::string monthText; // the month box as typed
    std::string monthName; // "Jan".."Dec" for the month rounded, empty for 0 or out of range

    // The period in Unix seconds (UTC midnights): from the same day two years earlier to the day
    // after the last day. None when month or day cannot name a day.
    struct Period {
        std::int64_t start = 0;
        std::int64_t end = 0;
    };
    std::optional<Period> period;

    static DateParts fromBoxes(std::string_view month, std::string_view day, std::string_view year);
};

// The English month abbreviation the services use, "Jan" to "Dec" for 1 to 12, empty otherwise.
std::string_view monthAbbreviation(int month);
