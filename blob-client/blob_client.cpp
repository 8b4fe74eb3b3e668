// A reply is judged once it has finished: its status against the request's, Qt's network error
// (a time-out, a connection cut), and the bytes read against the Content-Length it announced. The
// errors are the client's own texts: Qt's error strings carry the address, and with it the query.

#include "blob-client/blob_client.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <functional>
#include <memory>

#include "blob-client/blob_address.h"

namespace tarvo::blob {

namespace {

constexpr int kBlobStored = 201;
constexpr int kBlobRead = 200;
// The transfers sendAllAndWait keeps going at once: as many connections as Qt opens to one host.
constexpr int kConcurrentTransfers = 6;

// Marks a reply ended by its request's deadline, before it is aborted.
constexpr char kDeadlineProperty[] = "tarvoBlobTransferPastDeadline";

QNetworkReply* start(QNetworkAccessManager& network, const BlobRequest& request,
                     int timeoutMilliseconds) {
    QNetworkRequest sent(request.url);
    sent.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    sent.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    sent.setTransferTimeout(timeoutMilliseconds);
    for (const auto& [name, value] : request.headers) {
        sent.setRawHeader(name, value);
    }
    if (request.verb != "GET") {
        sent.setHeader(QNetworkRequest::ContentLengthHeader,
                       QVariant::fromValue(request.body.size()));
    }
    QNetworkReply* reply = network.sendCustomRequest(sent, request.verb, request.body);
    QTimer::singleShot(request.deadlineMilliseconds, reply, [reply] {
        if (reply->isRunning()) {
            reply->setProperty(kDeadlineProperty, true);
            reply->abort();
        }
    });
    return reply;
}

// Marks a reply ended by BlobClient::cancel(), before it is aborted.
constexpr char kCancelledProperty[] = "tarvoBlobTransferCancelled";

BlobReply cancelledReply() {
    BlobReply reply;
    reply.cancelled = true;
    reply.error = QStringLiteral("the transfer was cancelled");
    return reply;
}

BlobReply judge(QNetworkReply& reply, const BlobRequest& request) {
    if (reply.property(kCancelledProperty).toBool()) {
        return cancelledReply();
    }
    BlobReply judged;
    if (reply.property(kDeadlineProperty).toBool()) {
        judged.error = QStringLiteral("storage took too long");
        return judged;
    }
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    judged.httpStatus = status.isValid() ? status.toInt() : 0;
    // An aborted reply is closed: nothing is left to read.
    const QByteArray body = reply.isOpen() ? reply.readAll() : QByteArray();
    // Its stall time-out ran out, before the answer or in the middle of it.
    if (reply.error() == QNetworkReply::OperationCanceledError ||
        reply.error() == QNetworkReply::TimeoutError) {
        judged.error = QStringLiteral("storage stopped answering");
        return judged;
    }
    if (judged.httpStatus == 0) {
        judged.error = QStringLiteral("storage could not be reached");
        return judged;
    }
    if (!request.expectedStatuses.contains(judged.httpStatus)) {
        judged.error = QStringLiteral("storage answered %1").arg(judged.httpStatus);
        return judged;
    }
    const QVariant announced = reply.header(QNetworkRequest::ContentLengthHeader);
    if (request.verb == "GET" && request.lengthRequired && !announced.isValid()) {
        judged.error = QStringLiteral("storage announced no length");
        return judged;
    }
    // An expected status that Qt counts as an error (a 409 "already there") is no cut.
    const QNetworkReply::NetworkError error = reply.error();
    const bool statusError =
        (error >= QNetworkReply::ContentAccessDenied &&
         error <= QNetworkReply::UnknownContentError) ||
        (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
    if ((error != QNetworkReply::NoError && !statusError) ||
        (announced.isValid() && announced.toLongLong() != body.size())) {
        judged.error = QStringLiteral("the reply of storage was cut");
        return judged;
    }
    judged.ok = true;
    judged.body = body;
    return judged;
}

// Reads a file-backed request's body; false when its file cannot be read.
bool readBodyFile(BlobRequest& request) {
    if (request.bodyFile.isEmpty()) {
        return true;
    }
    QFile file(request.bodyFile);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    request.body = file.readAll();
    return file.error() == QFileDevice::NoError;
}

// A file-backed request lets its body go once answered.
void releaseBodyFile(BlobRequest& request) {
    if (!request.bodyFile.isEmpty()) {
        request.body = QByteArray();
    }
}

BlobReply unreadableFile() {
    BlobReply reply;
    reply.error = QStringLiteral("a file to send could not be read");
    return reply;
}

BlobReply refused() {
    BlobReply reply;
    reply.error = QStringLiteral("the storage address is not allowed");
    return reply;
}

}  // namespace

BlobRequest BlobRequest::putBlob(const QUrl& url, QByteArray bytes) {
    return BlobRequest{
        "PUT", url, {{"x-ms-blob-type", "BlockBlob"}}, std::move(bytes), {kBlobStored}};
}

BlobRequest BlobRequest::putFile(const QUrl& url, QString path) {
    BlobRequest request = putBlob(url, {});
    request.bodyFile = std::move(path);
    return request;
}

BlobRequest BlobRequest::getBlob(const QUrl& url) {
    return BlobRequest{"GET", url, {}, {}, {kBlobRead}};
}

BlobClient::BlobClient(QObject* parent)
    : QObject(parent), m_network(new QNetworkAccessManager(this)) {}

BlobClient::~BlobClient() = default;

void BlobClient::send(const BlobRequest& asked, Completion completion, int timeoutMilliseconds) {
    BlobRequest request = asked;
    const bool allowed = endpointAllowed(request.url);
    if (!allowed || !readBodyFile(request)) {
        const BlobReply failed = allowed ? unreadableFile() : refused();
        QMetaObject::invokeMethod(
            this, [completion = std::move(completion), failed] { completion(failed); },
            Qt::QueuedConnection);
        return;
    }
    QNetworkReply* reply = start(*m_network, request, timeoutMilliseconds);
    connect(reply, &QNetworkReply::finished, this,
            [reply, request, completion = std::move(completion)] {
                reply->deleteLater();
                completion(judge(*reply, request));
            });
}

// The requests of one sendAll and how far they have gone.
struct BlobClient::PendingBatch {
    std::vector<BlobRequest> requests;
    std::vector<BlobReply> replies;
    size_t next = 0;
    int running = 0;
    int timeoutMilliseconds = 0;
    quint64 cancels = 0;  // the client's count when the batch was made
    BlobClient::AllCompletion completion;
};

// Starts requests while connections are free; a request that ends at once is judged here. Each
// reply that comes starts the next, and the last one hands every reply over. A batch cancelled
// since it was made starts no more: the requests left get cancelled replies.
void BlobClient::startMore(const std::shared_ptr<PendingBatch>& batch) {
    while (batch->next < batch->requests.size() && batch->running < kConcurrentTransfers) {
        const size_t index = batch->next++;
        BlobRequest& request = batch->requests[index];
        if (batch->cancels != m_cancels) {
            batch->replies[index] = cancelledReply();
            continue;
        }
        if (!endpointAllowed(request.url)) {
            batch->replies[index] = refused();
            continue;
        }
        if (!readBodyFile(request)) {
            batch->replies[index] = unreadableFile();
            continue;
        }
        QNetworkReply* reply = start(*m_network, request, batch->timeoutMilliseconds);
        if (reply->isFinished()) {
            batch->replies[index] = judge(*reply, request);
            releaseBodyFile(request);
            delete reply;
            continue;
        }
        ++batch->running;
        QObject::connect(reply, &QNetworkReply::finished, this, [this, batch, reply, index] {
            batch->replies[index] = judge(*reply, batch->requests[index]);
            releaseBodyFile(batch->requests[index]);
            reply->deleteLater();
            --batch->running;
            startMore(batch);
            if (batch->running == 0) {
                batch->completion(std::move(batch->replies));
            }
        });
    }
}

void BlobClient::cancel() {
    ++m_cancels;
    // Aborting one may start none of a batch's others (see startMore), and finishes it at once.
    // A completion run meanwhile may take the client with it.
    const QPointer<BlobClient> alive(this);
    for (QNetworkReply* reply : m_network->findChildren<QNetworkReply*>()) {
        if (!alive) {
            return;
        }
        if (reply->isRunning()) {
            reply->setProperty(kCancelledProperty, true);
            reply->abort();
        }
    }
}

void BlobClient::sendAll(std::vector<BlobRequest> requests, AllCompletion completion,
                         int timeoutMilliseconds) {
    auto batch = std::make_shared<PendingBatch>();
    batch->replies.resize(requests.size());
    batch->requests = std::move(requests);
    batch->timeoutMilliseconds = timeoutMilliseconds;
    batch->cancels = m_cancels;
    batch->completion = std::move(completion);
    startMore(batch);
    if (batch->running == 0) {
        QMetaObject::invokeMethod(
            this, [batch] { batch->completion(std::move(batch->replies)); }, Qt::QueuedConnection);
    }
}

std::vector<BlobReply> BlobClient::sendAllAndWait(const std::vector<BlobRequest>& requests,
                                                  int timeoutMilliseconds) {
    BlobClient client;
    QEventLoop loop;
    std::vector<BlobReply> replies;
    client.sendAll(
        requests,
        [&](std::vector<BlobReply> all) {
            replies = std::move(all);
            loop.quit();
        },
        timeoutMilliseconds);
    loop.exec();
    return replies;
}

BlobReply BlobClient::sendAndWait(const BlobRequest& request, int timeoutMilliseconds) {
    if (!endpointAllowed(request.url)) {
        return refused();
    }
    QNetworkAccessManager network;
    QNetworkReply* reply = start(network, request, timeoutMilliseconds);
    if (!reply->isFinished()) {
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    const BlobReply judged = judge(*reply, request);
    delete reply;
    return judged;
}

}  // namespace tarvo::blob
