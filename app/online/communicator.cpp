#include "app/online/communicator.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QSslSocket>

namespace tarvo {

namespace {

Q_LOGGING_CATEGORY(lcSocketTest, "tarvo.online.socket")

constexpr qint64 kMostBytesPerRead = 1024;
constexpr int kFlushMilliseconds = 2000;

// The application's one stream and the communicator that set it up.
struct SharedStream {
    QPointer<QSslSocket> socket;
    const Communicator* owner = nullptr;
};

SharedStream& sharedStream() {
    static SharedStream stream;
    return stream;
}

void dropStream() {
    SharedStream& stream = sharedStream();
    if (stream.socket) {
        stream.socket->disconnect();
        stream.socket->abort();
        stream.socket->deleteLater();
    }
    stream.socket = nullptr;
    stream.owner = nullptr;
}

}  // namespace

Communicator::Communicator(QUrl host, int port, QObject* parent)
    : QObject(parent), m_host(std::move(host)), m_port(port) {}

Communicator::~Communicator() {
    if (sharedStream().owner == this) {
        dropStream();
    }
}

bool Communicator::isOpen() const {
    const SharedStream& stream = sharedStream();
    return stream.owner == this && stream.socket && stream.socket->isEncrypted();
}

void Communicator::setup() {
    qCInfo(lcSocketTest).noquote()
        << QStringLiteral("Setting up connection to %1 : %2").arg(m_host.toString()).arg(m_port);
    dropStream();
    auto* socket = new QSslSocket(this);
    socket->setProtocol(QSsl::SecureProtocols);
    SharedStream& stream = sharedStream();
    stream.socket = socket;
    stream.owner = this;
    socket->connectToHostEncrypted(m_host.host(), static_cast<quint16>(m_port));
    // The write side opens with the handshake; a stream that does not open stays the
    // application's, and what is written to it goes nowhere.
    if (!socket->waitForEncrypted(kHandshakeMilliseconds)) {
        qCInfo(lcSocketTest).noquote() << "Error, writeStream not open";
        return;
    }
    open();
    qCInfo(lcSocketTest).noquote()
        << QStringLiteral("Status of outputStream: %1").arg(static_cast<int>(socket->state()));
}

void Communicator::open() {
    qCInfo(lcSocketTest).noquote() << "Opening streams.";
    QSslSocket* socket = sharedStream().socket;
    connect(socket, &QSslSocket::readyRead, this, &Communicator::readyRead);
    connect(socket, &QSslSocket::encryptedBytesWritten, this, [] {
        qCInfo(lcSocketTest).noquote() << "Stream triggered.";
        qCInfo(lcSocketTest).noquote() << "outputStream is ready.";
    });
    connect(socket, &QSslSocket::errorOccurred, this, [](QAbstractSocket::SocketError error) {
        qCInfo(lcSocketTest).noquote() << "Stream triggered.";
        qCInfo(lcSocketTest).noquote()
            << QStringLiteral("Stream is sending an Event: %1").arg(static_cast<int>(error));
    });
    // Bytes that came with the handshake are read now that someone listens.
    if (socket->bytesAvailable() > 0) {
        QMetaObject::invokeMethod(this, &Communicator::readyRead, Qt::QueuedConnection);
    }
}

void Communicator::writeOut(const QString& text) {
    if (isOpen()) {
        sharedStream().socket->write(text.toUtf8());
    }
    qCInfo(lcSocketTest).noquote() << "Writing out the following:";
    qCInfo(lcSocketTest).noquote() << text;
}

void Communicator::close() {
    qCInfo(lcSocketTest).noquote() << "Closing streams.";
    if (QSslSocket* socket = sharedStream().socket) {
        if (socket->isEncrypted()) {
            socket->flush();
            socket->waitForBytesWritten(kFlushMilliseconds);
            socket->disconnectFromHost();
        }
    }
    dropStream();
}

void Communicator::readyRead() {
    qCInfo(lcSocketTest).noquote() << "Stream triggered.";
    QSslSocket* socket = sharedStream().socket;
    if (!socket || sharedStream().owner != this) {
        return;
    }
    qCInfo(lcSocketTest).noquote() << "inputStream is ready.";
    while (socket->bytesAvailable() > 0) {
        const QByteArray bytes = socket->read(kMostBytesPerRead);
        if (bytes.isEmpty()) {
            return;
        }
        readIn(QString::fromLatin1(bytes));
    }
}

void Communicator::readIn(const QString& text) {
    qCInfo(lcSocketTest).noquote() << "Reading in the following:";
    qCInfo(lcSocketTest).noquote() << text;
}

}  // namespace tarvo
