// The files of one folder stored as blobs of one container: one after the other as a job of the
// application sends them, or all together and waited for.

#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace tarvo::blob {

class BlobClient;

// What becomes of each file once its PUT is answered.
enum class AfterPut { Keep, Remove };

// PUTs each named file of `folder` as the blob of that name in `container` of `storage`, signed
// with `query`, over `client`, one after the other in the names' order: a file goes once the one
// before it was answered, whatever the answer, and with `Remove` is deleted then, stored or not.
// `done` gets whether every file was read and stored, later, or at once when a file cannot be
// read (then nothing is sent); a cancel (BlobClient::cancel) ends the run.
void putFiles(BlobClient& client, const QUrl& storage, const QString& container,
              const QString& query, const QString& folder, const QStringList& names,
              std::function<void(bool stored)> done, AfterPut after = AfterPut::Keep);

// putFiles over a client of its own, waiting for every reply (blocking the calling thread as
// BlobClient::sendAllAndWait does).
bool putFilesAndWait(const QUrl& storage, const QString& container, const QString& query,
                     const QString& folder, const QStringList& names);

}  // namespace tarvo::blob
