#pragma once

#include <string>
#include <string_view>

// Where a value stands in a URL: each place has its own characters that would change the URL's
// meaning there.
enum class UrlPlace {
    queryValue,  // after "key=": "&", "=", "+", "#" and the like must not show raw
    pathSegment, // between two "/": "/", "?", "#" and the like must not show raw
};

// Every byte outside the characters the place allows raw as %XX (upper-case hex).
std::string percentEncode(std::string_view text, UrlPlace place);

// A ticker for a URL: the services' own escapes first ("^" or "$" or "." in front as "%5E",
// "%24", "%2E"; a colon as fourth character as "%3A", which then leaves the front as typed),
// then every other character percent-encoded for its place.
std::string escapeTicker(std::string_view ticker, UrlPlace place);
