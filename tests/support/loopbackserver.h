#pragma once

#include <QByteArray>
#include <QList>
#include <QTcpServer>

#include <functional>
#include <memory>

class QTcpSocket;

// A real HTTP server on the loopback interface, answering each request with the bytes its handler
// chooses for the request's target, then closing the connection. It records every request.
class LoopbackServer {
public:
    struct Request {
        QByteArray target; // "/table.csv?s=IBM&..."
        QByteArray userAgent;
    };
    // The whole HTTP reply; an empty reply leaves the request waiting forever.
    using Handler = std::function<QByteArray(const QByteArray &target)>;

    // Serves on the given server (a QSslServer for HTTPS), by default plain HTTP.
    explicit LoopbackServer(Handler handler, std::unique_ptr<QTcpServer> server = std::make_unique<QTcpServer>());
    ~LoopbackServer();

    // "http://127.0.0.1:PORT" (or https).
    QByteArray origin() const;
    QList<Request> requests;

    static QByteArray ok(const QByteArray &body);
    static QByteArray status(int code, const QByteArray &body = {});
    static QByteArray redirect(const QByteArray &location);

private:
    void serve(QTcpSocket *socket);

    Handler handler_;
    std::unique_ptr<QTcpServer> server_;
};
