#pragma once

#include "download/fetcher.h"

#include <QNetworkAccessManager>
#include <QPointer>

class QNetworkReply;

// A Fetcher over HTTP and HTTPS: one GET waited on with a local event loop, redirects followed a
// few times and never from HTTPS to HTTP, the reply streamed into the file up to a size limit, the
// proxy the environment names used. abort ends the request in progress as a failure.
class NetworkFetcher : public Fetcher {
public:
    static constexpr int defaultTimeLimitMs = 20000;
    static constexpr qint64 maxReplyBytes = 32 * 1024 * 1024;
    static constexpr int maxRedirects = 5;

    NetworkFetcher();

    FetchResult fetch(const std::string &url, const std::string &file) override;
    void abort();
    // The whole request's time limit, from the request to the reply's end.
    void setTimeLimitMs(int milliseconds) { timeLimitMs_ = milliseconds; }

private:
    QNetworkAccessManager manager_;
    QPointer<QNetworkReply> reply_;
    int timeLimitMs_ = defaultTimeLimitMs;
};
