// The files of one folder stored as blobs of one container, all PUT together.

#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace tarvo::blob {

class BlobClient;

// PUTs each named file of `folder` as the blob of that name in `container` of `storage`, signed
// with `query`, together over `client` (BlobClient::sendAll); `done` gets whether every file was
// read and stored, later, or at once when a file cannot be read (then nothing is sent).
void putFiles(BlobClient& client, const QUrl& storage, const QString& container,
              const QString& query, const QString& folder, const QStringList& names,
              std::function<void(bool stored)> done);

// putFiles over a client of its own, waiting for every reply (blocking the calling thread as
// BlobClient::sendAllAndWait does).
bool putFilesAndWait(const QUrl& storage, const QString& container, const QString& query,
                     const QString& folder, const QStringList& names);

}  // namespace tarvo::blob
