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
#include <memory>
#include <utility>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

namespace tarvo::blob {

struct BlobRequest {
    // How long a transfer may take in all, however steadily it moves: beside the client's stall
    // time-out, which ends one that stopped moving.
    static constexpr int kDeadlineMilliseconds = 600 * 1000;

    QByteArray verb;
    QUrl url;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // The statuses of success; any other fails.
    QList<int> expectedStatuses;
    // Whether a GET's reply must announce its length, so that a cut body fails: a blob's must; a
    // reply sent in chunks (a container's listing) shows its own end.
    bool lengthRequired = true;
    int deadlineMilliseconds = kDeadlineMilliseconds;
    // When set, the body is this file, read as the request starts and let go once it is
    // answered: a batch of files holds only the few under way in memory, however many it sends.
    QString bodyFile = {};

    // "PUT" of a block blob holding `bytes`, its Content-Length their count; stored: 201.
    static BlobRequest putBlob(const QUrl& url, QByteArray bytes);
    // putBlob of the file at `path`, read when the PUT starts.
    static BlobRequest putFile(const QUrl& url, QString path);
    // "GET" of a blob; read: 200, with the length it announces.
    static BlobRequest getBlob(const QUrl& url);
};

struct BlobReply {
    bool ok = false;
    bool cancelled = false;  // ended by BlobClient::cancel()
    int httpStatus = 0;      // 0 when none came
    QByteArray body;         // empty unless `ok`
    QString error;           // why not `ok`; names neither the address nor a header
};

// Used on the thread that made it; replies arrive through that thread's event loop.
class BlobClient : public QObject {
    Q_OBJECT

public:
    // How long a transfer may move no byte, either way, before it fails: a store that stopped
    // answering is told in seconds, however long a transfer that keeps moving takes.
    static constexpr int kStallMilliseconds = 20 * 1000;

    using Completion = std::function<void(const BlobReply&)>;

    explicit BlobClient(QObject* parent = nullptr);
    ~BlobClient() override;

    // Sends `request`; `completion` runs later on this thread (never inside this call), or not at
    // all once the client is gone. `timeoutMilliseconds` is the stall time-out; the request's
    // deadline bounds the whole transfer.
    void send(const BlobRequest& request, Completion completion,
              int timeoutMilliseconds = kStallMilliseconds);

    using AllCompletion = std::function<void(std::vector<BlobReply> replies)>;
    // Sends the requests over this client's connections, a few at a time, each request's time-out
    // running from its start; `completion` gets the replies in the requests' order once every one
    // has come, later on this thread (never inside this call), or not at all once the client is
    // gone.
    void sendAll(std::vector<BlobRequest> requests, AllCompletion completion,
                 int timeoutMilliseconds = kStallMilliseconds);

    // Ends every transfer of this client under way, and those of its sendAll() calls not yet
    // started: each completion runs with a reply that is `cancelled` (inside this call for a
    // transfer under way). Later sends go as usual.
    void cancel();

    // Sends `request` and waits for its reply, blocking the calling thread (any thread: it runs
    // an event loop of its own meanwhile).
    static BlobReply sendAndWait(const BlobRequest& request,
                                 int timeoutMilliseconds = kStallMilliseconds);
    // sendAll over a client of its own, waiting for every reply and blocking the calling thread
    // as sendAndWait does: the replies in the requests' order.
    static std::vector<BlobReply> sendAllAndWait(const std::vector<BlobRequest>& requests,
                                                 int timeoutMilliseconds = kStallMilliseconds);

private:
    struct PendingBatch;
    // Starts requests of the batch while connections are free.
    void startMore(const std::shared_ptr<PendingBatch>& batch);

    QNetworkAccessManager* m_network = nullptr;
    quint64 m_cancels = 0;  // how many times cancel() ran: a batch made before stops starting
};

}  // namespace tarvo::blob
