// Accepting connections, reading each one's request and answering it from the service.

#include "tarvo-system-server/system_server.h"

#include <QFile>
#include <QMetaObject>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QSysInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include "tarvo-system-server/http_request_reader.h"
#include "tarvo-system-server/invitation_page.h"
#include "tarvo-system/invitation_codes.h"
#include "tarvo-system/system_logging.h"
#include "tarvo-system/system_service.h"

namespace tarvo::system {

namespace {

// A connection that brings no whole request in this time is closed.
constexpr int kRequestTimeoutMilliseconds = 30'000;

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
    if (m_server) {
        m_server->close();
    }
    QMetaObject::invokeMethod(
        m_serviceContext.get(), [this] { m_service.reset(); }, Qt::BlockingQueuedConnection);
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
    if (m_options.usesTls()) {
        const std::optional<QSslConfiguration> configuration = tlsConfiguration(m_options, problem);
        if (!configuration) {
            return false;
        }
        auto* server = new QSslServer(this);
        server->setSslConfiguration(*configuration);
        // A client that never completes the handshake gives its socket back.
        server->setHandshakeTimeout(kRequestTimeoutMilliseconds);
        connect(server, &QSslServer::errorOccurred, this,
                [](QSslSocket*, QAbstractSocket::SocketError) {
                    qCInfo(lcTarvoSystem) << "a TLS connection failed";
                });
        m_server = server;
    } else {
        m_server = new QTcpServer(this);
    }
    // With TLS the connection is offered once encrypted.
    connect(m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket* socket = m_server->nextPendingConnection()) {
            accept(socket);
        }
    });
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

void SystemServer::accept(QTcpSocket* socket) {
    socket->setParent(this);
    auto reader = std::make_shared<HttpRequestReader>();
    connect(socket, &QTcpSocket::readyRead, this,
            [this, socket, reader] { read(socket, *reader); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(kRequestTimeoutMilliseconds, socket, [socket, reader] {
        if (reader->state() == HttpRequestReader::State::Incomplete) {
            socket->abort();
        }
    });
    if (socket->bytesAvailable() > 0) {
        read(socket, *reader);
    }
}

void SystemServer::read(QTcpSocket* socket, HttpRequestReader& reader) {
    if (reader.state() != HttpRequestReader::State::Incomplete) {
        return;
    }
    switch (reader.append(socket->readAll())) {
        case HttpRequestReader::State::Incomplete:
            return;
        case HttpRequestReader::State::Refused:
            qCInfo(lcTarvoSystem) << "request refused: HTTP status" << reader.refusalStatus();
            answer(socket, httpResponse(reader.refusalStatus(), {}, {}));
            return;
        case HttpRequestReader::State::Complete:
            break;
    }
    const HttpRequest& request = reader.request();
    // The invitation page, for a browser.
    if (request.path == kInvitationPagePath) {
        answerOnServiceThread(socket, [this, request] {
            return answerInvitationPage(*m_service, request, m_options.usesTls());
        });
        return;
    }
    if (request.method != "POST") {
        answer(socket, httpResponse(405, {}, {}));
        return;
    }
    answerOnServiceThread(socket, [this, request] {
        const SystemReply reply =
            m_service->handle(QString::fromUtf8(request.path), request.body, request.headers);
        return httpResponse(reply.httpStatus, "application/soap+xml; charset=utf-8", reply.body);
    });
}

// Answered on the service thread; the reply goes back to the socket on this thread, if it is
// still open.
void SystemServer::answerOnServiceThread(QTcpSocket* socket, std::function<QByteArray()> respond) {
    QMetaObject::invokeMethod(
        m_serviceContext.get(),
        [this, target = QPointer<QTcpSocket>(socket), respond = std::move(respond)] {
            const QByteArray response = respond();
            QMetaObject::invokeMethod(
                this,
                [this, target, response] {
                    if (target) {
                        answer(target, response);
                    }
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void SystemServer::answer(QTcpSocket* socket, const QByteArray& response) {
    socket->write(response);
    socket->disconnectFromHost();
}

}  // namespace tarvo::system
