// Hostile and ordinary traffic to a server program on this machine, written straight onto
// connections of their own: many requests at once, requests from another loopback address, bodies
// left unfinished, and how long each answer took. Every connection is bounded in time and closed
// when the object goes.

#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <functional>

class QTcpSocket;

namespace tarvo::test {

// What one connection got back.
struct RawAnswer {
    bool answered = false;  // a whole response arrived before the connection ended
    int status = 0;         // its HTTP status
    QByteArray body;
    qint64 milliseconds = -1;  // from the first byte sent to the end of the response
};

class RawTraffic : public QObject {
public:
    // The server listens on `port` of 127.0.0.1.
    explicit RawTraffic(quint16 port);
    ~RawTraffic() override;

    // Sends `bytes` on a new connection from `from`; `done` runs with the answer once the
    // server closes the connection (or the wait runs out). Answers are collected in order of
    // sending.
    int send(const QByteArray& bytes, const QHostAddress& from = QHostAddress::LocalHost,
             std::function<void(const RawAnswer&)> done = {});
    // The same, the connection's sending side shut down (a half-close) once `bytes` are written.
    int sendAndShutDown(const QByteArray& bytes,
                        const QHostAddress& from = QHostAddress::LocalHost);
    // The same from an IPv4 address, the connection made and `bytes` written at once, before the
    // event loop runs again (as a client on a thread of its own does).
    int sendAtOnce(const QByteArray& bytes, const QHostAddress& from);
    // Opens a connection that sends `bytes` and then keeps it open without sending more, or with
    // `byteEveryMs`, sending one more byte that often, never finishing its request.
    void hold(const QByteArray& bytes, const QHostAddress& from = QHostAddress::LocalHost,
              int byteEveryMs = 0);
    // The same, opened again each time the server closes it, until the object goes.
    void keepHolding(const QByteArray& bytes, const QHostAddress& from, int byteEveryMs = 0);

    // Runs the event loop until every sent request is answered or `milliseconds` passed; false
    // when some are still waiting.
    bool waitForAll(int milliseconds);
    // Runs the event loop for `milliseconds`.
    void pass(int milliseconds);
    // Runs the event loop until `done` holds or `milliseconds` passed; whether it holds.
    bool passUntil(const std::function<bool()>& done, int milliseconds);

    const QList<RawAnswer>& answers() const { return m_answers; }
    // The connections that hold unfinished requests, and how many of them the server closed.
    int heldClosed() const;
    // How many times the server closed a connection that keepHolding opened.
    int reopened() const { return m_reopened; }

private:
    QTcpSocket* open(const QHostAddress& from);
    int send(const QByteArray& bytes, const QHostAddress& from,
             std::function<void(const RawAnswer&)> done, bool shutDown);
    // Collects the answer of the connection into answers() (see send).
    int track(QTcpSocket* socket, std::function<void(const RawAnswer&)> done);

    quint16 m_port;
    QList<RawAnswer> m_answers;
    QList<QTcpSocket*> m_held;
    int m_pending = 0;
    int m_reopened = 0;
    bool m_ending = false;
};

// The peak resident memory of the process (VmHWM of /proc), in MiB; -1 when it cannot be read.
qint64 peakResidentMiB(qint64 processId);

// The sockets the process holds open now (its descriptors of /proc that name a socket).
int openSockets(qint64 processId);

// The application's update check, which needs no account.
QByteArray appUpdatesCheck();

// A log-in request from a client: its login, password and device as the log-in window sends them.
QByteArray logInRequest(const QString& login, const QString& password,
                        const QString& deviceSecret = {});

}  // namespace tarvo::test
