#include "loopbackserver.h"

#include <QSslServer>
#include <QTcpSocket>

LoopbackServer::LoopbackServer(Handler handler, std::unique_ptr<QTcpServer> server)
    : handler_(std::move(handler)), server_(std::move(server))
{
    // The program asks through the proxy the environment names; the loopback server is reached
    // directly.
    for (const char *name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(name);
    QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, server_.get(), [this] {
        while (QTcpSocket *socket = server_->nextPendingConnection())
            serve(socket);
    });
    if (!server_->listen(QHostAddress::LocalHost))
        qFatal("loopback server cannot listen");
}

LoopbackServer::~LoopbackServer() = default;

QByteArray LoopbackServer::origin() const
{
    const bool secure = qobject_cast<QSslServer *>(server_.get()) != nullptr;
    return (secure ? "https://127.0.0.1:" : "http://127.0.0.1:") + QByteArray::number(server_->serverPort());
}

void LoopbackServer::serve(QTcpSocket *socket)
{
    auto received = std::make_shared<QByteArray>();
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
        *received += socket->readAll();
        const qsizetype headerEnd = received->indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QList<QByteArray> lines = received->left(headerEnd).split('\n');
        Request request{lines.first().split(' ').value(1), {}};
        for (const QByteArray &line : lines)
            if (line.toLower().startsWith("user-agent:"))
                request.userAgent = line.mid(11).trimmed();
        received->clear();
        requests.append(request);
        const QByteArray reply = handler_(request.target);
        if (reply.isEmpty())
            return;
        // One request a connection: a request sent after this one on the closing connection is
        // sent again by the client on a new one, and recorded there.
        socket->disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
        socket->write(reply);
        socket->disconnectFromHost();
    });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

QByteArray LoopbackServer::ok(const QByteArray &body)
{
    return status(200, body);
}

QByteArray LoopbackServer::status(int code, const QByteArray &body)
{
    return "HTTP/1.1 " + QByteArray::number(code) + " X\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

QByteArray LoopbackServer::redirect(const QByteArray &location)
{
    return "HTTP/1.1 302 Found\r\nLocation: " + location + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}
