#pragma once

#include <string>

// The scheme and host of each quote service, such as "https://www.google.com". A download is
// given its table, so it can be pointed elsewhere (a test's loopback server).
struct ServiceHosts {
    std::string yahooTable; // Yahoo! Finance's quote table
    std::string google;     // Google Finance
    std::string msn;        // MSN Money
    std::string yahooChart; // Yahoo! Finance's chart data, the service that still answers

    // The services' current HTTPS hosts.
    static ServiceHosts current();
};
