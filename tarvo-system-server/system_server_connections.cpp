// The server's connections: accepting them from the listen queue within the bounds, the slot a
// new one takes from the slowest request, reading each one's request, and its deadlines.

#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QMetaObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <limits>
#include <vector>

#include "tarvo-system-server/operator_log.h"
#include "tarvo-system-server/server_connection.h"
#include "tarvo-system/invitation_codes.h"
#include "tarvo-system/system_logging.h"

namespace tarvo::system {

namespace {

// While the service prepares its answer, a connection waits without a deadline.
constexpr qint64 kNoDeadline = std::numeric_limits<qint64>::max();
// Bytes a connection's socket buffers before they are read into its request.
constexpr qint64 kSocketBufferBytes = 64 * 1024;
// A body up to this size may use the whole of the bytes held over all connections; a larger one
// leaves the last eighth of them to such small requests, so large ones cannot take them all.
constexpr qint64 kSmallBodyBytes = 256 * 1024;
// A body must bring at least this many bytes a second, counted from the end of its grace after its
// head: one slower is closed, and its slot may be taken by a new connection before. Any link a
// client works over brings far more; a client that sends a byte now and then to hold its slot
// brings less.
constexpr qint64 kLeastBodyBytesPerSecond = 1024;
constexpr qint64 kBodyGraceMilliseconds = 2000;
// A head must bring at least this many bytes a second, counted from the end of its grace after its
// connection stands: a client writes its head at once, in a packet or a few, so a head that keeps
// coming a byte now and then (never idle long) is a client holding its slot.
constexpr qint64 kLeastHeadBytesPerSecond = 1024;
constexpr qint64 kHeadGraceMilliseconds = 1000;
// A head is idle, and its slot may be taken, once nothing came from it this long. A client sends
// its request as soon as it is connected, so one accepted less than this long ago has not been
// slow yet, and its slot is not taken.
constexpr qint64 kIdleMilliseconds = 100;
// A TLS client answers the handshake bytes the server wrote a round trip later, however quickly
// it works: until this long after them its connection is not idle, so that a client far away is
// not taken for a slow one in the middle of its handshake (a round trip over a satellite link is
// well under it).
constexpr qint64 kHandshakeRoundTripMilliseconds = 1000;

// The client's address as the log names it (an IPv4 client without its IPv6 mapping).
QString clientAddressOf(const QTcpSocket* socket) {
    const QHostAddress peer = socket->peerAddress();
    bool mapped = false;
    const quint32 ipv4 = peer.toIPv4Address(&mapped);
    return mapped ? QHostAddress(ipv4).toString() : peer.toString();
}

// Whether bytes the client sent wait to be read: in the socket's buffer, or still in the system's
// (a connection accepted in a burst is read only once the burst is accepted). Such a connection is
// not slow, however long ago its last bytes were read.
bool hasUnreadBytes(QTcpSocket* socket) {
    char byte = 0;
    return socket->bytesAvailable() > 0 ||
           ::recv(int(socket->socketDescriptor()), &byte, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
}

// Qt closes a socket as soon as it reads that its peer ended its sending (a half-close, as a
// client does that sends its request and then shuts its side down). Once a connection's request
// is in nothing more is read from it, so that its answer still goes out: its read buffer is held
// full, by one byte of its own that is never read.
void stopReading(QTcpSocket* socket) {
    socket->setReadBufferSize(1);
    socket->ungetChar('\0');
}

// What a client sent after its request, and so was not read, is dropped before its connection
// closes: a close over unread bytes resets the connection, which may lose the answer on its way.
void dropUnreadBytes(QTcpSocket* socket) {
    char dropped[16 * 1024];
    for (int i = 0; i < 64; ++i) {
        if (::recv(int(socket->socketDescriptor()), dropped, sizeof dropped, MSG_DONTWAIT) <= 0) {
            return;
        }
    }
}

}  // namespace

qint64 SystemServer::Connection::slowFromMs() const {
    if (headReadMs == 0) {
        return std::min(lastBytesMs + kIdleMilliseconds,
                        headFromMs + kHeadGraceMilliseconds +
                            qint64(reader.headBytesRead()) * 1000 / kLeastHeadBytesPerSecond);
    }
    return headReadMs + kBodyGraceMilliseconds +
           qint64(reader.bodyBytesRead()) * 1000 / kLeastBodyBytesPerSecond;
}

qint64 SystemServer::Connection::graceEndsMs() const {
    return headReadMs == 0 ? headFromMs + kHeadGraceMilliseconds
                           : headReadMs + kBodyGraceMilliseconds;
}

qint64 serverClock() {
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

void SystemServer::acceptWaiting() {
    while (!m_acceptingPaused) {
        // At the bound a connection is accepted only when a slot can be taken for it; else it
        // waits in the listen queue, where it is not reset.
        QTcpSocket* slot = nullptr;
        if (m_connections.size() >= m_settings.maximumConnections) {
            slot = slotToTake();
            if (slot == nullptr) {
                pauseAccepting();
                return;
            }
        }
        const int descriptor =
            ::accept4(m_listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (descriptor < 0) {
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                // Out of open files or memory: accepting goes on at the next sweep.
                if (!m_acceptFailureLogged) {
                    m_acceptFailureLogged = true;
                    qCWarning(lcTarvoSystem).noquote()
                        << "a connection could not be accepted:" << qt_error_string(errno);
                }
                pauseAccepting();
            }
            return;
        }
        QTcpSocket* socket = m_tls ? new QSslSocket(this) : new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            ::close(descriptor);
            continue;
        }
        if (!accept(socket, slot)) {
            delete socket;
            continue;
        }
        if (m_tls) {
            auto* tls = static_cast<QSslSocket*>(socket);
            tls->setSslConfiguration(*m_tls);
            tls->startServerEncryption();
        }
    }
}

bool SystemServer::accept(QTcpSocket* socket, QTcpSocket* slot) {
    const QString client = clientAddressOf(socket);
    if (m_addressConnections.value(client) >= m_settings.maximumConnectionsPerAddress) {
        if (!m_addressesAtTheirBound.contains(client)) {
            m_addressesAtTheirBound.insert(client);
            const RequestLogScope scope(client, QString());
            qCInfo(lcTarvoSystem) << "the most connections of this address are open: its further "
                                     "ones are closed";
        }
        return false;
    }
    if (slot != nullptr) {
        if (m_slotsTaken++ == 0) {
            qCInfo(lcTarvoSystem)
                << "the most connections are open: each new one takes the slot of a head idle or "
                   "below its least rate, or of a body below its least rate";
        }
        closeConnection(slot);
    }
    m_acceptFailureLogged = false;
    auto connection = std::make_shared<Connection>();
    connection->clientAddress = client;
    connection->acceptedMs = serverClock();
    connection->lastBytesMs = connection->acceptedMs;
    connection->headFromMs = connection->acceptedMs;
    connection->deadlineMs =
        connection->acceptedMs +
        std::min(qint64(m_settings.requestHeadSeconds) * 1000, kRequestTimeoutMilliseconds);
    Connection* held = connection.get();
    connection->reader.setBodyAllowance([this, held](qsizetype length) {
        const qint64 most = qint64(m_settings.maximumBufferedMiB) * 1024 * 1024;
        if (m_heldBytes + length > (length > kSmallBodyBytes ? most - most / 8 : most)) {
            return false;
        }
        m_heldBytes += length;
        held->heldBytes = length;
        return true;
    });
    connection->reading = m_reading.insert(m_reading.end(), socket);
    m_connections.insert(socket, connection);
    ++m_addressConnections[client];
    socket->setReadBufferSize(kSocketBufferBytes);
    connect(socket, &QTcpSocket::readyRead, this,
            [this, socket, connection] { read(socket, *connection); });
    if (m_tls) {
        // A handshake that goes on counts as a head's bytes. Its client's bytes raise no
        // readyRead; each of them the server answers with handshake bytes of its own, and the
        // client's next come a round trip after those.
        auto* tls = static_cast<QSslSocket*>(socket);
        connect(tls, &QSslSocket::encryptedBytesWritten, this, [tls, connection] {
            if (!tls->isEncrypted()) {
                connection->handshakeAwaitedUntilMs =
                    serverClock() + kHandshakeRoundTripMilliseconds;
            }
        });
        connect(tls, &QSslSocket::encrypted, this, [this, connection] {
            connection->handshakeAwaitedUntilMs = 0;
            connection->headFromMs = serverClock();
            readingMoved(*connection);
        });
        connect(socket, &QAbstractSocket::errorOccurred, this,
                [socket](QAbstractSocket::SocketError error) {
                    if (error == QAbstractSocket::SslHandshakeFailedError ||
                        error == QAbstractSocket::SslInternalError ||
                        error == QAbstractSocket::SslInvalidUserDataError) {
                        qCInfo(lcTarvoSystem) << "a TLS connection failed";
                        socket->abort();
                    }
                });
    }
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        connectionClosed(socket);
        socket->deleteLater();
    });
    connect(socket, &QObject::destroyed, this, [this, socket] { connectionClosed(socket); });
    return true;
}

void SystemServer::connectionClosed(QTcpSocket* socket) {
    const auto found = m_connections.find(socket);
    if (found == m_connections.end()) {
        return;
    }
    const std::shared_ptr<Connection> connection = found.value();
    m_connections.erase(found);
    if (connection->reading) {
        m_reading.erase(*connection->reading);
        connection->reading.reset();
    }
    m_heldBytes -= connection->heldBytes;
    const auto ofAddress = m_addressConnections.find(connection->clientAddress);
    if (ofAddress != m_addressConnections.end() && --ofAddress.value() <= 0) {
        m_addressConnections.erase(ofAddress);
        m_addressesAtTheirBound.remove(connection->clientAddress);
    }
    resumeAccepting();
}

void SystemServer::readingMoved(Connection& connection) {
    connection.lastBytesMs = serverClock();
    if (connection.reading) {
        m_reading.splice(m_reading.end(), m_reading, *connection.reading);
    }
}

void SystemServer::readingDone(Connection& connection) {
    if (connection.reading) {
        m_reading.erase(*connection.reading);
        connection.reading.reset();
    }
}

QTcpSocket* SystemServer::slotToTake() {
    const qint64 now = serverClock();
    QTcpSocket* inGrace = nullptr;
    QTcpSocket* taken = nullptr;
    std::vector<QTcpSocket*> arrived;
    // From the request whose last bytes came longest ago. Bytes that came lately do not keep a
    // slow request's slot: a client that sends a byte every few hundredths of a second to hold
    // it is as slow as one that sends none.
    for (QTcpSocket* socket : m_reading) {
        const Connection& connection = *m_connections.value(socket);
        // Just accepted: its client's request is on its way.
        if (now - connection.acceptedMs < kIdleMilliseconds) {
            resumeBy(connection.acceptedMs + kIdleMilliseconds);
            continue;
        }
        // Its client's answer to the handshake is on its way.
        if (now < connection.handshakeAwaitedUntilMs) {
            resumeBy(connection.handshakeAwaitedUntilMs);
            continue;
        }
        const qint64 slowFrom = connection.slowFromMs();
        const bool slow = now >= slowFrom;
        // A request that kept its least rate past its grace keeps its slot while it does.
        const bool graced = !slow && now < connection.graceEndsMs();
        if (!slow && (!graced || inGrace != nullptr)) {
            if (!graced) {
                resumeBy(slowFrom);
            }
            continue;
        }
        // Its bytes came and wait to be read.
        if (hasUnreadBytes(socket)) {
            arrived.push_back(socket);
            continue;
        }
        if (slow) {
            taken = socket;
            break;
        }
        inGrace = socket;
    }
    // Bytes that arrived count as the connection's last.
    for (QTcpSocket* socket : arrived) {
        readingMoved(*m_connections.value(socket));
    }
    return taken != nullptr ? taken : inGrace;
}

void SystemServer::resumeBy(qint64 whenMs) {
    const int wait = int(std::max<qint64>(whenMs - serverClock(), 0));
    if (!m_resuming->isActive() || m_resuming->remainingTime() > wait) {
        m_resuming->start(wait);
    }
}

void SystemServer::closeConnection(QTcpSocket* socket) {
    // Closing it gives its counts back (disconnected), unless it was no longer connected.
    socket->abort();
    if (m_connections.contains(socket)) {
        connectionClosed(socket);
        socket->deleteLater();
    }
}

void SystemServer::pauseAccepting() {
    if (m_acceptingPaused) {
        return;
    }
    m_acceptingPaused = true;
    m_acceptable->setEnabled(false);
    if (!m_waitingLogged && m_connections.size() >= m_settings.maximumConnections) {
        m_waitingLogged = true;
        qCInfo(lcTarvoSystem) << "the most connections are open: new ones wait";
    }
}

void SystemServer::resumeAccepting() {
    if (m_acceptingPaused && m_acceptable != nullptr) {
        m_acceptingPaused = false;
        m_acceptable->setEnabled(true);
        if (m_connections.size() < m_settings.maximumConnections) {
            m_waitingLogged = false;
        }
    }
}

void SystemServer::sweep() {
    const qint64 now = serverClock();
    QList<QTcpSocket*> late;
    for (auto it = m_connections.cbegin(); it != m_connections.cend(); ++it) {
        const Connection& connection = *it.value();
        if (connection.deadlineMs <= now ||
            (connection.reading && connection.headReadMs > 0 && now >= connection.slowFromMs() &&
             !hasUnreadBytes(it.key()))) {
            late.append(it.key());
        }
    }
    for (QTcpSocket* socket : std::as_const(late)) {
        closeConnection(socket);
    }
    resumeAccepting();
    // Once a second without a slot taken for a new connection ends a flood of them.
    if (m_slotsTaken > 0 && m_slotsTaken == m_slotsTakenAtLastSweep) {
        qCInfo(lcTarvoSystem).nospace()
            << m_slotsTaken << " slow requests were closed for new connections";
        m_slotsTaken = 0;
    }
    m_slotsTakenAtLastSweep = m_slotsTaken;
}

void SystemServer::read(QTcpSocket* socket, Connection& connection) {
    HttpRequestReader& reader = connection.reader;
    if (reader.state() != HttpRequestReader::State::Incomplete) {
        socket->readAll();
        return;
    }
    const HttpRequestReader::State state = reader.append(socket->readAll());
    if (state == HttpRequestReader::State::Incomplete) {
        if (reader.headRead() && connection.headReadMs == 0) {
            connection.headReadMs = serverClock();
            connection.deadlineMs = connection.acceptedMs + kRequestTimeoutMilliseconds;
        }
        readingMoved(connection);
        // Read, its slot may be taken for a connection that waits.
        resumeAccepting();
        return;
    }
    readingDone(connection);
    if (!m_tls) {
        stopReading(socket);
    }
    connection.deadlineMs = kNoDeadline;
    const Exchange exchange{connection.clientAddress, newRequestID(), serverClock()};
    if (state == HttpRequestReader::State::Refused) {
        if (reader.refusalStatus() == 503) {
            const RequestLogScope scope(exchange.clientAddress, exchange.requestID);
            qCInfo(lcTarvoSystem) << "the most request bytes are held: a request is refused";
        }
        send(socket, exchange, httpResponse(reader.refusalStatus(), {}, {}), QStringLiteral("-"),
             QString::number(reader.refusalStatus()));
        return;
    }
    auto request = std::make_shared<const HttpRequest>(reader.takeRequest());
    if (request->path != kInvitationPagePath && request->method != "POST") {
        send(socket, exchange, httpResponse(405, {}, {}), QStringLiteral("-"),
             QStringLiteral("405"));
        return;
    }
    QMetaObject::invokeMethod(
        m_serviceContext.get(),
        [this, target = QPointer<QTcpSocket>(socket), request, exchange] {
            serve(target, request, exchange);
        },
        Qt::QueuedConnection);
}

void SystemServer::answer(QTcpSocket* socket, const QByteArray& response) {
    // A client that does not take its answer loses the connection.
    if (const auto found = m_connections.constFind(socket); found != m_connections.cend()) {
        found.value()->deadlineMs = serverClock() + kRequestTimeoutMilliseconds;
    }
    if (!m_tls) {
        dropUnreadBytes(socket);
    }
    socket->write(response);
    socket->disconnectFromHost();
}

}  // namespace tarvo::system
