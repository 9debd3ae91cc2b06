#include "download/networkfetcher.h"

#include "orvenixversion.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {

QNetworkRequest requestFor(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(NetworkFetcher::maxRedirects);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Orvenix/" ORVENIX_VERSION));
    return request;
}

// The reply's bytes go to the file as they arrive; false when the file refuses them or the reply
// outgrows the limit.
struct Sink {
    QFile &file;
    bool fileFailed = false;
    bool tooLarge = false;

    bool take(QNetworkReply &reply)
    {
        const QByteArray bytes = reply.readAll();
        if (file.size() + bytes.size() > NetworkFetcher::maxReplyBytes)
            tooLarge = true;
        else if (file.write(bytes) != bytes.size())
            fileFailed = true;
        return !tooLarge && !fileFailed;
    }
};

bool succeeded(const QNetworkReply &reply)
{
    return reply.error() == QNetworkReply::NoError &&
           reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() < 400;
}

} // namespace

NetworkFetcher::NetworkFetcher()
{
    QNetworkProxyFactory::setUseSystemConfiguration(true);
}

FetchResult NetworkFetcher::fetch(const std::string &url, const std::string &file)
{
    QFile out(QFile::decodeName(QByteArray::fromStdString(file)));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return FetchResult::fileFailed;
    const QUrl target = QUrl::fromEncoded(QByteArray::fromStdString(url), QUrl::StrictMode);
    if (!target.isValid())
        return FetchResult::failed;
    QNetworkReply *reply = manager_.get(requestFor(target));
    reply_ = reply;
    Sink sink{out};
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&sink, reply] {
        if (!sink.take(*reply))
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    limit.start(timeLimitMs_);
    if (!reply->isFinished())
        loop.exec();
    const bool whole = reply->isFinished() && succeeded(*reply) && sink.take(*reply) && out.flush();
    reply->disconnect();
    reply->abort();
    reply->deleteLater();
    if (sink.fileFailed || (!whole && out.error() != QFileDevice::NoError))
        return FetchResult::fileFailed;
    return whole ? FetchResult::saved : FetchResult::failed;
}

void NetworkFetcher::abort()
{
    if (reply_)
        reply_->abort();
}
