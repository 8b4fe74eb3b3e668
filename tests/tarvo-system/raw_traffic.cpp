#include "raw_traffic.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

#include "kestrin/online/soap_keys.h"
#include "service_calls.h"
#include "support/event_waiting.h"

namespace tarvo::test {

namespace {

// No connection of a test waits longer than this for its answer.
constexpr int kLongestAnswerMilliseconds = 60'000;

// Status and body of a whole response; nothing while it is incomplete.
std::optional<RawAnswer> parsed(const QByteArray& bytes) {
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        return std::nullopt;
    }
    const QList<QByteArray> lines = bytes.left(headEnd).split('\n');
    RawAnswer answer;
    answer.status = lines.constFirst().split(' ').value(1).toInt();
    qsizetype length = 0;
    for (const QByteArray& line : lines) {
        if (line.toLower().startsWith("content-length:")) {
            length = line.mid(15).trimmed().toLongLong();
        }
    }
    if (bytes.size() < headEnd + 4 + length) {
        return std::nullopt;
    }
    answer.body = bytes.mid(headEnd + 4, length);
    answer.answered = true;
    return answer;
}

}  // namespace

RawTraffic::RawTraffic(quint16 port) : m_port(port) {}

RawTraffic::~RawTraffic() {
    m_ending = true;
    for (QTcpSocket* socket : std::as_const(m_held)) {
        socket->abort();
    }
    // The connections still waiting go now, unheard: their close would reach the answers (and
    // the test's own callbacks) after these are gone.
    for (QTcpSocket* socket : findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly)) {
        socket->disconnect();
        delete socket;
    }
}

QTcpSocket* RawTraffic::open(const QHostAddress& from) {
    auto* socket = new QTcpSocket(this);
    if (from != QHostAddress(QHostAddress::LocalHost)) {
        socket->bind(from);
    }
    socket->connectToHost(QHostAddress(QHostAddress::LocalHost), m_port);
    return socket;
}

int RawTraffic::send(const QByteArray& bytes, const QHostAddress& from,
                     std::function<void(const RawAnswer&)> done) {
    return send(bytes, from, std::move(done), false);
}

int RawTraffic::sendAndShutDown(const QByteArray& bytes, const QHostAddress& from) {
    return send(bytes, from, {}, true);
}

int RawTraffic::send(const QByteArray& bytes, const QHostAddress& from,
                     std::function<void(const RawAnswer&)> done, bool shutDown) {
    QTcpSocket* socket = open(from);
    connect(socket, &QTcpSocket::connected, socket, [socket, bytes] { socket->write(bytes); });
    if (shutDown) {
        connect(socket, &QTcpSocket::bytesWritten, socket, [socket] {
            if (socket->bytesToWrite() == 0) {
                ::shutdown(int(socket->socketDescriptor()), SHUT_WR);
            }
        });
    }
    return track(socket, std::move(done));
}

int RawTraffic::sendAtOnce(const QByteArray& bytes, const QHostAddress& from) {
    // Connected and written before the event loop runs again, as a client on a thread of its own
    // writes its request once the connection stands.
    const int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(from.toIPv4Address());
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(m_port);
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* socket = new QTcpSocket(this);
    if (descriptor >= 0 &&
        ::bind(descriptor, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0 &&
        ::connect(descriptor, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0 &&
        ::send(descriptor, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size()) {
        socket->setSocketDescriptor(descriptor);
    } else if (descriptor >= 0) {
        ::close(descriptor);
    }
    return track(socket, {});
}

int RawTraffic::track(QTcpSocket* socket, std::function<void(const RawAnswer&)> done) {
    const int index = int(m_answers.size());
    m_answers.append(RawAnswer{});
    ++m_pending;
    auto received = std::make_shared<QByteArray>();
    auto clock = std::make_shared<QElapsedTimer>();
    auto finished = std::make_shared<bool>(false);
    clock->start();
    const auto finish = [this, index, socket, received, clock, finished, done] {
        if (*finished) {
            return;
        }
        *finished = true;
        RawAnswer answer = parsed(*received).value_or(RawAnswer{});
        answer.milliseconds = clock->elapsed();
        m_answers[index] = answer;
        --m_pending;
        socket->deleteLater();
        if (done) {
            done(answer);
        }
    };
    connect(socket, &QTcpSocket::readyRead, socket, [socket, received, finish] {
        received->append(socket->readAll());
        if (parsed(*received)) {
            finish();
        }
    });
    connect(socket, &QTcpSocket::disconnected, socket, finish);
    connect(socket, &QTcpSocket::errorOccurred, socket, finish);
    if (socket->state() != QAbstractSocket::ConnectedState &&
        socket->state() != QAbstractSocket::ConnectingState &&
        socket->state() != QAbstractSocket::HostLookupState) {
        QTimer::singleShot(0, socket, finish);
    }
    QTimer::singleShot(kLongestAnswerMilliseconds, socket, finish);
    return index;
}

void RawTraffic::hold(const QByteArray& bytes, const QHostAddress& from, int byteEveryMs) {
    QTcpSocket* socket = open(from);
    connect(socket, &QTcpSocket::connected, socket, [socket, bytes, byteEveryMs] {
        socket->write(bytes);
        if (byteEveryMs > 0) {
            auto* trickle = new QTimer(socket);
            connect(trickle, &QTimer::timeout, socket, [socket] { socket->write("a"); });
            trickle->start(byteEveryMs);
        }
    });
    // Whatever the server answers is read and dropped, so that its close is seen.
    connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
    m_held.append(socket);
}

void RawTraffic::keepHolding(const QByteArray& bytes, const QHostAddress& from, int byteEveryMs) {
    hold(bytes, from, byteEveryMs);
    QTcpSocket* socket = m_held.constLast();
    // Closed, or never connected: a tenth of a second later it connects again.
    connect(socket, &QAbstractSocket::stateChanged, this,
            [this, socket, bytes, from, byteEveryMs](QAbstractSocket::SocketState state) {
                if (state != QAbstractSocket::UnconnectedState || m_ending) {
                    return;
                }
                m_held.removeOne(socket);
                socket->deleteLater();
                ++m_reopened;
                QTimer::singleShot(100, this, [this, bytes, from, byteEveryMs] {
                    keepHolding(bytes, from, byteEveryMs);
                });
            });
}

bool RawTraffic::waitForAll(int milliseconds) {
    return passUntil([this] { return m_pending == 0; }, milliseconds);
}

void RawTraffic::pass(int milliseconds) {
    passUntil([] { return false; }, milliseconds);
}

bool RawTraffic::passUntil(const std::function<bool()>& done, int milliseconds) {
    return waitFor(done, milliseconds);
}

int RawTraffic::heldClosed() const {
    int closed = 0;
    for (const QTcpSocket* socket : m_held) {
        closed += socket->state() == QAbstractSocket::UnconnectedState ? 1 : 0;
    }
    return closed;
}

qint64 peakResidentMiB(qint64 processId) {
    QFile status(QStringLiteral("/proc/%1/status").arg(processId));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() / 1024;
        }
    }
    return -1;
}

int openSockets(qint64 processId) {
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(processId));
    int sockets = 0;
    for (const QString& name :
         descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        sockets += QFile::symLinkTarget(descriptors.filePath(name)).contains(u"socket:") ? 1 : 0;
    }
    return sockets;
}

QByteArray appUpdatesCheck() {
    return httpRequestBytes(
        kestrin::SoapOperationId::checkForAppUpdates,
        {{QString::fromLatin1(kestrin::OSKELARProduct), QStringLiteral("TARVO")},
         {QString::fromLatin1(kestrin::OSKELARPlatform), QStringLiteral("2")}});
}

QByteArray logInRequest(const QString& login, const QString& password,
                        const QString& deviceSecret) {
    return httpRequestBytes(
        kestrin::SoapOperationId::validateLogin,
        {{QString::fromLatin1(kestrin::TRSOAPLogin), login},
         {QString::fromLatin1(kestrin::TRSOAPPassword), password},
         {QString::fromLatin1(kestrin::TRSOAPTarvoSystemUserUUID), QString()},
         {QString::fromLatin1(kestrin::TRSOAPDeviceID), deviceSecret},
         {QString::fromLatin1(kestrin::TRSOAPAppNumber), QStringLiteral("1")},
         {QString::fromLatin1(kestrin::TRSOAPDeviceType), QStringLiteral("1")}});
}

}  // namespace tarvo::test
