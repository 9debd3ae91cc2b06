#pragma once

#include "download/fetcher.h"

#include <QNetworkAccessManager>
#include <QPointer>

class QEventLoop;
class QNetworkReply;

// A Fetcher over HTTP and HTTPS as a current desktop browser asks: one GET waited on with a local
// event loop, redirects followed a few times and never from HTTPS to HTTP, a gzip body decoded
// here (so a cut one is noticed), the body kept in memory up to a size limit before and after
// decoding, the proxy the environment names used. abort ends the request or the wait in progress.
class NetworkFetcher : public Fetcher {
public:
    static constexpr int defaultTimeLimitMs = 20000;
    static constexpr qint64 maxReplyBytes = 32 * 1024 * 1024;
    static constexpr int maxRedirects = 5;
    // Services turn away clients that do not look like a browser.
    static constexpr const char *userAgent = "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) "
                                             "Chrome/131.0.0.0 Safari/537.36";

    NetworkFetcher();

    FetchReply fetch(const std::string &url, int timeLimitMs) override;
    bool wait(int milliseconds) override;
    void abort();
    // The longest a request may take, from the request to the reply's end.
    void setTimeLimitMs(int milliseconds) { timeLimitMs_ = milliseconds; }

private:
    QNetworkAccessManager manager_;
    QPointer<QNetworkReply> reply_;
    QPointer<QEventLoop> waiting_;
    bool aborted_ = false;
    int timeLimitMs_ = defaultTimeLimitMs;
};
