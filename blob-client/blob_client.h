// The one client of blob storage: a request (a block blob's PUT, a blob's GET, or a signed request
// of the service's) sent without blocking or waited for, and its reply checked: a success only with
// a status the request expects, no network error, and every byte its length announced. A reply
// that fails hands back no bytes, so a failed or cut GET gives its caller nothing to apply. Neither
// a request's query nor its headers are ever logged or put into an error.

#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <utility>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

namespace tarvo::blob {

struct BlobRequest {
    QByteArray verb;
    QUrl url;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // The statuses of success; any other fails.
    QList<int> expectedStatuses;
    // Whether a GET's reply must announce its length, so that a cut body fails: a blob's must; a
    // reply sent in chunks (a container's listing) shows its own end.
    bool lengthRequired = true;

    // "PUT" of a block blob holding `bytes`, its Content-Length their count; stored: 201.
    static BlobRequest putBlob(const QUrl& url, QByteArray bytes);
    // "GET" of a blob; read: 200, with the length it announces.
    static BlobRequest getBlob(const QUrl& url);
};

struct BlobReply {
    bool ok = false;
    int httpStatus = 0;  // 0 when none came
    QByteArray body;     // empty unless `ok`
    QString error;       // why not `ok`; names neither the address nor a header
};

// Used on the thread that made it; replies arrive through that thread's event loop.
class BlobClient : public QObject {
    Q_OBJECT

public:
    static constexpr int kTimeoutMilliseconds = 600 * 1000;

    using Completion = std::function<void(const BlobReply&)>;

    explicit BlobClient(QObject* parent = nullptr);
    ~BlobClient() override;

    // Sends `request`; `completion` runs later on this thread (never inside this call), or not at
    // all once the client is gone.
    void send(const BlobRequest& request, Completion completion,
              int timeoutMilliseconds = kTimeoutMilliseconds);

    using AllCompletion = std::function<void(std::vector<BlobReply> replies)>;
    // Sends the requests over this client's connections, a few at a time, each request's time-out
    // running from its start; `completion` gets the replies in the requests' order once every one
    // has come, later on this thread (never inside this call), or not at all once the client is
    // gone.
    void sendAll(std::vector<BlobRequest> requests, AllCompletion completion,
                 int timeoutMilliseconds = kTimeoutMilliseconds);

    // Sends `request` and waits for its reply, blocking the calling thread (any thread: it runs
    // an event loop of its own meanwhile).
    static BlobReply sendAndWait(const BlobRequest& request,
                                 int timeoutMilliseconds = kTimeoutMilliseconds);
    // sendAll over a client of its own, waiting for every reply and blocking the calling thread
    // as sendAndWait does: the replies in the requests' order.
    static std::vector<BlobReply> sendAllAndWait(const std::vector<BlobRequest>& requests,
                                                 int timeoutMilliseconds = kTimeoutMilliseconds);

private:
    QNetworkAccessManager* m_network = nullptr;
};

}  // namespace tarvo::blob
