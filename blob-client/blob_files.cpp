#include "blob-client/blob_files.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <vector>

#include "blob-client/blob_address.h"
#include "blob-client/blob_client.h"

namespace tarvo::blob {

bool putFilesAndWait(const QUrl& storage, const QString& container, const QString& query,
                     const QString& folder, const QStringList& names) {
    const QDir files(folder);
    std::vector<BlobRequest> puts;
    puts.reserve(names.size());
    for (const QString& name : names) {
        QFile file(files.filePath(name));
        const QUrl url = blobUrl(storage, container, name, query);
        if (url.isEmpty() || !file.open(QIODevice::ReadOnly)) {
            return false;
        }
        puts.push_back(BlobRequest::putBlob(url, file.readAll()));
    }
    const std::vector<BlobReply> replies = BlobClient::sendAllAndWait(puts);
    return std::all_of(replies.begin(), replies.end(),
                       [](const BlobReply& reply) { return reply.ok; });
}

}  // namespace tarvo::blob
