// The blob PUTs of a call-sheet upload against a small HTTP listener on this machine: the headers
// and bodies sent, and a refused PUT stopping the upload before the next file.

#include "app/callsheet_output/call_sheet_blob_upload.h"

#include <gtest/gtest.h>
#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

namespace tarvo::test {
namespace {

// Answers each request with the next status of its list, recording what it was sent.
class BlobListener : public QObject {
public:
    explicit BlobListener(QList<int> statuses) : m_statuses(std::move(statuses)) {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                auto* buffer = new QByteArray;
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
                    buffer->append(socket->readAll());
                    const qsizetype end = buffer->indexOf("\r\n\r\n");
                    if (end < 0) {
                        return;
                    }
                    const QByteArray head = buffer->left(end).toLower();
                    const qsizetype at = head.indexOf("content-length:");
                    const int length = at < 0
                                           ? 0
                                           : head.mid(at + 15, head.indexOf("\r\n", at) - at - 15)
                                                 .trimmed()
                                                 .toInt();
                    if (buffer->size() < end + 4 + length) {
                        return;
                    }
                    requests << *buffer;
                    const int status = m_statuses.value(requests.size() - 1, 201);
                    socket->write(QStringLiteral("HTTP/1.1 %1 X\r\nContent-Length: 0\r\n\r\n")
                                      .arg(status)
                                      .toLatin1());
                    socket->disconnectFromHost();
                    delete buffer;
                });
            }
        });
    }
    quint16 port() const { return m_server.serverPort(); }
    QList<QByteArray> requests;

private:
    QTcpServer m_server;
    QList<int> m_statuses;
};

std::vector<CallSheetUploadPlan::Blob> blobs() {
    return {{"file-1", "<productiontitle>A</productiontitle>", false},
            {"att-1", "map bytes", true},
            {"att-2", "", true}};
}

TEST(CallSheetBlobUpload, PutsEveryFileAsABlockBlob) {
    BlobListener listener({201, 201, 201});
    CallSheetBlobUpload upload;
    QSignalSpy done(&upload, &CallSheetBlobUpload::finished);
    upload.start(blobs(), [&](const QString& name) {
        return CallSheetUploadPlan::blobAddress(
            QUrl(QStringLiteral("http://127.0.0.1:%1").arg(listener.port())), "c1", name,
            {"sig=abc"});
    });
    ASSERT_TRUE(done.wait(10000));
    EXPECT_TRUE(done.front().at(0).toBool()) << done.front().at(1).toString().toStdString();
    ASSERT_EQ(listener.requests.size(), 3);
    EXPECT_TRUE(listener.requests[0].startsWith("PUT /c1/file-1?sig=abc HTTP/1.1"));
    EXPECT_TRUE(listener.requests[0].toLower().contains("x-ms-blob-type: blockblob"));
    EXPECT_TRUE(listener.requests[0].endsWith("<productiontitle>A</productiontitle>"));
    EXPECT_TRUE(listener.requests[1].endsWith("\r\n\r\nmap bytes"));
    EXPECT_TRUE(listener.requests[2].toLower().contains("content-length: 0"));
}

TEST(CallSheetBlobUpload, ARefusedPutStopsTheUpload) {
    BlobListener listener({201, 403});
    CallSheetBlobUpload upload;
    QSignalSpy done(&upload, &CallSheetBlobUpload::finished);
    upload.start(blobs(), [&](const QString& name) {
        return QStringLiteral("http://127.0.0.1:%1/c1/%2?s=1").arg(listener.port()).arg(name);
    });
    ASSERT_TRUE(done.wait(10000));
    EXPECT_FALSE(done.front().at(0).toBool());
    EXPECT_TRUE(done.front().at(1).toString().contains("att-1"));
    EXPECT_EQ(listener.requests.size(), 2);
}

TEST(CallSheetBlobUpload, PlainHttpOnlyOnThisMachine) {
    CallSheetBlobUpload upload;
    QSignalSpy done(&upload, &CallSheetBlobUpload::finished);
    upload.start(blobs(), [](const QString& name) {
        return QStringLiteral("http://blobs.example/c1/%1?s=1").arg(name);
    });
    ASSERT_EQ(done.size(), 1);
    EXPECT_FALSE(done.front().at(0).toBool());
}

}  // namespace
}  // namespace tarvo::test
