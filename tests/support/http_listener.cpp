// A request is whole once its head and the body its Content-Length announces have arrived.

#include "support/http_listener.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace tarvo::test {

namespace {

// The length of the whole request in `buffer`, or -1 while it is not all there.
qsizetype requestLength(const QByteArray& buffer) {
    // With "POST / HTTP/1.1", "Content-Length: 5" and the body "hello", the blank line is found at
    // 34, so the whole is 34 + 4 + 5 = 43 bytes; at 40 bytes the answer is still -1.
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        return -1;
    }
    // Header names may come in any case.
    const QByteArray head = buffer.left(end).toLower();
    const qsizetype at = head.indexOf("content-length:");
    qsizetype length = 0;
    if (at >= 0) {
        // sizeof counts the closing zero of the literal, hence the - 1.
        const qsizetype from = at + qsizetype(sizeof("content-length:")) - 1;
        qsizetype to = head.indexOf("\r\n", from);
        // The last header has no line end here, as the head was cut before it.
        if (to < 0) {
            to = head.size();
        }
        length = head.mid(from, to - from).trimmed().toLongLong();
    }
    const qsizetype whole = end + 4 + length;
    return buffer.size() < whole ? -1 : whole;
}

}  // namespace

HttpListener::HttpListener(QList<QByteArray> replies) : m_replies(std::move(replies)) {
    // No port is named, so the system picks a free one, which port() tells.
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            // A request may arrive in pieces; each connection gathers its own.
            auto buffer = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
                buffer->append(socket->readAll());
                const qsizetype whole = requestLength(*buffer);
                if (whole < 0) {
                    return;
                }
                m_requests << buffer->left(whole);
                // The request is already in the list, so the first one takes reply 0.
                const QByteArray answer = m_replies.value(m_requests.size() - 1, reply(201));
                // With the socket as context, a delayed reply is dropped, and not counted, if the
                // socket is deleted first.
                QTimer::singleShot(m_replyDelayMilliseconds, socket, [this, socket, answer] {
                    socket->write(answer);
                    socket->disconnectFromHost();
                    ++m_repliesWritten;
                });
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

quint16 HttpListener::port() const {
    return m_server.serverPort();
}

QByteArray HttpListener::reply(int status, const QByteArray& body) {
    // The body is appended after the conversion, so its bytes go out unchanged.
    return QStringLiteral("HTTP/1.1 %1 Reply\r\nContent-Length: %2\r\n\r\n")
               .arg(status)
               .arg(body.size())
               .toLatin1() +
           body;
}

}  // namespace tarvo::test
