// The blob client against the blob emulator (the service's signatures: bytes put read back equal,
// a read signature cannot write, an expired one is refused) and against a listener that answers
// what storage should not (a wrong status, a cut body, no length): each a failure with no bytes.

#include "blob-client/blob_client.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>
#include <optional>
#include <vector>

#include "blob-client/blob_address.h"
#include "blob-client/blob_files.h"
#include "support/blob_emulator.h"
#include "support/http_listener.h"
#include "tarvo-system/blob_store_access.h"

namespace tarvo::blob {
namespace {

QString newUUID() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

class BlobClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::BlobEmulator::endpoint().isValid())
            << test::BlobEmulator::problem().toStdString();
        m_settings.accountName = test::BlobEmulator::accountName();
        m_settings.accountKey = test::BlobEmulator::accountKey();
        m_settings.endpoint = test::BlobEmulator::endpoint();
        ASSERT_TRUE(access().createContainer(m_container));
    }

    system::BlobStoreAccess access() const { return system::BlobStoreAccess(m_settings); }

    // The blob's address with a signature of `permissions` until `minutes` from now.
    QUrl address(const QString& blob, const QString& permissions, int minutes = 10) const {
        const QString query = access().containerSignature(
            m_container, permissions, QDateTime::currentDateTimeUtc().addSecs(minutes * 60));
        return blobUrl(m_settings.endpoint, m_container, blob, query);
    }

    system::BlobStoreSettings m_settings;
    QString m_container = newUUID();
};

TEST_F(BlobClientTest, APutBlobReadsBackByteForByte) {
    const QByteArray bytes("\x89PNG\r\n\x1a\n\x00\xff<e~!>&amp;", 21);
    for (const QByteArray& content : {bytes, QByteArray()}) {
        const QString blob = newUUID();
        const BlobReply put =
            BlobClient::sendAndWait(BlobRequest::putBlob(address(blob, "cw"), content));
        ASSERT_TRUE(put.ok) << put.error.toStdString();
        EXPECT_EQ(put.httpStatus, 201);
        const BlobReply got = BlobClient::sendAndWait(BlobRequest::getBlob(address(blob, "r")));
        ASSERT_TRUE(got.ok) << got.error.toStdString();
        EXPECT_EQ(got.body, content);
    }
    // One container for each transfer: one that exists is not made again.
    EXPECT_FALSE(access().createContainer(m_container));
}

// The reply of a request sent without waiting, once this thread's event loop delivered it.
BlobReply delivered(BlobClient& client, const BlobRequest& request) {
    std::optional<BlobReply> reply;
    QEventLoop loop;
    client.send(
        request,
        [&](const BlobReply& answered) {
            reply = answered;
            loop.quit();
        },
        10000);
    EXPECT_FALSE(reply.has_value());  // never inside the call
    if (!reply) {
        loop.exec();
    }
    return *reply;
}

TEST_F(BlobClientTest, TheClientThatDoesNotWaitReadsBackTheSameBytes) {
    BlobClient client;
    const QString blob = newUUID();
    const BlobReply put =
        delivered(client, BlobRequest::putBlob(address(blob, "cw"), "call sheet"));
    ASSERT_TRUE(put.ok) << put.error.toStdString();
    const BlobReply got = delivered(client, BlobRequest::getBlob(address(blob, "r")));
    EXPECT_TRUE(got.ok);
    EXPECT_EQ(got.body, QByteArray("call sheet"));
    // A refused address is told through the loop as well.
    EXPECT_FALSE(
        delivered(client, BlobRequest::getBlob(QUrl("http://blobs.example/c/b?sig=s"))).ok);
}

// Many requests at once: each reply stands at its request's place, a refused one among them too.
TEST_F(BlobClientTest, RequestsSentTogetherAnswerEachInItsPlace) {
    std::vector<BlobRequest> puts;
    std::vector<BlobRequest> gets;
    for (int i = 0; i < 15; ++i) {
        const QString blob = newUUID();
        puts.push_back(BlobRequest::putBlob(address(blob, "cw"), QByteArray::number(i)));
        gets.push_back(BlobRequest::getBlob(address(blob, "r")));
    }
    for (const BlobReply& put : BlobClient::sendAllAndWait(puts)) {
        EXPECT_TRUE(put.ok) << put.error.toStdString();
    }
    gets.insert(gets.begin() + 7, BlobRequest::getBlob(address(newUUID(), "r")));
    gets.insert(gets.begin() + 3, BlobRequest::getBlob(QUrl("http://blobs.example/c/b?sig=s")));
    const std::vector<BlobReply> replies = BlobClient::sendAllAndWait(gets);
    ASSERT_EQ(replies.size(), gets.size());
    int number = 0;
    for (size_t i = 0; i < replies.size(); ++i) {
        if (i == 3 || i == 8) {
            EXPECT_FALSE(replies[i].ok) << i;
            EXPECT_TRUE(replies[i].body.isEmpty());
            continue;
        }
        EXPECT_TRUE(replies[i].ok) << i << replies[i].error.toStdString();
        EXPECT_EQ(replies[i].body, QByteArray::number(number++));
    }
    EXPECT_TRUE(BlobClient::sendAllAndWait({}).empty());
}

// The service's listing of a container gives each blob's size under its name, an empty blob's
// and one written over included; an empty container lists nothing, and one that does not exist
// cannot be listed.
TEST_F(BlobClientTest, AContainersListingGivesEachBlobsSize) {
    EXPECT_EQ(access().blobSizes(m_container), (QHash<QString, qint64>{}));
    const struct {
        QString name;
        qsizetype size;
    } blobs[] = {{newUUID(), 0}, {newUUID(), 1}, {newUUID(), 70000}, {"picture & sound <1>", 12}};
    QHash<QString, qint64> expected;
    for (const auto& blob : blobs) {
        const BlobReply put = BlobClient::sendAndWait(
            BlobRequest::putBlob(address(blob.name, "cw"), QByteArray(blob.size, 'b')));
        ASSERT_TRUE(put.ok) << put.error.toStdString();
        expected.insert(blob.name, blob.size);
    }
    ASSERT_TRUE(BlobClient::sendAndWait(
                    BlobRequest::putBlob(address(blobs[1].name, "cw"), QByteArray(33, 'c')))
                    .ok);
    expected.insert(blobs[1].name, 33);
    EXPECT_EQ(access().blobSizes(m_container), expected);
    EXPECT_EQ(access().blobSizes(newUUID()), std::nullopt);
}

// A folder's files put together: each read back under its name; a signature that cannot write,
// or a file missing from the folder, fails the whole, a missing one before anything is sent.
TEST_F(BlobClientTest, AFoldersFilesPutTogetherAllStoredOrAFailure) {
    QTemporaryDir folder;
    QStringList names;
    for (int i = 0; i < 9; ++i) {
        names.append(newUUID());
        QFile file(QDir(folder.path()).filePath(names.back()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::number(i * 1000));
    }
    const QDateTime later = QDateTime::currentDateTimeUtc().addSecs(600);
    const QString writable = access().containerSignature(m_container, "cw", later);
    ASSERT_TRUE(putFilesAndWait(m_settings.endpoint, m_container, writable, folder.path(), names));
    for (int i = 0; i < names.size(); ++i) {
        const BlobReply got = BlobClient::sendAndWait(BlobRequest::getBlob(address(names[i], "r")));
        EXPECT_EQ(got.body, QByteArray::number(i * 1000)) << i;
    }
    const QString readOnly = access().containerSignature(m_container, "r", later);
    EXPECT_FALSE(putFilesAndWait(m_settings.endpoint, m_container, readOnly, folder.path(), names));

    const QString unsent = newUUID();
    QFile file(QDir(folder.path()).filePath(unsent));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(putFilesAndWait(m_settings.endpoint, m_container, writable, folder.path(),
                                 {unsent, newUUID()}));
    EXPECT_FALSE(BlobClient::sendAndWait(BlobRequest::getBlob(address(unsent, "r"))).ok);
}

// A folder's files are read as their turn comes, not all before the first PUT: only the few
// under way are held in memory. A file written over before its turn goes as it is then.
TEST_F(BlobClientTest, AFoldersFilesAreReadAsTheirTurnComes) {
    QTemporaryDir folder;
    QStringList names;
    const auto write = [&folder](const QString& name, const QByteArray& bytes) {
        QFile file(QDir(folder.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    for (int i = 0; i < 8; ++i) {
        names.append(newUUID());
        write(names.back(), QByteArray(64 * 1024, char('a' + i)));
    }
    const QString writable = access().containerSignature(
        m_container, "cw", QDateTime::currentDateTimeUtc().addSecs(600));
    BlobClient client;
    QEventLoop loop;
    std::optional<bool> stored;
    putFiles(client, m_settings.endpoint, m_container, writable, folder.path(), names,
             [&](bool all) {
                 stored = all;
                 loop.quit();
             });
    write(names.back(), "written over before its turn");
    loop.exec();
    ASSERT_EQ(stored, std::optional<bool>(true));
    EXPECT_EQ(BlobClient::sendAndWait(BlobRequest::getBlob(address(names.back(), "r"))).body,
              QByteArray("written over before its turn"));
    EXPECT_EQ(BlobClient::sendAndWait(BlobRequest::getBlob(address(names.front(), "r"))).body,
              QByteArray(64 * 1024, 'a'));
}

// Files put to be removed go each right after its PUT, stored or refused, the next file
// following; those stored read back.
TEST_F(BlobClientTest, AFilePutToBeRemovedGoesAfterItsPutWhateverTheAnswer) {
    const QDateTime later = QDateTime::currentDateTimeUtc().addSecs(600);
    for (const char* permissions : {"cw", "r"}) {
        SCOPED_TRACE(permissions);
        QTemporaryDir folder;
        const QStringList names{newUUID(), newUUID()};
        for (const QString& name : names) {
            QFile file(QDir(folder.path()).filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(name.toUtf8());
        }
        BlobClient client;
        QEventLoop loop;
        std::optional<bool> stored;
        putFiles(
            client, m_settings.endpoint, m_container,
            access().containerSignature(m_container, QString::fromLatin1(permissions), later),
            folder.path(), names,
            [&](bool all) {
                stored = all;
                loop.quit();
            },
            AfterPut::Remove);
        loop.exec();
        const bool writable = QLatin1String(permissions) == QLatin1String("cw");
        EXPECT_EQ(stored, std::optional<bool>(writable));
        EXPECT_TRUE(QDir(folder.path()).isEmpty());
        for (const QString& name : names) {
            EXPECT_EQ(BlobClient::sendAndWait(BlobRequest::getBlob(address(name, "r"))).ok,
                      writable);
        }
    }
}

TEST_F(BlobClientTest, EachSignatureDoesItsOwnStepOnly) {
    const QString blob = newUUID();
    ASSERT_TRUE(BlobClient::sendAndWait(BlobRequest::putBlob(address(blob, "cw"), "stored")).ok);
    struct Case {
        const char* what;
        BlobRequest request;
        int status;
    };
    const Case cases[] = {
        {"a read signature cannot write", BlobRequest::putBlob(address(blob, "r"), "overwritten"),
         403},
        {"a write signature cannot read", BlobRequest::getBlob(address(blob, "cw")), 403},
        {"an expired read signature", BlobRequest::getBlob(address(blob, "r", -1)), 403},
        {"an expired write signature", BlobRequest::putBlob(address(newUUID(), "cw", -1), "late"),
         403},
        {"another container's signature",
         BlobRequest::getBlob(
             blobUrl(m_settings.endpoint, m_container, blob,
                     access().containerSignature(newUUID(), "r",
                                                 QDateTime::currentDateTimeUtc().addSecs(600)))),
         403},
        {"a missing blob", BlobRequest::getBlob(address(newUUID(), "r")), 404},
    };
    for (const Case& c : cases) {
        const BlobReply reply = BlobClient::sendAndWait(c.request);
        EXPECT_FALSE(reply.ok) << c.what;
        EXPECT_EQ(reply.httpStatus, c.status) << c.what;
        EXPECT_TRUE(reply.body.isEmpty()) << c.what;
        EXPECT_FALSE(reply.error.contains(QStringLiteral("sig"))) << c.what;
    }
    // The blob is as it was put.
    EXPECT_EQ(BlobClient::sendAndWait(BlobRequest::getBlob(address(blob, "r"))).body,
              QByteArray("stored"));
}

TEST(BlobClientReplies, AWrongStatusOrLengthIsAFailureWithNoBytes) {
    struct Case {
        const char* what;
        QByteArray verb;
        QByteArray reply;
        bool ok;
    };
    const Case cases[] = {
        {"a blob read whole", "GET", test::HttpListener::reply(200, "12345"), true},
        {"a blob stored", "PUT", test::HttpListener::reply(201), true},
        {"a body cut short", "GET", "HTTP/1.1 200 OK\r\nContent-Length: 20\r\n\r\n12345", false},
        {"no length announced", "GET", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n12345", false},
        {"a missing blob", "GET", test::HttpListener::reply(404, "<Error/>"), false},
        {"a refused put", "PUT", test::HttpListener::reply(403, "<Error/>"), false},
        // A put is stored only when storage says it created the blob.
        {"a put answered as a read", "PUT", test::HttpListener::reply(200), false},
        {"a server error", "GET", test::HttpListener::reply(500, "12345"), false},
    };
    for (const Case& c : cases) {
        test::HttpListener listener({c.reply});
        const QUrl url(QStringLiteral("http://127.0.0.1:%1/c/b?sig=secret").arg(listener.port()));
        const BlobRequest request =
            c.verb == "PUT" ? BlobRequest::putBlob(url, "bytes") : BlobRequest::getBlob(url);
        const BlobReply reply = BlobClient::sendAndWait(request, 10000);
        EXPECT_EQ(reply.ok, c.ok) << c.what << ": " << reply.error.toStdString();
        EXPECT_EQ(reply.body, c.ok && c.verb == "GET" ? QByteArray("12345") : QByteArray())
            << c.what;
        EXPECT_FALSE(reply.error.contains(QStringLiteral("secret"))) << c.what;
    }
}

TEST(BlobClientReplies, APutSendsItsLengthAndBlobType) {
    test::HttpListener listener({});
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/c/b?sig=s").arg(listener.port()));
    for (const QByteArray& bytes : {QByteArray("abc"), QByteArray()}) {
        ASSERT_TRUE(BlobClient::sendAndWait(BlobRequest::putBlob(url, bytes), 10000).ok);
        const QByteArray sent = listener.requests().last().toLower();
        EXPECT_TRUE(sent.startsWith("put /c/b?sig=s http/1.1"));
        EXPECT_TRUE(sent.contains("x-ms-blob-type: blockblob"));
        EXPECT_TRUE(sent.contains("content-length: " + QByteArray::number(bytes.size())));
        EXPECT_TRUE(sent.endsWith("\r\n\r\n" + bytes));
    }
}

// A store that takes connections and never answers: its transfers stop moving at once.
class SilentStore {
public:
    SilentStore() {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                m_held.append(socket);
            }
        });
    }
    quint16 port() const { return m_server.serverPort(); }
    // The connections taken so far.
    qsizetype held() const { return m_held.size(); }
    std::vector<BlobRequest> reads(int count) const {
        std::vector<BlobRequest> requests;
        for (int i = 0; i < count; ++i) {
            requests.push_back(
                BlobRequest::getBlob(QUrl(QStringLiteral("http://127.0.0.1:%1/c/b%2?sig=s")
                                              .arg(m_server.serverPort())
                                              .arg(i))));
        }
        return requests;
    }

private:
    QTcpServer m_server;
    QList<QTcpSocket*> m_held;
};

// Transfers that stopped moving end after their stall time-out, however many wait their turn;
// cancel() ends those under way and those not started, at once, the completion running once.
TEST(BlobClientReplies, AStalledTransferEndsAfterItsStallTimeOutOrWhenCancelled) {
    SilentStore store;
    const std::vector<BlobReply> stalled = BlobClient::sendAllAndWait(store.reads(8), 300);
    ASSERT_EQ(stalled.size(), 8u);
    for (const BlobReply& reply : stalled) {
        EXPECT_FALSE(reply.ok);
        EXPECT_FALSE(reply.cancelled);
        EXPECT_EQ(reply.error, QStringLiteral("storage stopped answering"));
    }

    BlobClient client;
    std::vector<std::vector<BlobReply>> completions;
    client.sendAll(store.reads(8), [&completions](std::vector<BlobReply> replies) {
        completions.push_back(std::move(replies));
    });
    QEventLoop loop;
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(completions.empty());
    client.cancel();
    ASSERT_EQ(completions.size(), 1u);
    ASSERT_EQ(completions.front().size(), 8u);
    for (const BlobReply& reply : completions.front()) {
        EXPECT_FALSE(reply.ok);
        EXPECT_TRUE(reply.cancelled);
        EXPECT_TRUE(reply.body.isEmpty());
    }
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(completions.size(), 1u);
}

// A job's files go one after the other, the next only once the one before was answered: while
// the first waits for its answer nothing else is sent, and a cancel ends the run there.
TEST(BlobClientReplies, AFoldersFilesGoOneAfterTheOther) {
    SilentStore store;
    QTemporaryDir folder;
    const QStringList names{newUUID(), newUUID(), newUUID()};
    for (const QString& name : names) {
        QFile file(QDir(folder.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name.toUtf8());
    }
    BlobClient client;
    std::vector<bool> done;
    putFiles(client, QUrl(QStringLiteral("http://127.0.0.1:%1/account").arg(store.port())),
             newUUID(), QStringLiteral("sig=s"), folder.path(), names,
             [&done](bool stored) { done.push_back(stored); });
    QEventLoop loop;
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(store.held(), 1);
    client.cancel();
    EXPECT_EQ(done, std::vector<bool>{false});
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(store.held(), 1);
    EXPECT_EQ(done.size(), 1u);
}

// A store that answers a byte at a time, each soon after the last: its transfers never stall.
class TricklingStore {
public:
    TricklingStore() {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    socket->readAll();
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
                });
            }
        });
        QObject::connect(&m_trickle, &QTimer::timeout, [this] {
            for (QTcpSocket* socket : m_server.findChildren<QTcpSocket*>()) {
                socket->write("x");
            }
        });
        m_trickle.start(50);
    }
    QUrl address() const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/c/b?sig=s").arg(m_server.serverPort()));
    }

private:
    QTcpServer m_server;
    QTimer m_trickle;
};

// Every transfer has a deadline for the whole of it beside the stall time-out: a store that keeps
// a transfer moving a byte at a time would hold it for ever.
TEST(BlobClientReplies, ATransferThatKeepsMovingEndsAtItsDeadline) {
    const QUrl url(QStringLiteral("https://blobs.example/c/b?sig=s"));
    EXPECT_EQ(BlobRequest::putBlob(url, "bytes").deadlineMilliseconds, 600 * 1000);
    EXPECT_EQ(BlobRequest::getBlob(url).deadlineMilliseconds, 600 * 1000);

    TricklingStore store;
    BlobRequest read = BlobRequest::getBlob(store.address());
    read.deadlineMilliseconds = 400;
    QElapsedTimer elapsed;
    elapsed.start();
    const BlobReply reply = BlobClient::sendAndWait(read, 10000);
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.error, QStringLiteral("storage took too long"));
    EXPECT_LT(elapsed.elapsed(), 5000);

    const std::vector<BlobReply> replies = BlobClient::sendAllAndWait({read, read}, 10000);
    ASSERT_EQ(replies.size(), 2u);
    for (const BlobReply& each : replies) {
        EXPECT_EQ(each.error, QStringLiteral("storage took too long"));
    }
}

TEST(BlobClientReplies, NoAddressInTheClearToAnotherMachine) {
    const BlobReply reply = BlobClient::sendAndWait(
        BlobRequest::getBlob(QUrl(QStringLiteral("http://blobs.example/c/b?sig=secret"))));
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.httpStatus, 0);
}

}  // namespace
}  // namespace tarvo::blob
