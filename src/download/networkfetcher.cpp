#include "download/networkfetcher.h"

#include "download/gzipbody.h"

#include <QEventLoop>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace {

QNetworkRequest requestFor(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(NetworkFetcher::maxRedirects);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray(NetworkFetcher::userAgent));
    request.setRawHeader("Accept", "*/*");
    // Asked for here, Qt hands the gzip body over undecoded: its own decoding takes a cut body for
    // a whole one.
    request.setRawHeader("Accept-Encoding", "gzip");
    return request;
}

// The reply's bytes kept as they arrive; false once the reply outgrows the limit.
struct Sink {
    QByteArray bytes;
    bool tooLarge = false;

    bool take(QNetworkReply &reply)
    {
        const QByteArray more = reply.readAll();
        if (bytes.size() + more.size() > NetworkFetcher::maxReplyBytes)
            tooLarge = true;
        else
            bytes += more;
        return !tooLarge;
    }
};

int statusOf(const QNetworkReply &reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Retry-After as delay-seconds; an HTTP date or anything else gives none.
std::optional<int> retryAfterOf(const QNetworkReply &reply)
{
    const QByteArray text = reply.rawHeader("Retry-After").trimmed();
    bool ok = false;
    const int seconds = text.toInt(&ok);
    if (!ok || seconds < 0 || text.startsWith('+'))
        return std::nullopt;
    return seconds;
}

// The body as the service meant it: decoded when gzip, none when coded otherwise or cut.
std::optional<std::string> decodedBody(const QNetworkReply &reply, const QByteArray &bytes)
{
    const QByteArray coding = reply.rawHeader("Content-Encoding").trimmed().toLower();
    if (coding.isEmpty() || coding == "identity")
        return bytes.toStdString();
    if (coding == "gzip" || coding == "x-gzip")
        return gunzipBody(std::string_view(bytes.constData(), std::size_t(bytes.size())),
                          std::size_t(NetworkFetcher::maxReplyBytes));
    return std::nullopt;
}

FetchReply replyOf(const QNetworkReply &reply, const Sink &sink, bool timedOut)
{
    FetchReply result;
    if (timedOut) {
        result.result = FetchReply::Result::timedOut;
        return result;
    }
    const int status = statusOf(reply);
    if (status == 429 || status == 503) {
        result.result = FetchReply::Result::rateLimited;
        result.retryAfterSeconds = retryAfterOf(reply);
        return result;
    }
    if (!reply.isFinished() || reply.error() != QNetworkReply::NoError || status >= 400 || sink.tooLarge)
        return result;
    if (std::optional<std::string> body = decodedBody(reply, sink.bytes)) {
        result.result = FetchReply::Result::received;
        result.body = std::move(*body);
    }
    return result;
}

} // namespace

NetworkFetcher::NetworkFetcher()
{
    QNetworkProxyFactory::setUseSystemConfiguration(true);
}

FetchReply NetworkFetcher::fetch(const std::string &url, int timeLimitMs)
{
    aborted_ = false;
    const QUrl target = QUrl::fromEncoded(QByteArray::fromStdString(url), QUrl::StrictMode);
    if (!target.isValid())
        return {};
    QNetworkReply *reply = manager_.get(requestFor(target));
    reply_ = reply;
    Sink sink;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    // Never early: a run's last request is given exactly the time the run has left.
    limit.setTimerType(Qt::PreciseTimer);
    bool timedOut = false;
    QObject::connect(&limit, &QTimer::timeout, reply, [&timedOut, reply] {
        timedOut = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&sink, reply] {
        if (!sink.take(*reply))
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    limit.start(std::max(0, std::min(timeLimitMs, timeLimitMs_)));
    if (!reply->isFinished())
        loop.exec();
    // An aborted reply is closed and has nothing more to give.
    if (reply->isOpen())
        sink.take(*reply);
    const FetchReply result = replyOf(*reply, sink, timedOut);
    reply->disconnect();
    reply->abort();
    reply->deleteLater();
    return result;
}

bool NetworkFetcher::wait(int milliseconds)
{
    aborted_ = false;
    QEventLoop loop;
    waiting_ = &loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    return !aborted_;
}

void NetworkFetcher::abort()
{
    aborted_ = true;
    if (reply_)
        reply_->abort();
    if (waiting_)
        waiting_->quit();
}
