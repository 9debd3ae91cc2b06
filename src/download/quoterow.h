#pragma once

#include <string>

// One trading day of a service's reply, its texts as the service gave them.
struct QuoteRow {
    std::string date;
    std::string open;
    std::string high;
    std::string low;
    std::string close;
    std::string volume; // empty when the reply's line has none
};

// At most this many rows are kept of one ticker's reply; the rest of the reply is ignored.
inline constexpr int maxReplyRows = 3000;
