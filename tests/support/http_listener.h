// A small HTTP listener on this machine that answers each request with a reply given whole, as
// bytes, so a test can send what a real server would not: a wrong status, a length the body
// does not fill, no length at all. It records every request it read.

#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>

namespace tarvo::test {

class HttpListener : public QObject {
public:
    // The n-th request gets `replies[n]`; those past the list get `reply(201)`. The connection is
    // closed after each reply.
    explicit HttpListener(QList<QByteArray> replies);

    quint16 port() const;
    // Each request read, head and body.
    const QList<QByteArray>& requests() const { return m_requests; }
    // Each reply is written this long after its request was read (0: at once).
    void setReplyDelay(int milliseconds) { m_replyDelayMilliseconds = milliseconds; }
    // How many replies were written.
    int repliesWritten() const { return m_repliesWritten; }

    // "HTTP/1.1 <status>" with `body` and its Content-Length.
    static QByteArray reply(int status, const QByteArray& body = {});

private:
    QTcpServer m_server;
    QList<QByteArray> m_replies;
    QList<QByteArray> m_requests;
    int m_replyDelayMilliseconds = 0;
    int m_repliesWritten = 0;
};

}  // namespace tarvo::test
