#pragma once

#include <optional>
#include <string_view>

// The day a service's date text names, as days since 1 January 1970, so a ticker's rows can be put
// in order whatever order the reply gave them in. The forms read are those the services write:
// 20240102 (the chart data), 2024-01-02, 1/2/2024 (month first) and 2-Jan-24 or 2-Jan-2024 (a
// two-digit year 69 to 99 in the 1900s, 00 to 68 in the 2000s). None for anything else or a day
// the calendar does not have.
std::optional<int> replyDay(std::string_view date);
