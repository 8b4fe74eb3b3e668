// The service's answers to a shared production's transfers: the containers it hands out for a
// first publish, an update and a new copy of the file; the parse of what was put there (checked
// whole before anything is kept); the server change file of the batches a copy lacks; the count
// of those batches; the production's copy for a download; and the clean-up of a container.
//
//   request                        answer
//   prepareToPublish,
//   prepareToSendUpdate,
//   prepareToUploadNewCopyOfFile   Success|<container address>?<query: "cw">
//   parsePublishedFile             Success|<batch number>
//   parseUpdateFile                Success|<batch number>
//   newCopyOfFileUploaded          Success
//   requestUpdatesFast             Success|<blob address>?<query: "r">|<last batch number in it>
//                                  Success|-60063|<last uploaded batch number> when none waits
//   checkForDataUpdates            Success|<batches waiting>
//   doneDownloadingUpdates         Success
//   requestProjectFile             Success|<blob address>?<query: "r">|<blob name>|1
//                                  Success|-60063 before the first publish
// A query's ampersands are escaped ("&amp;"), as the replies carry them. Every refusal is
// "Failure|<code>|<reason>". Only the production's owner sends its whole file (a first publish or
// a new copy); any other participant is refused with -60041.

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <functional>
#include <optional>

#include "kestrin/online/soap_operation.h"
#include "tarvo-system/blob_store_access.h"
#include "tarvo-system/transfer_containers.h"

namespace tarvo::system {

class ServiceDatabase;
class SharedBatches;
class SharingStore;
struct SharedCopy;

class SharedTransfers {
public:
    using Values = QHash<QString, QString>;

    // `now` is the moment of the request (TransferContainers).
    SharedTransfers(SharingStore& sharing, ServiceDatabase& database,
                    std::optional<BlobStoreSettings> storage, QDateTime now);

    // Whether the operation is one of these transfers.
    static bool answers(kestrin::SoapOperationId id);
    // The answer to the request of the account `userUUID`, which the service verified (by its
    // password, or by its device for a request without one); only a live participant of the
    // production is answered, and only about containers handed to it.
    QString answer(kestrin::SoapOperationId id, const Values& values, const QString& userUUID);

private:
    struct Transfer;
    // The answer to what the caller put into its container, given the container and the bytes.
    using ParseUpload = std::function<QString(const QString& container, const QByteArray& bytes)>;
    // Keeps a checked copy of the production file (giving the blob of the copy it replaces):
    // the answer, or nothing when it could not be kept.
    using KeepCopy =
        std::function<std::optional<QString>(const SharedCopy& copy, QString* replaced)>;

    // The answer of a transfer that storage serves.
    QString answerWithStorage(kestrin::SoapOperationId id, const Transfer& transfer);
    // The answer `parse` gives to the blob the request names in the caller's own container for
    // the step; the container is deleted afterwards.
    QString parseUpload(const Transfer& transfer, TransferStep step, const ParseUpload& parse);
    // The production file of the bytes that arrived in the container, checked and kept by `keep`.
    QString keepCopy(const Transfer& transfer, const QString& container, const QByteArray& bytes,
                     const KeepCopy& keep);
    // The update batch of the change file, checked whole with its blobs, then stored.
    QString storeUpdate(const Transfer& transfer, const QString& container,
                        const QByteArray& changeFile);
    QString prepareUpload(const Transfer& transfer, TransferStep step);
    QString parsePublishedFile(const Transfer& transfer);
    QString parseUpdateFile(const Transfer& transfer);
    QString newCopyUploaded(const Transfer& transfer);
    QString requestUpdates(const Transfer& transfer);
    static QString countUpdates(const Values& values, const QString& productionUUID,
                                const QString& userUUID, SharedBatches& batches);
    QString doneDownloading(const Transfer& transfer);
    QString requestProjectFile(const Transfer& transfer);
    // The copy an earlier version kept in a server's own folder, moved into blob storage as the
    // production's current copy; nothing when there is none this server can read.
    std::optional<SharedCopy> moveCopyKeptOnDisk(const Transfer& transfer);

    SharingStore& m_sharing;
    ServiceDatabase& m_database;
    std::optional<BlobStoreSettings> m_storage;
    QDateTime m_now;
};

}  // namespace tarvo::system
