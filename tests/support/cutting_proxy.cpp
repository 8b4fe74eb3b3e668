// The forwarder's connections: each accepted socket paired with one to the target, bytes passed
// on as they arrive, and the one armed cut.

#include "support/cutting_proxy.h"

#include <QTcpSocket>
#include <algorithm>
#include <utility>

namespace tarvo::test {

// One Link is allocated per accepted connection, shared by the lambdas of both sockets and freed
// in close(). It must not be touched after close() returns.
struct CuttingProxy::Link {
    // Null once closing has begun; forward() and close() test it first.
    QTcpSocket* client = nullptr;
    QTcpSocket* target = nullptr;
    // The connection carries a request to cut, and how much of the cut side passed since that
    // request began.
    bool marked = false;
    qint64 passed = 0;
    // Its request held the marker of onAnswerTo.
    bool awaited = false;
    // Its request is held (holdEvery): nothing more of it passes.
    bool held = false;
    // Its request is one onAnswerBytes watches, and how much of the answer came back since.
    bool watched = false;
    qint64 answered = 0;
};

// The system picks the listening port, so several proxies can run side by side; address() reports
// it.
CuttingProxy::CuttingProxy(const QUrl& target) : m_target(target) {
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, &CuttingProxy::accept);
}

CuttingProxy::~CuttingProxy() {
    m_server.close();
}

QUrl CuttingProxy::address() const {
    QUrl url = m_target;
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(m_server.serverPort());
    return url;
}

// The added space makes the whole method word match: "PUT " does not match a request starting
// "PUTS ". A limit of 0 cuts before any byte of that side passes.
void CuttingProxy::cutEvery(const QByteArray& method, Side side, qint64 bytes) {
    m_method = method + ' ';
    m_side = side;
    m_bytes = bytes;
}

void CuttingProxy::stopCutting() {
    // A negative limit disarms connections already marked too, because forward() checks it before
    // looking at the mark.
    m_bytes = -1;
}

void CuttingProxy::holdEvery(const QByteArray& method) {
    m_heldMethod = method + ' ';
}

// This affects new requests only; a connection already held stays held until it closes.
void CuttingProxy::stopHolding() {
    m_heldMethod.clear();
}

void CuttingProxy::onAnswerTo(const QByteArray& marker, std::function<void()> action) {
    m_answerMarker = marker;
    m_answerAction = std::move(action);
}

void CuttingProxy::onAnswerBytes(const QByteArray& method, qint64 bytes,
                                 std::function<void()> action) {
    m_watchedMethod = method + ' ';
    m_watchedBytes = bytes;
    m_watchedAction = std::move(action);
}

void CuttingProxy::accept() {
    // One newConnection signal can stand for several waiting connections, so the queue is drained.
    while (QTcpSocket* client = m_server.nextPendingConnection()) {
        auto* link = new Link;
        link->client = client;
        // The target socket is a child of the client socket, so deleting the client deletes both.
        link->target = new QTcpSocket(client);
        connect(client, &QTcpSocket::readyRead, this,
                [this, link] { forward(link, Side::Request); });
        connect(link->target, &QTcpSocket::readyRead, this,
                [this, link] { forward(link, Side::Answer); });
        connect(client, &QTcpSocket::disconnected, this, [this, link] { close(link, false); });
        connect(link->target, &QTcpSocket::disconnected, this,
                [this, link] { close(link, false); });
        // A target that is not listening (it died) refuses the client too.
        connect(link->target, &QTcpSocket::errorOccurred, this,
                [this, link](QAbstractSocket::SocketError error) {
                    // A refused socket was never connected and emits no disconnected signal, so
                    // this case needs its own close.
                    if (error == QAbstractSocket::ConnectionRefusedError) {
                        close(link, true);
                    }
                });
        // Client bytes that arrive before this connection is up wait in the target socket's write
        // buffer.
        link->target->connectToHost(m_target.host(), quint16(m_target.port()));
    }
}

// Handles one chunk as it arrived, in a fixed order: holding, the awaited answer, the watched
// answer, then the cut. Method names are looked for at the start of the chunk, and the marker
// within that chunk alone.
void CuttingProxy::forward(Link* link, Side side) {
    if (link->client == nullptr) {
        return;
    }
    QTcpSocket* from = side == Side::Request ? link->client : link->target;
    QTcpSocket* to = side == Side::Request ? link->target : link->client;
    QByteArray bytes = from->readAll();
    if (side == Side::Request && !m_heldMethod.isEmpty() && bytes.startsWith(m_heldMethod)) {
        link->held = true;
    }
    if (link->held) {
        return;
    }
    if (m_answerAction && side == Side::Request && bytes.contains(m_answerMarker)) {
        link->awaited = true;
    }
    if (link->awaited && side == Side::Answer && m_answerAction) {
        // The action is taken out before it runs, so it fires once and may itself arm another. It
        // runs before the close, so the client sees the connection drop only after the action is
        // done.
        const std::function<void()> action = std::exchange(m_answerAction, nullptr);
        action();
        ++m_cuts;
        close(link, true);
        return;
    }
    if (m_watchedAction && side == Side::Request) {
        link->watched = bytes.startsWith(m_watchedMethod);
        link->answered = 0;
    }
    if (m_watchedAction && link->watched && side == Side::Answer) {
        link->answered += bytes.size();
        if (link->answered >= m_watchedBytes) {
            // The chunk that reaches the threshold is passed on whole before the action runs, and
            // it is not counted towards an armed cut.
            to->write(bytes);
            std::exchange(m_watchedAction, nullptr)();
            return;
        }
    }
    const bool armed = m_bytes >= 0;
    if (armed && side == Side::Request && bytes.startsWith(m_method)) {
        link->marked = true;
        link->passed = 0;
    }
    if (armed && link->marked && side == m_side) {
        // With a limit of 1000 and 900 bytes passed, a chunk of 300 leaves room for 100: those go
        // on, the other 200 are dropped and the connection is cut. A chunk of exactly 100 also
        // cuts. Room turns negative when a smaller limit is armed midway, hence the max below.
        const qint64 room = m_bytes - link->passed;
        if (bytes.size() >= room) {
            to->write(bytes.left(std::max<qint64>(room, 0)));
            // abort() discards unsent data, so the permitted bytes are handed to the system first.
            to->flush();
            ++m_cuts;
            close(link, true);
            return;
        }
        link->passed += bytes.size();
    }
    to->write(bytes);
}

void CuttingProxy::close(Link* link, bool cut) {
    if (link->client == nullptr) {
        return;
    }
    QTcpSocket* client = link->client;
    // Clearing the client and disconnecting the signals come before the sockets are ended, since
    // abort() can emit disconnected at once and would lead back here with the same link.
    link->client = nullptr;
    client->disconnect(this);
    link->target->disconnect(this);
    if (cut) {
        link->target->abort();
        client->abort();
    } else {
        // Answer bytes the target sent just before it closed may still be unread; they go to the
        // client first.
        client->write(link->target->readAll());
        link->target->disconnectFromHost();
        client->disconnectFromHost();  // what was written still goes
    }
    // The target socket goes with its client.
    if (client->state() == QAbstractSocket::UnconnectedState) {
        // A socket already unconnected emits no further disconnected signal, so waiting for one
        // would leave it undeleted.
        client->deleteLater();
    } else {
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
    }
    delete link;
}

}  // namespace tarvo::test
