#pragma once

#include <optional>
#include <string>

// How one request ended, and the reply's body when it came whole.
struct FetchReply {
    enum class Result {
        received,    // the whole body is in body
        failed,      // no usable reply: network error, HTTP status 400 or more, a cut body, size limit
        timedOut,    // the time limit passed before the reply ended
        rateLimited, // status 429 or 503: the service asks to be called later
    };
    Result result = Result::failed;
    std::string body;
    // A rate limit's Retry-After in whole seconds, when the reply gave one as a number.
    std::optional<int> retryAfterSeconds;
};

// Fetches one URL into memory. Waits for the end of the transfer; pending window events run
// meanwhile.
class Fetcher {
public:
    virtual ~Fetcher() = default;
    // The request is given up after timeLimitMs at most (the fetcher's own limit may be shorter).
    virtual FetchReply fetch(const std::string &url, int timeLimitMs) = 0;
    // Waits the time with pending window events running; false when the wait was cut short by a
    // stop.
    virtual bool wait(int milliseconds) = 0;
};
