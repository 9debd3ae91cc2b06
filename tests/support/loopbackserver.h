#pragma once

#include <QByteArray>
#include <QList>
#include <QTcpServer>

#include <functional>
#include <memory>

class QTcpSocket;

// The bytes gzip-coded, as a server sends a "Content-Encoding: gzip" body.
QByteArray gzipBytes(const QByteArray &bytes);

// A real HTTP server on the loopback interface, answering each request with the bytes its handler
// chooses for the request's target, then closing the connection. It records every request.
class LoopbackServer {
public:
    struct Request {
        QByteArray target; // "/table.csv?s=IBM&..."
        QByteArray userAgent;
        QList<QByteArray> headerLines; // "Name: value", as sent

        // The value of the named header (any case), empty when not sent.
        QByteArray header(const QByteArray &name) const;
    };
    // The whole HTTP reply; an empty reply leaves the request waiting forever.
    using Handler = std::function<QByteArray(const QByteArray &target)>;
    using RequestHandler = std::function<QByteArray(const Request &request)>;

    // Serves on the given server (a QSslServer for HTTPS), by default plain HTTP.
    explicit LoopbackServer(Handler handler, std::unique_ptr<QTcpServer> server = std::make_unique<QTcpServer>());
    explicit LoopbackServer(RequestHandler handler,
                            std::unique_ptr<QTcpServer> server = std::make_unique<QTcpServer>());
    ~LoopbackServer();

    // "http://127.0.0.1:PORT" (or https).
    QByteArray origin() const;
    QList<Request> requests;

    static QByteArray ok(const QByteArray &body);
    static QByteArray status(int code, const QByteArray &body = {});
    static QByteArray redirect(const QByteArray &location);
    // A 429 or 503 answer, with a Retry-After header when retryAfter is not empty.
    static QByteArray rateLimited(int code, const QByteArray &retryAfter);
    // The body gzip-coded, cut to its first keptBytes coded bytes when keptBytes is given.
    static QByteArray gzipped(const QByteArray &body, qsizetype keptBytes = -1);
    // A chunked body of the given chunks, with its closing empty chunk when ended.
    static QByteArray chunked(const QList<QByteArray> &chunks, bool ended, const QByteArray &extraHeaders = {});
    // A Content-Length larger than the body sent.
    static QByteArray shortOf(const QByteArray &body, qsizetype declaredLength);

private:
    void serve(QTcpSocket *socket);

    RequestHandler handler_;
    std::unique_ptr<QTcpServer> server_;
};
