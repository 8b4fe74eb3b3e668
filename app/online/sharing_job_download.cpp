// The steps of a sharing job after its upload: the other participants' changes fetched and applied
// (or nothing, when the service has none), and the new copy of the file when one is due.

#include "app/online/sharing_job.h"

#include "app/online/sharing_job_texts.h"
#include "app/online/tr.h"
#include "app/service_client/service_transport.h"
#include "blob-client/blob_address.h"
#include "blob-client/blob_client.h"
#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/online/tr_schedule_requests.h"
#include "kestrin/sharing/change_apply.h"
#include "kestrin/sharing/change_file.h"
#include "kestrin/sharing/downloaded_batch.h"
#include "kestrin/sharing/sharing_changes.h"
#include "kestrin/sharing/sharing_snapshot.h"
#include "kestrin/sharing/transfer_folder.h"

#include <QMetaObject>
#include <QThread>
#include <atomic>

namespace tarvo {

using online::Tr;
using namespace sharing_job;

namespace {

// The address of another blob of the container `fileUrl` names, with the same access query.
QUrl siblingBlob(const QUrl& fileUrl, const QString& name) {
    // Only the last path segment changes: for "/c1/file" the cut after the last slash leaves
    // "/c1/", and the name goes behind it. The query stays on the copy, so the access granted for
    // the change file serves its blobs too.
    QUrl url = fileUrl;
    QString path = url.path();
    path.truncate(path.lastIndexOf(QLatin1Char('/')) + 1);
    url.setPath(path + name);
    return url;
}

// The address of the file `blobName` in the reply's text, which names its container or the file
// in it: every parameter of its access query kept. Empty when the text holds no query or names
// storage the application may not reach with one.
QUrl downloadAddress(const QString& text, const QString& blobName) {
    // With no "?" in the text, indexOf gives -1 and left(-1) keeps the whole text; the missing
    // query then refuses it below. The endpoint is checked before the query is attached, so an
    // address that is refused never carries it.
    const std::optional<QString> query = blob::accessQueryFromReply(text);
    QUrl address(text.left(text.indexOf(QLatin1Char('?'))));
    if (!query || !address.isValid() || !blob::endpointAllowed(address)) {
        return {};
    }
    // The reply may name the container or the file: with blob name "b7", "/c1" becomes "/c1/b7",
    // while "/c1/b7" stays as it is.
    if (!address.path().endsWith(QLatin1Char('/') + blobName)) {
        address.setPath(address.path() + QLatin1Char('/') + blobName);
    }
    // StrictMode takes the query as already percent-encoded, where the tolerant mode would try to
    // correct it.
    address.setQuery(*query, QUrl::StrictMode);
    return address;
}

}  // namespace

// The job picks the container and blob names itself and hands both to the answer's handler, which
// needs the blob name to build the address and the container for the cleanup request after the
// apply.
void SharingJob::startDownload(qint64 lastUploadedBatch) {
    m_ui.setProgressMessage(untilDone("Requesting updates from server."));
    const QString container = newUUID();
    const QString blobName = newUUID();
    send(kestrin::TRScheduleRequests(m_transport.configuration())
             .requestUpdatesFast(signedValues({
                 {kestrin::keyText(kestrin::TRSOAPLastUploadedBatchID),
                  QString::number(lastUploadedBatch)},
                 {kestrin::keyText(kestrin::TRSOAPLastDownloadedBatchID),
                  QString::number(m_production.lastDataSharingBatchIDDownloaded())},
                 {kestrin::keyText(kestrin::TRSOAPContainerName), container},
                 {kestrin::keyText(kestrin::TRSOAPBlobName), blobName},
             })),
         kestrin::SoapOperationId::requestUpdatesFast, 240,
         [this, lastUploadedBatch, container, blobName](const Answer& answer) {
             updatesAnswered(answer, lastUploadedBatch, container, blobName);
         });
}

// The answer leads to one of three ends: a failure, nothing to fetch (the job finishes or goes on
// to the copy upload), or a file address with its batch number, which starts the transfer.
void SharingJob::updatesAnswered(const Answer& answer, qint64 lastUploadedBatch,
                                 const QString& container, const QString& blobName) {
    if (answer.failed) {
        downloadFailed(answer.failureText());
        return;
    }
    const QStringList values = answer.values();
    // value() gives an empty string for a missing entry, so a short answer falls through to the
    // address check below and fails there.
    if (values.value(0) == QLatin1String(kNothingToFetch)) {
        // The stored number only moves up: uploaded 12 with downloaded 9 stores 12, while uploaded
        // 9 with downloaded 12 writes nothing.
        if (lastUploadedBatch > m_production.lastDataSharingBatchIDDownloaded()) {
            kestrin::UnitOfWork unit(m_production);
            // The commit is tried only once the number was stored; if either step fails, the unit
            // is rolled back and the job ends as a failed download, without the copy upload.
            if (!kestrin::storeLastDownloadedBatch(m_production, unit, lastUploadedBatch) ||
                !unit.commit()) {
                unit.rollback();
                downloadFailed(Tr::tr("the batch number could not be stored"));
                return;
            }
        }
        // The progress sheet stays up here, because the copy upload goes on using it and dismisses
        // it at its own end.
        if (m_uploadCopyAfterDownload) {
            startCopyUpload();
            return;
        }
        m_ui.dismissProgress();
        finish(true);
        return;
    }
    // toLongLong gives 0 for text that is no number, so the flag is what tells a missing batch
    // number from a real 0.
    bool numbered = false;
    const qint64 batchNumber = values.value(1).toLongLong(&numbered);
    const QUrl address = downloadAddress(values.value(0), blobName);
    if (!numbered || address.isEmpty()) {
        downloadFailed(Tr::tr("the service's answer names no file"));
        return;
    }
    m_ui.setProgressMessage(untilDone("Downloading data from server."));
    transfersRunning(true);
    m_blobs->send(blob::BlobRequest::getBlob(address),
                  [this, address, batchNumber, container](const blob::BlobReply& reply) {
                      // Cancel is withdrawn before the reply is looked at, so every way out of
                      // this handler leaves none offered.
                      transfersRunning(false);
                      if (!reply.ok) {
                          downloadFailed(reply.error);
                          return;
                      }
                      // Shared ownership keeps the parsed file alive across the blob replies and
                      // on the worker thread, long after this handler has returned.
                      auto file = std::make_shared<kestrin::ParsedChangeFile>(
                          kestrin::readChangeFile(kestrin::ChangeFileForm::Server, reply.body));
                      if (!file->ok()) {
                          downloadFailed(file->error);
                          return;
                      }
                      fetchBlobs(file, address, batchNumber, container,
                                 std::make_shared<std::vector<kestrin::ChangeFileBlob>>(), 0);
                  });
}

// Fetches one blob per call and calls itself from the reply with the next index. Three names give
// calls with 0, 1 and 2, and the call with 3 starts the apply; a file that names no blobs is
// applied at once.
void SharingJob::fetchBlobs(std::shared_ptr<kestrin::ParsedChangeFile> file, QUrl fileUrl,
                            qint64 batchNumber, QString container,
                            std::shared_ptr<std::vector<kestrin::ChangeFileBlob>> blobs, int next) {
    const QStringList names = file->blobNames();
    if (next >= names.size()) {
        // The vector can be moved from because this is the last step of the chain: no request is
        // open that could still add to it.
        applyDownloaded(file, batchNumber, container, std::move(*blobs));
        return;
    }
    const QString name = names.at(next);
    transfersRunning(true);
    m_blobs->send(blob::BlobRequest::getBlob(siblingBlob(fileUrl, name)),
                  [=, this](const blob::BlobReply& reply) {
                      transfersRunning(false);
                      // A blob that did not come whole applies nothing: the batch is kept.
                      if (!reply.ok) {
                          downloadFailed(reply.error);
                          return;
                      }
                      blobs->push_back({name, reply.body});
                      fetchBlobs(file, fileUrl, batchNumber, container, blobs, next + 1);
                  });
}

// Runs the apply on a worker that is given the file's path, not the open production. The result
// travels back through a shared object that the worker fills and the finished handler reads.
void SharingJob::applyDownloaded(std::shared_ptr<kestrin::ParsedChangeFile> file,
                                 qint64 batchNumber, QString container,
                                 std::vector<kestrin::ChangeFileBlob> blobs) {
    const qint64 count = qint64(file->records.size());
    // The count the worker reached; the sheet shows the latest one, one message waiting at most.
    struct Processing {
        // Both fields are atomic because the worker writes them while the main thread reads the
        // number and clears the flag.
        std::atomic<qint64> number{0};
        std::atomic<bool> waiting{false};
    };
    auto processing = std::make_shared<Processing>();
    const auto showProcessing = [this, processing, count] {
        // Cleared before the number is read: a count stored after the read then queues a message
        // of its own. Cleared afterwards, that count could find the flag still set and go unshown.
        processing->waiting = false;
        m_ui.setProgressMessage(
            Tr::tr("Processing %1 of %2 records.\nThis process could take several minutes.")
                .arg(processing->number.load())
                .arg(count));
    };
    auto result = std::make_shared<kestrin::ChangeApplyResult>();
    m_worker = QThread::create([this, path = m_productionPath, file, batchNumber,
                                blobs = std::move(blobs), result, processing, showProcessing] {
        *result = kestrin::applyChangeFile(path, *file, batchNumber, blobs, [&](qint64 number) {
            // The number is stored before the flag is tested. If the worker reports 1, 2 and 3
            // while the main thread is busy, 1 queues the message, 2 and 3 only replace the
            // number, and the sheet shows 3.
            processing->number = number;
            if (!processing->waiting.exchange(true)) {
                QMetaObject::invokeMethod(this, showProcessing, Qt::QueuedConnection);
            }
        });
    });
    // With this object as context the handler runs on its thread, after the worker's function has
    // returned, so the result is read without a lock. Progress messages queued earlier are
    // delivered first.
    connect(m_worker, &QThread::finished, this, [this, result, container, batchNumber, count] {
        m_worker->deleteLater();
        m_worker = nullptr;
        downloadApplied(*result, container, batchNumber, count);
    });
    // Started only after the connect, since a short apply could otherwise finish before anyone
    // listens.
    m_worker->start();
}

// A failed apply leaves the batch number in memory as it was, asks for no reopening and sends no
// cleanup request.
void SharingJob::downloadApplied(const kestrin::ChangeApplyResult& result, const QString& container,
                                 qint64 batchNumber, qint64 recordsRead) {
    if (!result.ok()) {
        downloadFailed(result.error);
        return;
    }
    // The file changed under the open production: every view reads it again at the end; until
    // then the production in memory knows the batch its file now holds (nothing is saved).
    m_reopenAtEnd = true;
    // The next update request sends this number as the last downloaded batch; left at the old
    // value, it would ask from the older batch again.
    m_production.setLastDataSharingBatchIDDownloaded(batchNumber);
    m_ui.setProgressMessage(Tr::tr("Requesting server cleanup."));
    send(kestrin::TRScheduleRequests(m_transport.configuration())
             .doneDownloadingUpdates({{kestrin::keyText(kestrin::TRSOAPContainerName), container}}),
         kestrin::SoapOperationId::doneDownloadingUpdates, 240,
         [this, recordsRead](const Answer& answer) {
             m_ui.dismissProgress();
             // The changes are already in the file at this point, so a failed cleanup is told to
             // the user but undoes nothing.
             if (answer.failed) {
                 m_ui.alert(Tr::tr("Download Updates"),
                            failedStepMessage(Tr::tr("Unable to finalize server cleanup but your "
                                                     "file has been successfully downloaded."),
                                              Tr::tr("Server cleanup"), answer.told()),
                            SharingAlertPlace::Publish, QString());
             } else if (recordsRead > 0 && !m_uploadCopyAfterDownload) {
                 m_ui.alert(Tr::tr("Download Updates"),
                            Tr::tr("Updates have been downloaded. The file will be reopened."),
                            SharingAlertPlace::Publish, QStringLiteral("reopenFile"));
             }
             m_ui.hideDownloadIndicator();
             // A copy that is due goes up only after a cleanup that succeeded; otherwise the job
             // ends here.
             if (!answer.failed && m_uploadCopyAfterDownload) {
                 startCopyUpload();
                 return;
             }
             finish(true);
         });
}

// Shared end of the download's failures, from the request to the apply. It ends the job, so
// callers return right after it.
void SharingJob::downloadFailed(const QString& message) {
    endWithAlert(Tr::tr("Download File"),
                 Tr::tr("Unable to complete the downloading process due to: %1").arg(message),
                 SharingAlertPlace::Publish, true);
}

// --- a new copy of the file ----------------------------------------------------------------------

void SharingJob::startCopyUpload() {
    // Cleared at the start, so one request for a copy gives one upload; both callers test the flag
    // before they come here.
    m_uploadCopyAfterDownload = false;
    m_ui.setProgressMessage(Tr::tr("Uploading File to Server"));
    // The blob name is also the snapshot's file name in the transfer folder: the same name is
    // written, uploaded and reported to the service.
    m_blobName = newUUID();
    m_container = newUUID();
    if (!kestrin::writeSharingSnapshot(m_production, m_folder->filePath(m_blobName))) {
        // No copy, nothing asked: nothing to announce.
        copyUploadEnded(std::nullopt);
        return;
    }
    send(kestrin::TRScheduleRequests(m_transport.configuration())
             .prepareToUploadNewCopyOfFile(
                 signedValues({{kestrin::keyText(kestrin::TRSOAPContainerName), m_container}})),
         kestrin::SoapOperationId::prepareToUploadNewCopyOfFile, 120, [this](const Answer& answer) {
             const std::optional<QString> query =
                 answer.failed ? std::nullopt : blob::accessQueryFromReply(answer.text);
             // A refused request and an answer without an access query end alike: nothing is
             // uploaded, and the answer's text goes into the notification.
             if (!query) {
                 copyUploadEnded(answer.text);
                 return;
             }
             putFiles(answer, m_container, *query, {m_blobName}, [this](bool stored) {
                 if (!stored) {
                     // The grant's text holds the access query: it goes nowhere else.
                     copyUploadEnded(QString());
                     return;
                 }
                 // The service hears of the copy only once storage has confirmed it, so it is not
                 // told of a file that never arrived.
                 send(kestrin::TRScheduleRequests(m_transport.configuration())
                          .newCopyOfFileUploaded(signedValues({
                              {kestrin::keyText(kestrin::TRSOAPContainerName), m_container},
                              {kestrin::keyText(kestrin::TRSOAPBlobName), m_blobName},
                              {kestrin::keyText(kestrin::TRSOAPNumberOfFileParts),
                               QStringLiteral("1")},
                          })),
                      kestrin::SoapOperationId::newCopyOfFileUploaded, 600,
                      [this](const Answer& uploaded) {
                          if (uploaded.failed) {
                              copyUploadEnded(uploaded.text);
                              return;
                          }
                          // The text is copied into the continuation because the answer is only a
                          // reference. The continuation runs however the report ends, so the
                          // upload is announced even when that report fails.
                          reportAcceptedParticipants(
                              [this, text = uploaded.text] { copyUploadEnded(text); });
                      });
             });
         });
}

// No value and an empty text differ: without a value nothing is emitted, while an empty text still
// sends the notification.
void SharingJob::copyUploadEnded(const std::optional<QString>& resultText) {
    m_ui.dismissProgress();
    if (resultText && !m_cancelled) {
        // Emitted on the thread of the production's events (the main thread, where the job runs).
        auto& sharing = m_production.changes<kestrin::SharingChanges>();
        // The receiver is the object whose signal is emitted, so the call runs on that object's
        // thread; the text is captured by value in case the call is queued.
        QMetaObject::invokeMethod(
            &sharing, [&sharing, text = *resultText] { Q_EMIT sharing.fileUploadedToCloud(text); });
    }
    finish(true);
}

}  // namespace tarvo
