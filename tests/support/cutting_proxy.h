// A TCP forwarder on this machine in front of another loopback server, which can cut one
// connection on the way: once a given number of bytes of a request went through, or of the answer
// to it came back; or hold the requests of one method unanswered. It stands between the
// application and a server the test runs, so a transfer can be broken off at a chosen point.

#pragma once

#include <QByteArray>
#include <QObject>
#include <QTcpServer>
#include <QUrl>
#include <functional>

namespace tarvo::test {

class CuttingProxy : public QObject {
public:
    enum class Side { Request, Answer };

    // Forwards every connection to `target`'s host and port.
    explicit CuttingProxy(const QUrl& target);
    ~CuttingProxy() override;

    // `target` with this forwarder's host and port in its place: the same paths reach the target
    // through it.
    QUrl address() const;

    // From now on every request starting with `method` (as "PUT" or "GET") loses its connection,
    // both ways, once `bytes` of its `side` went through: the network stack's own retries of it
    // too.
    void cutEvery(const QByteArray& method, Side side, qint64 bytes);
    void stopCutting();
    // From now on every request starting with `method` is held: it never reaches the target and
    // gets no answer, its connection left open, as a store that stops answering it.
    void holdEvery(const QByteArray& method);
    void stopHolding();
    // Once: when the answer to a request whose bytes hold `marker` starts to come back, `action`
    // runs (it may kill the server) and the connection is cut before any answer byte passes, as
    // when a server dies between doing the work and replying.
    void onAnswerTo(const QByteArray& marker, std::function<void()> action);
    // Once: when `bytes` of the answer to a request starting with `method` have come back
    // through, `action` runs (it may stop the target); the connection goes on as before.
    void onAnswerBytes(const QByteArray& method, qint64 bytes, std::function<void()> action);
    // How many connections were cut so far.
    int cuts() const { return m_cuts; }

private:
    struct Link;
    void accept();
    void forward(Link* link, Side side);
    // Ends both sockets: at once when `cut`, else once what was written went.
    void close(Link* link, bool cut);

    QTcpServer m_server;
    QUrl m_target;
    QByteArray m_method;  // "<method> " of the requests cut
    Side m_side = Side::Request;
    qint64 m_bytes = -1;  // negative: no cut armed
    int m_cuts = 0;
    QByteArray m_answerMarker;
    std::function<void()> m_answerAction;
    QByteArray m_heldMethod;     // "<method> " of the requests held; empty: none
    QByteArray m_watchedMethod;  // "<method> " of the answers onAnswerBytes watches
    qint64 m_watchedBytes = 0;
    std::function<void()> m_watchedAction;
};

}  // namespace tarvo::test
