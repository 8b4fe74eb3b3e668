// Accepting connections, reading each one's request and answering it from the service.

#include "tarvo-system-server/system_server.h"

#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QMetaObject>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QSysInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <limits>
#include <optional>

#include "tarvo-system-server/http_request_reader.h"
#include "tarvo-system-server/invitation_page.h"
#include "tarvo-system-server/operator_log.h"
#include "tarvo-system/invitation_codes.h"
#include "tarvo-system/password_hasher.h"
#include "tarvo-system/password_work.h"
#include "tarvo-system/system_logging.h"
#include "tarvo-system/system_service.h"

namespace tarvo::system {

namespace {

// A connection that brings no whole request in this time from its accept is closed, and so is
// one that has not taken its answer this long after it was sent. Its head has less
// (requestHeadSeconds).
constexpr qint64 kRequestTimeoutMilliseconds = 30'000;
// The open connections are held to their deadlines this often.
constexpr int kSweepMilliseconds = 1000;
// While the service prepares its answer, a connection waits without a deadline.
constexpr qint64 kNoDeadline = std::numeric_limits<qint64>::max();
// Files the service opens beside its connections (its database, its log, its own connections to
// PostgreSQL and blob storage), which the open-file limit must leave room for.
constexpr rlim_t kFilesBesideConnections = 64;
// Bytes a connection's socket buffers before they are read into its request.
constexpr qint64 kSocketBufferBytes = 64 * 1024;
// A body up to this size may use the whole of the bytes held over all connections; a larger one
// leaves the last eighth of them to such small requests, so large ones cannot take them all.
constexpr qint64 kSmallBodyBytes = 256 * 1024;
// Password checks of one client at once; its further ones meanwhile are answered busy.
constexpr int kPasswordWorkPerClient = 8;
// Expired device secrets are deleted this often.
constexpr int kCleaningMilliseconds = 3600 * 1000;
// Connections the system may queue for accepting (its own bound, somaxconn, may be lower): a
// burst of them waits there rather than having its first packets dropped and sent again seconds
// later.
constexpr int kListenBacklog = 4096;

qint64 serverClock() {
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

// The client's address as the log names it (an IPv4 client without its IPv6 mapping).
QString clientAddressOf(const QTcpSocket* socket) {
    const QHostAddress peer = socket->peerAddress();
    bool mapped = false;
    const quint32 ipv4 = peer.toIPv4Address(&mapped);
    return mapped ? QHostAddress(ipv4).toString() : peer.toString();
}

std::optional<QSslConfiguration> tlsConfiguration(const ServerOptions& options, QString* problem) {
    const QList<QSslCertificate> chain =
        QSslCertificate::fromPath(options.certificatePath, QSsl::Pem);
    if (chain.isEmpty()) {
        *problem = QStringLiteral("The certificate file holds no PEM certificate.");
        return std::nullopt;
    }
    QFile keyFile(options.keyPath);
    if (!keyFile.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("The key file cannot be read.");
        return std::nullopt;
    }
    const QByteArray keyBytes = keyFile.readAll();
    QSslKey key;
    for (const QSsl::KeyAlgorithm algorithm : {QSsl::Rsa, QSsl::Ec}) {
        key = QSslKey(keyBytes, algorithm, QSsl::Pem);
        if (!key.isNull()) {
            break;
        }
    }
    if (key.isNull()) {
        *problem = QStringLiteral("The key file holds no PEM private key.");
        return std::nullopt;
    }
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificateChain(chain);
    configuration.setPrivateKey(key);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    configuration.setProtocol(QSsl::TlsV1_2OrLater);
    return configuration;
}

// Makes each accepted connection's socket itself and offers it at once, so that every socket is
// counted from its accept on and none waits in a queue of the listener's own; with TLS, a socket
// taken starts its handshake then.
class Listener final : public QTcpServer {
public:
    // Whether the socket is taken; one refused is closed at once.
    using Offer = std::function<bool(QTcpSocket*)>;

    Listener(std::optional<QSslConfiguration> tls, Offer offer, QObject* parent)
        : QTcpServer(parent), m_tls(std::move(tls)), m_offer(std::move(offer)) {}

protected:
    void incomingConnection(qintptr descriptor) override {
        QTcpSocket* socket = m_tls ? new QSslSocket(this) : new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            ::close(int(descriptor));
            return;
        }
        if (!m_offer(socket)) {
            delete socket;
            return;
        }
        if (m_tls) {
            auto* tls = static_cast<QSslSocket*>(socket);
            tls->setSslConfiguration(*m_tls);
            tls->startServerEncryption();
        }
    }

private:
    std::optional<QSslConfiguration> m_tls;
    Offer m_offer;
};

}  // namespace

// The request being read, the body bytes it holds, and the time it must be done by: its head's
// from the accept on, then its whole request's, none while the service answers, then the taking of
// its answer. While its head is read, its place among the heads by their last bytes. Lives on the
// server's thread, from its socket's accept to its close.
struct SystemServer::Connection {
    QString clientAddress;
    qint64 acceptedMs = 0;  // on the server's clock, as the deadline
    qint64 deadlineMs = 0;
    qint64 heldBytes = 0;
    HttpRequestReader reader;
    std::optional<std::list<QTcpSocket*>::iterator> head;
};

namespace {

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

SystemServer::SystemServer(const ServerOptions& options, QObject* parent)
    : QObject(parent),
      m_options(options),
      m_serviceThread(std::make_unique<QThread>()),
      m_serviceContext(std::make_unique<QObject>()) {
    m_serviceContext->moveToThread(m_serviceThread.get());
    m_serviceThread->start();
}

SystemServer::~SystemServer() {
    if (m_server) {
        m_server->close();
    }
    // The pool's last jobs post to the service thread, which still runs.
    m_pool.reset();
    QMetaObject::invokeMethod(
        m_serviceContext.get(),
        [this] {
            delete m_cleaning;
            m_cleaning = nullptr;
            m_service.reset();
        },
        Qt::BlockingQueuedConnection);
    m_serviceThread->quit();
    m_serviceThread->wait();
}

bool SystemServer::start(QString* problem) {
    bool ready = false;
    QMetaObject::invokeMethod(
        m_serviceContext.get(),
        [this, &ready] {
            SystemServiceOptions serviceOptions;
            serviceOptions.databasePath = m_options.databasePath;
            m_service = std::make_unique<SystemService>(std::move(serviceOptions));
            ready = m_service->isReady();
        },
        Qt::BlockingQueuedConnection);
    if (!ready) {
        *problem = QStringLiteral("The service's database could not be opened.");
        return false;
    }
    m_settings = m_service->configuredSettings();
    PasswordHasher::setCost(quint64(m_settings.passwordHashMemoryMiB) * 1024 * 1024,
                            quint64(m_settings.passwordHashPasses));
    m_pool = std::make_unique<PasswordPool>(
        PasswordPool::threadsFor(m_settings.passwordWorkers, m_settings.passwordHashMemoryMiB,
                                 m_settings.passwordMemoryBudgetMiB),
        m_settings.passwordQueue);
    // The stand-in of unknown logins is made by the pool, before the first of them.
    m_pool->submit(PasswordWork{{{QByteArray(), QStringLiteral("start")}}, {}, false},
                   [](PasswordWork) {});
    qCInfo(lcTarvoSystem).nospace()
        << "password checks run on " << m_pool->threadCount() << " threads of "
        << m_settings.passwordHashMemoryMiB << " MiB a hash, at most " << m_settings.passwordQueue
        << " waiting; at most " << m_settings.maximumConnections << " connections, "
        << m_settings.maximumConnectionsPerAddress << " of one address, holding "
        << m_settings.maximumBufferedMiB << " MiB of requests, their heads in "
        << m_settings.requestHeadSeconds << " s";
    // Every connection holds a file descriptor.
    if (rlimit openFiles{};
        getrlimit(RLIMIT_NOFILE, &openFiles) == 0 && openFiles.rlim_cur != RLIM_INFINITY &&
        openFiles.rlim_cur < rlim_t(m_settings.maximumConnections) + kFilesBesideConnections) {
        qCWarning(lcTarvoSystem).nospace()
            << "Error: the open-file limit " << openFiles.rlim_cur << " leaves too little room for "
            << m_settings.maximumConnections
            << " connections; raise it (LimitNOFILE) or lower maximumConnections";
    }
    QMetaObject::invokeMethod(
        m_serviceContext.get(),
        [this] {
            m_cleaning = new QTimer(m_serviceContext.get());
            connect(m_cleaning, &QTimer::timeout, m_serviceContext.get(), [this] {
                const qint64 removed = m_service->removeExpiredDeviceSecrets();
                if (removed > 0) {
                    qCInfo(lcTarvoSystem) << removed << "expired device secrets were deleted";
                }
            });
            m_cleaning->start(kCleaningMilliseconds);
            m_service->removeExpiredDeviceSecrets();
        },
        Qt::BlockingQueuedConnection);
    std::optional<QSslConfiguration> tls;
    if (m_options.usesTls()) {
        tls = tlsConfiguration(m_options, problem);
        if (!tls) {
            return false;
        }
    }
    m_server = new Listener(
        std::move(tls), [this](QTcpSocket* socket) { return accept(socket); }, this);
    m_server->setListenBacklogSize(kListenBacklog);
    // Accepting stops by itself when it fails (no file descriptor left, say); the sweep takes it
    // up again.
    connect(m_server, &QTcpServer::acceptError, this, [this](QAbstractSocket::SocketError) {
        m_acceptingPaused = true;
        if (!m_acceptFailureLogged) {
            m_acceptFailureLogged = true;
            qCWarning(lcTarvoSystem).noquote()
                << "a connection could not be accepted:" << m_server->errorString();
        }
    });
    m_sweeping = new QTimer(this);
    connect(m_sweeping, &QTimer::timeout, this, &SystemServer::sweep);
    m_sweeping->start(kSweepMilliseconds);
    if (!m_server->listen(m_options.listenAddress, m_options.port)) {
        *problem = QStringLiteral("Cannot listen: %1").arg(m_server->errorString());
        return false;
    }
    // A server listening on every address is reached by its machine's name.
    QString reached = address();
    const QHostAddress& listening = m_options.listenAddress;
    if (listening == QHostAddress(QHostAddress::AnyIPv4) ||
        listening == QHostAddress(QHostAddress::AnyIPv6) ||
        listening == QHostAddress(QHostAddress::Any)) {
        reached = QStringLiteral("%1://%2:%3")
                      .arg(m_options.usesTls() ? QStringLiteral("https") : QStringLiteral("http"),
                           QSysInfo::machineHostName())
                      .arg(port());
    }
    m_service->setServerAddress(reached);
    return true;
}

quint16 SystemServer::port() const {
    return m_server ? m_server->serverPort() : 0;
}

QString SystemServer::address() const {
    QString host = m_options.listenAddress.toString();
    if (m_options.listenAddress.protocol() == QAbstractSocket::IPv6Protocol) {
        host = u'[' + host + u']';
    }
    return QStringLiteral("%1://%2:%3")
        .arg(m_options.usesTls() ? QStringLiteral("https") : QStringLiteral("http"), host)
        .arg(port());
}

bool SystemServer::accept(QTcpSocket* socket) {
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
    if (m_connections.size() >= m_settings.maximumConnections && !closeIdlestHead()) {
        if (!m_closingAtTheBoundLogged) {
            m_closingAtTheBoundLogged = true;
            qCInfo(lcTarvoSystem) << "the most connections are open: one more is closed";
        }
        return false;
    }
    m_acceptFailureLogged = false;
    auto connection = std::make_shared<Connection>();
    connection->clientAddress = client;
    connection->acceptedMs = serverClock();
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
    connection->head = m_heads.insert(m_heads.end(), socket);
    m_connections.insert(socket, connection);
    ++m_addressConnections[client];
    socket->setReadBufferSize(kSocketBufferBytes);
    connect(socket, &QTcpSocket::readyRead, this,
            [this, socket, connection] { read(socket, *connection); });
    if (m_options.usesTls()) {
        // A handshake that goes on counts as a head's bytes.
        connect(static_cast<QSslSocket*>(socket), &QSslSocket::encrypted, this,
                [this, connection] { headMoved(*connection); });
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
    if (connection->head) {
        m_heads.erase(*connection->head);
        connection->head.reset();
    }
    m_heldBytes -= connection->heldBytes;
    const auto ofAddress = m_addressConnections.find(connection->clientAddress);
    if (ofAddress != m_addressConnections.end() && --ofAddress.value() <= 0) {
        m_addressConnections.erase(ofAddress);
        m_addressesAtTheirBound.remove(connection->clientAddress);
    }
    resumeAcceptingBelowTheBound();
}

void SystemServer::headMoved(Connection& connection) {
    if (connection.head) {
        m_heads.splice(m_heads.end(), m_heads, *connection.head);
    }
}

void SystemServer::headRead(Connection& connection) {
    if (!connection.head) {
        return;
    }
    m_heads.erase(*connection.head);
    connection.head.reset();
    // With no head left to give its slot, new connections wait to be accepted.
    if (m_heads.empty() && m_connections.size() >= m_settings.maximumConnections) {
        pauseAccepting();
    }
}

bool SystemServer::closeIdlestHead() {
    if (m_heads.empty()) {
        pauseAccepting();
        return false;
    }
    if (m_headsClosedForSlots++ == 0) {
        qCInfo(lcTarvoSystem) << "the most connections are open: each new one takes the slot of "
                                 "the head that has been idle longest";
    }
    closeConnection(m_heads.front());
    return true;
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
    if (!m_acceptingPaused) {
        m_server->pauseAccepting();
        m_acceptingPaused = true;
        qCInfo(lcTarvoSystem) << "the most connections are open: new ones wait";
    }
}

void SystemServer::resumeAcceptingBelowTheBound() {
    if (m_acceptingPaused && m_server && m_connections.size() < m_settings.maximumConnections) {
        m_server->resumeAccepting();
        m_acceptingPaused = false;
        m_closingAtTheBoundLogged = false;
    }
}

void SystemServer::sweep() {
    const qint64 now = serverClock();
    QList<QTcpSocket*> late;
    for (auto it = m_connections.cbegin(); it != m_connections.cend(); ++it) {
        if (it.value()->deadlineMs <= now) {
            late.append(it.key());
        }
    }
    for (QTcpSocket* socket : std::as_const(late)) {
        closeConnection(socket);
    }
    resumeAcceptingBelowTheBound();
    // Once a second without a head closed for a new connection ends a flood of them.
    if (m_headsClosedForSlots > 0 && m_headsClosedForSlots == m_headsClosedAtLastSweep) {
        qCInfo(lcTarvoSystem).nospace()
            << m_headsClosedForSlots << " heads were closed for new connections";
        m_headsClosedForSlots = 0;
    }
    m_headsClosedAtLastSweep = m_headsClosedForSlots;
}

void SystemServer::read(QTcpSocket* socket, Connection& connection) {
    HttpRequestReader& reader = connection.reader;
    if (reader.state() != HttpRequestReader::State::Incomplete) {
        socket->readAll();
        return;
    }
    const HttpRequestReader::State state = reader.append(socket->readAll());
    if (state == HttpRequestReader::State::Incomplete) {
        if (reader.headRead()) {
            headRead(connection);
            connection.deadlineMs = connection.acceptedMs + kRequestTimeoutMilliseconds;
        } else {
            headMoved(connection);
        }
        return;
    }
    headRead(connection);
    if (!m_options.usesTls()) {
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

void SystemServer::serve(QPointer<QTcpSocket> socket, std::shared_ptr<const HttpRequest> request,
                         Exchange exchange) {
    const RequestLogScope scope(exchange.clientAddress, exchange.requestID);
    const bool page = request->path == kInvitationPagePath;
    RequestPreparation prepared =
        page ? prepareInvitationPage(*m_service, *request, exchange.clientAddress)
             : m_service->prepare(QString::fromUtf8(request->path), request->body,
                                  exchange.clientAddress);
    if (prepared.wait.count() > 0) {
        // One try of a client waits at a time; the answer to another says how long.
        if (m_waitingClients.contains(exchange.clientAddress)) {
            finish(socket, request, exchange, nullptr);
            return;
        }
        m_waitingClients.insert(exchange.clientAddress);
        QTimer::singleShot(prepared.wait, m_serviceContext.get(),
                           [this, socket, request, exchange] {
                               m_waitingClients.remove(exchange.clientAddress);
                               serve(socket, request, exchange);
                           });
        return;
    }
    if (prepared.work.isEmpty()) {
        finish(socket, request, exchange, nullptr);
        return;
    }
    int& checking = m_checkingClients[exchange.clientAddress];
    const bool queued =
        checking < kPasswordWorkPerClient &&
        m_pool->submit(
            std::move(prepared.work), [this, socket, request, exchange](PasswordWork done) {
                QMetaObject::invokeMethod(
                    m_serviceContext.get(),
                    [this, socket, request, exchange, done = std::move(done)]() mutable {
                        const RequestLogScope again(exchange.clientAddress, exchange.requestID);
                        if (--m_checkingClients[exchange.clientAddress] <= 0) {
                            m_checkingClients.remove(exchange.clientAddress);
                        }
                        finish(socket, request, exchange, &done);
                    },
                    Qt::QueuedConnection);
            });
    if (queued) {
        ++checking;
    } else if (checking == 0) {
        m_checkingClients.remove(exchange.clientAddress);
    }
    if (!queued) {
        qCInfo(lcTarvoSystem) << "too many password checks wait: a request is answered busy";
        if (page) {
            send(socket, exchange, httpResponse(503, {}, {}), QStringLiteral("invitationPage"),
                 QStringLiteral("503"));
            return;
        }
        const SystemReply busy =
            m_service->busyReply(QString::fromUtf8(request->path), request->body);
        send(socket, exchange,
             httpResponse(busy.httpStatus, "application/soap+xml; charset=utf-8", busy.body),
             busy.operation, busy.result);
    }
}

void SystemServer::finish(QPointer<QTcpSocket> socket,
                          const std::shared_ptr<const HttpRequest>& request,
                          const Exchange& exchange, PasswordWork* done) {
    if (request->path == kInvitationPagePath) {
        const QByteArray response = answerInvitationPage(*m_service, *request, m_options.usesTls(),
                                                         exchange.clientAddress, done);
        send(socket, exchange, response, QStringLiteral("invitationPage"),
             QString::fromLatin1(response.mid(9, 3)));
        return;
    }
    const SystemReply reply = m_service->handle(QString::fromUtf8(request->path), request->body,
                                                request->headers, exchange.clientAddress, done);
    send(socket, exchange,
         httpResponse(reply.httpStatus, "application/soap+xml; charset=utf-8", reply.body),
         reply.operation, reply.result);
}

// Logged where the answer is made; the bytes go back to the socket on the server's thread, if it
// is still open.
void SystemServer::send(QPointer<QTcpSocket> socket, const Exchange& exchange,
                        const QByteArray& response, const QString& operation,
                        const QString& result) {
    const RequestLogScope scope(exchange.clientAddress, exchange.requestID);
    qCInfo(lcTarvoSystem).noquote().nospace()
        << "answered " << (operation.isEmpty() ? QStringLiteral("-") : operation) << ' '
        << (result.isEmpty() ? QStringLiteral("-") : result) << " in "
        << serverClock() - exchange.startedMs << " ms";
    QMetaObject::invokeMethod(
        this,
        [this, socket, response] {
            if (socket) {
                answer(socket, response);
            }
        },
        Qt::QueuedConnection);
}

void SystemServer::answer(QTcpSocket* socket, const QByteArray& response) {
    // A client that does not take its answer loses the connection.
    if (const auto found = m_connections.constFind(socket); found != m_connections.cend()) {
        found.value()->deadlineMs = serverClock() + kRequestTimeoutMilliseconds;
    }
    if (!m_options.usesTls()) {
        dropUnreadBytes(socket);
    }
    socket->write(response);
    socket->disconnectFromHost();
}

}  // namespace tarvo::system
