// The files of one folder stored as blobs of one container, all PUT together.

#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace tarvo::blob {

// PUTs each named file of `folder` as the blob of that name in `container` of `storage`, signed
// with `query`, over one connection pool, and waits for every reply (blocking the calling thread
// as BlobClient::sendAllAndWait does). True only when every file was read and stored; a file not
// read sends nothing.
bool putFilesAndWait(const QUrl& storage, const QString& container, const QString& query,
                     const QString& folder, const QStringList& names);

}  // namespace tarvo::blob
