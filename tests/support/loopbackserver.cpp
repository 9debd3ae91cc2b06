/*
 * Runs the loopback HTTP server. Each connection buffers bytes until the header ends, then records
 * the parsed request, hands it to the handler and writes back its bytes before closing. The static
 * helpers build the reply texts handlers return, including deliberately incomplete ones: a cut
 * gzip stream, unfinished chunks and a short body.
 */
#include "loopbackserver.h"

#include <QSslServer>
#include <QTcpSocket>

#include <zlib.h>

QByteArray gzipBytes(const QByteArray &bytes)
{
    z_stream stream{};
    // 16 + MAX_WBITS asks zlib for a gzip header and trailer instead of the zlib wrapper, as
    // Content-Encoding: gzip needs.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        qFatal("zlib cannot start");
    // deflateBound sizes the buffer for the worst case, so one Z_FINISH call reaches the stream
    // end. The buffer is then cut to total_out.
    QByteArray coded(qsizetype(deflateBound(&stream, uLong(bytes.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef *>(coded.data());
    stream.avail_out = uInt(coded.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        qFatal("zlib cannot code");
    coded.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return coded;
}

QByteArray LoopbackServer::Request::header(const QByteArray &name) const
{
    // Names compare in lower case with the colon added, so "user-agent" matches "User-Agent: x"
    // but not "User-Agent-Extra: y". The first matching line wins.
    const QByteArray prefix = name.toLower() + ':';
    for (const QByteArray &line : headerLines)
        if (line.toLower().startsWith(prefix))
            return line.mid(prefix.size()).trimmed();
    return {};
}

LoopbackServer::LoopbackServer(Handler handler, std::unique_ptr<QTcpServer> server)
    : LoopbackServer(
          RequestHandler([handler = std::move(handler)](const Request &request) { return handler(request.target); }),
          std::move(server))
{
}

LoopbackServer::LoopbackServer(RequestHandler handler, std::unique_ptr<QTcpServer> server)
    : handler_(std::move(handler)), server_(std::move(server))
{
    // The program asks through the proxy the environment names; the loopback server is reached
    // directly.
    for (const char *name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(name);
    QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, server_.get(), [this] {
        // Drains every pending connection on each signal, as several may be waiting at once.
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
    // The buffer is shared by the connection's readyRead calls, as the header may arrive in
    // several reads. Clearing it later also drops any body bytes.
    auto received = std::make_shared<QByteArray>();
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
        *received += socket->readAll();
        const qsizetype headerEnd = received->indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QList<QByteArray> lines = received->left(headerEnd).split('\n');
        // The target is the second word of the request line, as "/x" in "GET /x HTTP/1.1".
        // Trimming the header lines drops the \r left by splitting on \n.
        Request request{lines.first().split(' ').value(1), {}, {}};
        for (const QByteArray &line : lines.mid(1))
            request.headerLines.append(line.trimmed());
        request.userAgent = request.header("User-Agent");
        received->clear();
        // The request is recorded before the handler runs, so one left waiting by an empty reply
        // is still counted.
        requests.append(request);
        const QByteArray reply = handler_(request);
        if (reply.isEmpty())
            return;
        // One request a connection: a request sent after this one on the closing connection is
        // sent again by the client on a new one, and recorded there.
        socket->disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
        socket->write(reply);
        // disconnectFromHost lets the written reply go out before closing, and the socket deletes
        // itself once disconnected.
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
    // Every status line carries the reason phrase "X", whatever the code.
    return "HTTP/1.1 " + QByteArray::number(code) + " X\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

QByteArray LoopbackServer::redirect(const QByteArray &location)
{
    return "HTTP/1.1 302 Found\r\nLocation: " + location + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

QByteArray LoopbackServer::rateLimited(int code, const QByteArray &retryAfter)
{
    const QByteArray header = retryAfter.isEmpty() ? QByteArray() : "Retry-After: " + retryAfter + "\r\n";
    return "HTTP/1.1 " + QByteArray::number(code) + " X\r\n" + header +
           "Content-Length: 0\r\nConnection: close\r\n\r\n";
}

QByteArray LoopbackServer::gzipped(const QByteArray &body, qsizetype keptBytes)
{
    const QByteArray whole = gzipBytes(body);
    // The cut is of the coded bytes, and Content-Length counts only what is kept, so the HTTP body
    // arrives whole while the gzip stream ends early.
    const QByteArray coded = keptBytes < 0 ? whole : whole.left(keptBytes);
    return "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: " + QByteArray::number(coded.size()) +
           "\r\nConnection: close\r\n\r\n" + coded;
}

QByteArray LoopbackServer::chunked(const QList<QByteArray> &chunks, bool ended, const QByteArray &extraHeaders)
{
    // extraHeaders goes in as given, so each of its lines must already end with \r\n.
    QByteArray reply = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n" + extraHeaders + "Connection: close\r\n\r\n";
    for (const QByteArray &chunk : chunks)
        reply += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
    return ended ? reply + "0\r\n\r\n" : reply;
}

QByteArray LoopbackServer::shortOf(const QByteArray &body, qsizetype declaredLength)
{
    return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(declaredLength) +
           "\r\nConnection: close\r\n\r\n" + body;
}
