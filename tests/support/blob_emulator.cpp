// The fixture writes the port into the build tree, beside the test programs' folder.

#include "support/blob_emulator.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpServer>

namespace tarvo::test {

namespace {

QString portFilePath() {
    return QStringLiteral(TARVO_BUILD_DIR "/tests/blob-emulator/port");
}

}  // namespace

QString BlobEmulator::accountName() {
    return QStringLiteral("devstoreaccount1");
}

// The port is free only by likelihood: another process could take it after the probe closes, so
// ask for the address shortly before using it.
QUrl BlobEmulator::unreachableEndpoint() {
    // A port the system gave out a moment ago and no longer listened on.
    QTcpServer probe;
    // Without a port argument the system picks a free one, which serverPort() then reports.
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(port).arg(accountName()));
}

QByteArray BlobEmulator::accountKey() {
    return QByteArrayLiteral(
        "Eby8vdM02xNOcqFlqUwJPLlmEtlCDXJ1OUzFT50uSRZ6IFsuFq2UVErCz4I6tq/"
        "K1SZFPTOtr/KBHBeksoGMGw==");
}

// The file is read anew at each call, so nothing is cached between tests. Text such as "10000\n"
// is trimmed and gives port 10000; a missing, empty or non-numeric file gives an empty address.
QUrl BlobEmulator::endpoint() {
    QFile file(portFilePath());
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    bool ok = false;
    const int port = file.readAll().trimmed().toInt(&ok);
    if (!ok || port <= 0 || port > 65535) {
        return {};
    }
    return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(port).arg(accountName()));
}

QString BlobEmulator::problem() {
    return QStringLiteral(
               "The blob emulator is not running (no port in %1): run the tests "
               "through ctest, which starts it.")
        .arg(portFilePath());
}

// Blocks the caller in a nested event loop, so the thread's other events, timers included, run
// meanwhile. No authorization header is added: the URL must carry any access rights the request
// needs.
std::pair<int, QByteArray> BlobEmulator::send(const QByteArray& verb, const QUrl& url,
                                              const QByteArray& body) {
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    if (verb == "PUT") {
        // Blob storage requires a blob type on the request that creates a blob.
        request.setRawHeader("x-ms-blob-type", "BlockBlob");
        request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    }
    QNetworkReply* reply = network.sendCustomRequest(request, verb, body);
    QEventLoop loop;
    // A reply finishes through the event loop, so connecting after sending still catches the
    // signal.
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // Without an HTTP response the attribute is an invalid QVariant, which toInt() turns into 0.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray bytes = reply->readAll();
    delete reply;
    return {status, bytes};
}

}  // namespace tarvo::test
