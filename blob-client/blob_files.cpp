#include "blob-client/blob_files.h"

#include <QDir>
#include <QFile>
#include <algorithm>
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

void putFiles(BlobClient& client, const QUrl& storage, const QString& container,
              const QString& query, const QString& folder, const QStringList& names,
              std::function<void(bool stored)> done) {
    std::optional<std::vector<BlobRequest>> puts =
        putsOfFiles(storage, container, query, folder, names);
    if (!puts) {
        done(false);
        return;
    }
    client.sendAll(std::move(*puts), [done = std::move(done)](std::vector<BlobReply> replies) {
        done(everyOneStored(replies));
    });
}

bool putFilesAndWait(const QUrl& storage, const QString& container, const QString& query,
                     const QString& folder, const QStringList& names) {
    const std::optional<std::vector<BlobRequest>> puts =
        putsOfFiles(storage, container, query, folder, names);
    return puts && everyOneStored(BlobClient::sendAllAndWait(*puts));
}

}  // namespace tarvo::blob
