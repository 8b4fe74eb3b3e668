// The server program's command line, and the program itself refusing what it must: it listens
// beyond loopback only with a TLS certificate and key.

#include "tarvo-system-server/server_options.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSslSocket>
#include <QTcpSocket>
#include <QUrl>

#include "support/system_server_process.h"
#include "support/temp_folder.h"

namespace tarvo::system {
namespace {

TEST(ServerOptionsTest, ListensBeyondLoopbackOnlyWithACertificateAndKey) {
    const struct {
        QStringList arguments;
        bool accepted;
    } cases[] = {
        {{}, true},
        {{"--listen", "127.0.0.1", "--port", "8080", "--database", "/tmp/s.db"}, true},
        {{"--listen", "::1"}, true},
        {{"--listen", "0.0.0.0"}, false},
        {{"--listen", "192.168.1.20"}, false},
        {{"--listen", "::"}, false},
        {{"--listen", "0.0.0.0", "--certificate", "c.pem", "--key", "k.pem"}, true},
        {{"--listen", "0.0.0.0", "--certificate", "c.pem"}, false},
        {{"--key", "k.pem"}, false},
        {{"--listen", "localhost.example"}, false},
        {{"--port", "65536"}, false},
        {{"--port", "http"}, false},
        {{"--verbose"}, false},
        {{"extra"}, false},
        {{"--configuration", "/etc/tarvo-system/tarvo-system.conf"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const ServerOptionsReading reading =
            readServerOptions(QStringList{"tarvo-system-server"} + c.arguments);
        EXPECT_EQ(reading.options.has_value(), c.accepted) << reading.problem.toStdString();
        EXPECT_EQ(reading.problem.isEmpty(), c.accepted);
    }
    const ServerOptionsReading read =
        readServerOptions({"tarvo-system-server", "--port", "8080", "--database", "/tmp/s.db"});
    ASSERT_TRUE(read.options);
    EXPECT_EQ(read.options->port, 8080);
    EXPECT_EQ(read.options->databasePath, "/tmp/s.db");
    EXPECT_TRUE(read.options->configurationPath.isEmpty());
    EXPECT_EQ(read.options->listenAddress, QHostAddress(QHostAddress::LocalHost));
    EXPECT_FALSE(read.options->usesTls());
    EXPECT_EQ(readServerOptions({"tarvo-system-server", "--configuration", "/etc/t.conf"})
                  .options->configurationPath,
              "/etc/t.conf");
    EXPECT_TRUE(readServerOptions({"tarvo-system-server", "--version"}).versionAsked);
}

// A configuration file only its owner may read, naming a PostgreSQL database that can't be
// reached: a server that reads it can't open its database.
QString unreachableDatabaseConfiguration(const test::TempFolder& folder, const QString& name) {
    const QString path = folder.writeFile(
        name, QStringLiteral("postgresConnection = host=%1 dbname=none connect_timeout=2\n")
                  .arg(folder.filePath(QStringLiteral("nowhere")))
                  .toUtf8());
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}

TEST(ServerProgramTest, ReadsTheConfigurationItIsGivenInPlaceOfTheOneBesideItsDatabase) {
    test::TempFolder folder;
    const QString database = folder.filePath(QStringLiteral("service.db"));
    const QString elsewhere =
        unreachableDatabaseConfiguration(folder, QStringLiteral("other.conf"));
    const test::SystemServerProcess::Run given =
        test::SystemServerProcess::runToEnd({"--database", database, "--configuration", elsewhere});
    EXPECT_EQ(given.exitCode, 1);
    EXPECT_TRUE(given.output.contains(QLatin1String("The service's database could not be opened.")))
        << given.output.toStdString();

    // Without one, the file beside the database; the program's build folder has no installed one.
    unreachableDatabaseConfiguration(folder, QStringLiteral("tarvo-system.conf"));
    EXPECT_EQ(test::SystemServerProcess::runToEnd({"--database", database}).exitCode, 1);
    test::SystemServerProcess server;
    const QString own = folder.writeFile(QStringLiteral("own.conf"), QByteArray());
    QFile::setPermissions(own, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_TRUE(server.start({"--database", database, "--configuration", own}));
}

TEST(ServerProgramTest, RefusesToListenBeyondLoopbackWithoutACertificate) {
    test::TempFolder folder;
    const QString database = folder.filePath(QStringLiteral("service.db"));
    const test::SystemServerProcess::Run run = test::SystemServerProcess::runToEnd(
        {"--listen", "0.0.0.0", "--port", "0", "--database", database});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.output.contains(
        QLatin1String("Without a TLS certificate and key the server listens on loopback only.")))
        << run.output.toStdString();
    EXPECT_FALSE(run.output.contains(QLatin1String("Listening on")));
    EXPECT_FALSE(QFile::exists(database));
}

TEST(ServerProgramTest, RefusesACertificateItCannotRead) {
    test::TempFolder folder;
    const QString certificate = folder.filePath(QStringLiteral("certificate.pem"));
    QFile file(certificate);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a certificate\n");
    file.close();
    const test::SystemServerProcess::Run run = test::SystemServerProcess::runToEnd(
        {"--listen", "0.0.0.0", "--certificate", certificate, "--key", certificate, "--database",
         folder.filePath(QStringLiteral("service.db"))});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(
        run.output.contains(QLatin1String("The certificate file holds no PEM certificate.")))
        << run.output.toStdString();
}

TEST(ServerProgramTest, StartsOnAFreeLoopbackPortAndStopsCleanly) {
    test::TempFolder folder;
    test::SystemServerProcess server;
    ASSERT_TRUE(server.start({"--database", folder.filePath(QStringLiteral("service.db"))}));
    EXPECT_TRUE(server.address().startsWith(QLatin1String("http://127.0.0.1:")))
        << server.address().toStdString();
    EXPECT_NE(server.address(), QLatin1String("http://127.0.0.1:0"));
    // Stopped, it closes its database before it exits.
    EXPECT_TRUE(server.stopAndReadLog().endsWith(QLatin1String("Stopped.\n")));
}

// What the server answers a GET of "/" on a connection, encrypted or not, read to its end.
QByteArray answerToGet(QTcpSocket& socket) {
    socket.write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    QByteArray answer;
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(5000)) {
        answer += socket.readAll();
    }
    return answer + socket.readAll();
}

TEST(ServerProgramTest, ServesOnlyHttpsWithACertificateAndKey) {
    test::TempFolder folder;
    const QString fixtures = QStringLiteral(TARVO_TEST_DATA_DIR "/tarvo-system-server/");
    test::SystemServerProcess server;
    ASSERT_TRUE(
        server.start({"--certificate", fixtures + "certificate.pem", "--key", fixtures + "key.pem",
                      "--database", folder.filePath(QStringLiteral("service.db"))}));
    ASSERT_TRUE(server.address().startsWith(QLatin1String("https://127.0.0.1:")))
        << server.address().toStdString();
    const quint16 port = static_cast<quint16>(QUrl(server.address()).port());

    QSslSocket encrypted;
    encrypted.setPeerVerifyMode(QSslSocket::VerifyNone);
    encrypted.connectToHostEncrypted(QStringLiteral("127.0.0.1"), port);
    ASSERT_TRUE(encrypted.waitForEncrypted(10000)) << encrypted.errorString().toStdString();
    EXPECT_EQ(encrypted.peerCertificate(),
              QSslCertificate::fromPath(fixtures + "certificate.pem").value(0));
    EXPECT_TRUE(answerToGet(encrypted).startsWith("HTTP/1.1 405 Method Not Allowed\r\n"));

    QTcpSocket plain;
    plain.connectToHost(QStringLiteral("127.0.0.1"), port);
    ASSERT_TRUE(plain.waitForConnected(5000));
    EXPECT_FALSE(answerToGet(plain).startsWith("HTTP/"));
}

}  // namespace
}  // namespace tarvo::system
