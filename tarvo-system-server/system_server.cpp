// Accepting connections, reading each one's request and answering it from the service.

#include "tarvo-system-server/system_server.h"

#include <sys/resource.h>

#include <QFile>
#include <QMetaObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QSysInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <optional>

#include "tarvo-system-server/http_request_reader.h"
#include "tarvo-system-server/invitation_page.h"
#include "tarvo-system-server/operator_log.h"
#include "tarvo-system-server/server_connection.h"
#include "tarvo-system-server/storage_workers.h"
#include "tarvo-system/container_sweeper.h"
#include "tarvo-system/invitation_codes.h"
#include "tarvo-system/password_hasher.h"
#include "tarvo-system/password_work.h"
#include "tarvo-system/system_logging.h"
#include "tarvo-system/system_service.h"

namespace tarvo::system {

namespace {

// The open connections are held to their deadlines this often.
constexpr int kSweepMilliseconds = 1000;
// Files the service opens beside its connections (its database, its log, its own connections to
// PostgreSQL and blob storage), which the open-file limit must leave room for.
constexpr rlim_t kFilesBesideConnections = 64;
// Password checks of one client at once; its further ones meanwhile are answered busy.
constexpr int kPasswordWorkPerClient = 8;
// Expired device secrets, and the containers transfers left behind, are deleted this often.
constexpr int kCleaningMilliseconds = 3600 * 1000;
// Connections the system may queue for accepting (its own bound, somaxconn, may be lower): a
// burst of them waits there rather than having its first packets dropped and sent again seconds
// later, and so do connections while no slot is free.
constexpr int kListenBacklog = 4096;
// Threads that answer the requests waiting on blob storage, and how many such requests may wait
// for one beyond them.
constexpr int kStorageThreads = 4;
constexpr int kStorageWaiting = 32;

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
    delete m_acceptable;
    if (m_server) {
        m_server->close();
    }
    // The service thread takes no more work first: a request it had queued (a client's wait
    // over, a password check done) would hand its storage or password work to the pools gone
    // below, which crashed a server stopped during a burst.
    QMetaObject::invokeMethod(
        m_serviceContext.get(), [this] { m_stopping = true; }, Qt::BlockingQueuedConnection);
    m_storage.reset();
    // The pool's last jobs post to the service thread, which still runs and drops them.
    m_pool.reset();
    QMetaObject::invokeMethod(
        m_serviceContext.get(),
        [this] {
            delete m_cleaning;
            m_cleaning = nullptr;
            m_service.reset();
        },
        Qt::BlockingQueuedConnection);
    // Its sweep under way is bounded.
    m_sweeper.reset();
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
    SystemServiceOptions sweepOptions;
    sweepOptions.databasePath = m_options.databasePath;
    m_sweeper = std::make_unique<ContainerSweeper>(sweepOptions);
    QMetaObject::invokeMethod(
        m_serviceContext.get(),
        [this] {
            m_cleaning = new QTimer(m_serviceContext.get());
            connect(m_cleaning, &QTimer::timeout, m_serviceContext.get(), [this] {
                m_sweeper->sweepSoon();
                const qint64 removed = m_service->removeExpiredDeviceSecrets();
                if (removed > 0) {
                    qCInfo(lcTarvoSystem) << removed << "expired device secrets were deleted";
                }
            });
            m_cleaning->start(kCleaningMilliseconds);
            m_service->removeExpiredDeviceSecrets();
        },
        Qt::BlockingQueuedConnection);
    if (m_options.usesTls()) {
        m_tls = tlsConfiguration(m_options, problem);
        if (!m_tls) {
            return false;
        }
    }
    SystemServiceOptions storageOptions;
    storageOptions.databasePath = m_options.databasePath;
    m_storage = std::make_unique<StorageWorkers>(storageOptions, kStorageThreads, kStorageWaiting);
    m_sweeper->sweepSoon();
    m_server = new QTcpServer(this);
    m_server->setListenBacklogSize(kListenBacklog);
    m_resuming = new QTimer(this);
    m_resuming->setSingleShot(true);
    connect(m_resuming, &QTimer::timeout, this, &SystemServer::resumeAccepting);
    m_sweeping = new QTimer(this);
    connect(m_sweeping, &QTimer::timeout, this, &SystemServer::sweep);
    m_sweeping->start(kSweepMilliseconds);
    if (!m_server->listen(m_options.listenAddress, m_options.port)) {
        *problem = QStringLiteral("Cannot listen: %1").arg(m_server->errorString());
        return false;
    }
    // The server accepts by itself, one connection at a time and only while it has a slot for
    // it, so that the others wait in the listen queue (QTcpServer accepts every one waiting).
    m_server->pauseAccepting();
    m_listening = int(m_server->socketDescriptor());
    m_acceptable = new QSocketNotifier(m_listening, QSocketNotifier::Read, this);
    connect(m_acceptable, &QSocketNotifier::activated, this, &SystemServer::acceptWaiting);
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

void SystemServer::serve(QPointer<QTcpSocket> socket, std::shared_ptr<const HttpRequest> request,
                         Exchange exchange) {
    if (m_stopping) {
        return;
    }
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
    if (m_stopping) {
        return;
    }
    if (request->path == kInvitationPagePath) {
        const QByteArray response = answerInvitationPage(*m_service, *request, m_options.usesTls(),
                                                         exchange.clientAddress, done);
        send(socket, exchange, response, QStringLiteral("invitationPage"),
             QString::fromLatin1(response.mid(9, 3)));
        return;
    }
    const QString path = QString::fromUtf8(request->path);
    const auto reply = [this, socket, exchange](const SystemReply& made) {
        send(socket, exchange,
             httpResponse(made.httpStatus, "application/soap+xml; charset=utf-8", made.body),
             made.operation, made.result);
    };
    if (m_service->waitsOnStorage(path, request->body)) {
        auto work = std::make_shared<std::optional<PasswordWork>>();
        if (done != nullptr) {
            *work = std::move(*done);
        }
        const bool taken =
            m_storage->submit([request, exchange, path, work, reply](SystemService& storage) {
                const RequestLogScope scope(exchange.clientAddress, exchange.requestID);
                reply(storage.handle(path, request->body, request->headers, exchange.clientAddress,
                                     *work ? &**work : nullptr));
            });
        if (!taken) {
            qCInfo(lcTarvoSystem) << "too many requests wait on blob storage: one is answered busy";
            reply(m_service->busyReply(path, request->body));
        }
        return;
    }
    reply(m_service->handle(path, request->body, request->headers, exchange.clientAddress, done));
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

}  // namespace tarvo::system
