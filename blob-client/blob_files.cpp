/*
 * Turns named files of a folder into PUT requests and sends them in one of two ways. Both begin in
 * putsOfFiles, which checks every file and address before the first request goes out, so one bad
 * name stops the whole set. putFiles then goes through putNext, where the callback of one reply
 * starts the next file and a shared PendingPuts carries the outcome along. putFilesAndWait hands
 * over the whole list at once and blocks until every reply is in.
 */
#include "blob-client/blob_files.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "blob-client/blob_address.h"
#include "blob-client/blob_client.h"

namespace tarvo::blob {

namespace {

// One PUT per named file, each reading its file as it starts; none when a file cannot be read
// or addressed.
std::optional<std::vector<BlobRequest>> putsOfFiles(const QUrl& storage, const QString& container,
                                                    const QString& query, const QString& folder,
                                                    const QStringList& names) {
    const QDir files(folder);
    std::vector<BlobRequest> puts;
    puts.reserve(names.size());
    for (const QString& name : names) {
        QFile file(files.filePath(name));
        const QUrl url = blobUrl(storage, container, name, query);
        // Opening is only a test: the handle closes at the end of the round and the bytes are read
        // when the PUT starts. A file lost in between fails in its own reply.
        if (url.isEmpty() || !file.open(QIODevice::ReadOnly)) {
            return std::nullopt;
        }
        puts.push_back(BlobRequest::putFile(url, file.fileName()));
    }
    return puts;
}

bool everyOneStored(const std::vector<BlobReply>& replies) {
    return std::all_of(replies.begin(), replies.end(),
                       [](const BlobReply& reply) { return reply.ok; });
}

}  // namespace

namespace {

// The puts of one putFiles and how far they have gone.
struct PendingPuts {
    std::vector<BlobRequest> puts;
    QStringList paths;
    AfterPut after = AfterPut::Keep;
    bool allStored = true;
    std::function<void(bool stored)> done;
};

// PUTs the next file once the one before has been answered, so the files go one after the other
// in their order.
void putNext(BlobClient& client, const std::shared_ptr<PendingPuts>& pending, size_t next) {
    // An empty list of names ends here on the first call, with true.
    if (next == pending->puts.size()) {
        pending->done(pending->allStored);
        return;
    }
    // send never completes inside its own call, so this chain does not deepen the stack, and no
    // callback outlives the client it refers to.
    client.send(pending->puts[next], [&client, pending, next](const BlobReply& reply) {
        pending->allStored = pending->allStored && reply.ok;
        if (pending->after == AfterPut::Remove) {
            QFile::remove(pending->paths[next]);
        }
        // A cancel ends only the transfer under way and lets later sends go, so without this
        // return the next file would still be sent.
        if (reply.cancelled) {
            pending->done(false);
            return;
        }
        putNext(client, pending, next + 1);
    });
}

}  // namespace

void putFiles(BlobClient& client, const QUrl& storage, const QString& container,
              const QString& query, const QString& folder, const QStringList& names,
              std::function<void(bool stored)> done, AfterPut after) {
    std::optional<std::vector<BlobRequest>> puts =
        putsOfFiles(storage, container, query, folder, names);
    if (!puts) {
        done(false);
        return;
    }
    auto pending = std::make_shared<PendingPuts>();
    pending->puts = std::move(*puts);
    for (const BlobRequest& put : pending->puts) {
        pending->paths.append(put.bodyFile);
    }
    pending->after = after;
    pending->done = std::move(done);
    putNext(client, pending, 0);
}

bool putFilesAndWait(const QUrl& storage, const QString& container, const QString& query,
                     const QString& folder, const QStringList& names) {
    const std::optional<std::vector<BlobRequest>> puts =
        putsOfFiles(storage, container, query, folder, names);
    return puts && everyOneStored(BlobClient::sendAllAndWait(*puts));
}

}  // namespace tarvo::blob
