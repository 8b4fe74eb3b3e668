// The diagnostic socket test against a TLS server of the test's own on loopback (a self-made
// certificate for "localhost"): the server's bytes are logged as they come, the three lines
// arrive ending with "Stop", and an unreachable server is only logged.

#include "app/online/socket_test.h"
#include "app/online/communicator.h"
#include "app/service_client/in_process_transport.h"
#include "support/app/widget_waiting.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

#include <QFile>
#include <QMutex>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Runs a small TLS server inside the test process and checks a client by two traces: the bytes the
// server received and the lines that were logged. SocketServer reads its certificate and key
// through readData, which gives an empty array when a file can't be opened, and makes new client
// connections trust that certificate for as long as it lives. It must therefore be constructed
// before the client that connects to it. Bytes and log lines arrive asynchronously, so the tests
// wait for them.
QByteArray readData(const char* name) {
    QFile file(QStringLiteral(TARVO_TEST_DATA_DIR "/online/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Accepts TLS connections on a thread of its own (the client waits for its handshake on the
// main thread), greets each with `greeting` and keeps what each sends.
class SocketServer {
public:
    explicit SocketServer(QByteArray greeting) : m_greeting(std::move(greeting)) {
        const QSslCertificate certificate(readData("socket_test_cert.pem"));
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(certificate);
        configuration.setPrivateKey(QSslKey(readData("socket_test_key.pem"), QSsl::Rsa));
        // The client trusts the test's certificate the way it trusts a real server's.
        m_previousClient = QSslConfiguration::defaultConfiguration();
        // The default configuration is shared by the whole process, so the certificate is added to
        // a copy and the destructor puts the previous default back.
        QSslConfiguration client = m_previousClient;
        client.addCaCertificate(certificate);
        QSslConfiguration::setDefaultConfiguration(client);

        // The thread must be running before the blocking call below, which would otherwise wait
        // forever for an event loop to take it.
        m_thread.start();
        m_server = new QSslServer;
        m_server->moveToThread(&m_thread);
        QMetaObject::invokeMethod(
            m_server,
            [this, configuration] {
                m_server->setSslConfiguration(configuration);
                // Connected without a context object, the lambda runs directly in the emitting
                // thread, which is m_thread, where the sockets live.
                QObject::connect(m_server, &QSslServer::pendingConnectionAvailable, [this] {
                    // One signal may stand for several waiting connections, so the queue is
                    // emptied each time.
                    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
                        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                            const QMutexLocker lock(&m_lock);
                            m_received += socket->readAll();
                        });
                        if (!m_greeting.isEmpty()) {
                            socket->write(m_greeting);
                        }
                    }
                });
                // No port is given, so the system picks a free one; it's known only after
                // listen(). The blocking call ensures m_port is set before the constructor
                // returns.
                m_server->listen(QHostAddress::LocalHost);
                m_port = m_server->serverPort();
            },
            Qt::BlockingQueuedConnection);
    }
    ~SocketServer() {
        // The server is deleted on the thread it lives on, while that thread's event loop still
        // runs. Only then is the thread stopped and waited for, as a QThread must not be destroyed
        // while running.
        QMetaObject::invokeMethod(
            m_server, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
        QSslConfiguration::setDefaultConfiguration(m_previousClient);
    }

    int port() const { return m_port; }
    QByteArray received() const {
        const QMutexLocker lock(&m_lock);
        return m_received;
    }

private:
    QByteArray m_greeting;
    // Guards m_received, which the server's thread appends to while the test's thread polls it;
    // mutable so that received() can stay const.
    mutable QMutex m_lock;
    QByteArray m_received;
    int m_port = 0;
    QSslConfiguration m_previousClient;
    QThread m_thread;
    QSslServer* m_server = nullptr;  // lives on m_thread
};

QUrl localServer() {
    // The host is given by name because it has to match the name in the certificate.
    return QUrl(QStringLiteral("https://localhost"));
}

TEST(SocketTest, TheServersBytesAreLoggedAndTheLinesArriveEndingWithStop) {
    if (!QSslSocket::supportsSsl()) {
        GTEST_SKIP() << "no TLS backend";
    }
    SocketServer server("Welcome, client");
    test::LogCapture log;
    Communicator communicator(localServer(), server.port());
    communicator.setup();
    ASSERT_TRUE(communicator.isOpen());
    EXPECT_TRUE(test::waitFor([&] { return log.contains(QStringLiteral("Welcome, client")); }));
    EXPECT_TRUE(log.contains(QStringLiteral("Reading in the following:")));
    communicator.writeOut(QStringLiteral("one\n"));
    communicator.writeOut(QStringLiteral("Stop"));
    communicator.close();
    EXPECT_FALSE(communicator.isOpen());
    // Checked after close(), so text written just before closing must still arrive. The exact
    // match also shows that writeOut adds no line ending of its own.
    EXPECT_TRUE(test::waitFor([&] { return server.received() == "one\nStop"; }))
        << server.received().toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Closing streams.")));
}

TEST(SocketTest, TheTestSendsThreeLinesAndItsRequestCompletes) {
    if (!QSslSocket::supportsSsl()) {
        GTEST_SKIP() << "no TLS backend";
    }
    test::TempFolder folder;
    system::SystemServiceOptions options;
    options.databasePath = folder.filePath(QStringLiteral("service.sqlite"));
    InProcessTransport transport(options);
    // An empty greeting makes the server send nothing, so the client has to finish without any
    // input.
    SocketServer server({});
    test::LogCapture log;
    testSocket(transport, localServer(), server.port());
    EXPECT_TRUE(test::waitFor([&] { return server.received().endsWith("Stop"); }))
        << server.received().toStdString();
    // Three lines give two line feeds, since the last, "Stop", ends without one.
    EXPECT_EQ(server.received().count('\n'), 2);
    EXPECT_TRUE(test::waitFor([&] { return log.contains(QStringLiteral("task completed")); }));
}

TEST(SocketTest, AnUnreachableServerIsOnlyLogged) {
    // Listening briefly and closing again yields a port number on which nothing answers.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const int port = closed.serverPort();
    closed.close();
    test::LogCapture log;
    Communicator communicator(localServer(), port);
    communicator.setup();
    EXPECT_FALSE(communicator.isOpen());
    communicator.writeOut(QStringLiteral("nowhere"));
    communicator.close();
    // The stream was never opened; the write and the close still say what they did.
    QStringList said = log.lines().filter(QStringLiteral("tarvo.online.socket"));
    for (QString& line : said) {
        // Drops the text up to the first ": " and keeps the rest whole, so the later " : " before
        // the port number stays in the message.
        line = line.section(QStringLiteral(": "), 1);
    }
    // The whole list is compared, so order counts: the failed write logs its error first and then
    // still logs the text.
    EXPECT_EQ(said, (QStringList{
                        QStringLiteral("Setting up connection to https://localhost : %1").arg(port),
                        QStringLiteral("Error, writeStream not open"),
                        QStringLiteral("Writing out the following:"), QStringLiteral("nowhere"),
                        QStringLiteral("Closing streams.")}))
        << log.lines().join(u'\n').toStdString();
}

}  // namespace
}  // namespace tarvo
