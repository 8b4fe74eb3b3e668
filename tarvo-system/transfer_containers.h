// The containers the service hands out for a shared production's transfers: one for each transfer,
// named by the client, recorded in tblTransferContainer with the account it was handed to, the
// production and the step it serves, so that a follow-up request is answered only for its own
// container and only its caller may have it deleted. A download's container that its client never
// closes is swept once its grant has long ended, apart from every request (ContainerSweeper). An
// update's container, once its batch is stored, is kept as the home of the batch's blobs.

#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "tarvo-system/blob_store_access.h"

namespace tarvo::system {

class ServiceDatabase;

// What a container was handed out for.
enum class TransferStep {
    PublishUpload,  // a first publish's production file
    UpdateUpload,   // an update's change file and its blobs
    CopyUpload,     // a new copy of the production file
    Download,       // a server change file, or the production's copy, for the client to read
    StoredBlobs,    // an update's container kept after its parse: its batch's blobs stay in it
};

struct HandedContainer {
    QString productionUUID;
    QString userUUID;
    TransferStep step = TransferStep::Download;
};

class TransferContainers {
public:
    // `now` is the moment of the request: containers are handed out at it and their grants run
    // from it.
    TransferContainers(ServiceDatabase& database, BlobStoreAccess storage, int grantMinutes,
                       QDateTime now);

    // Its table (made with the service's schema, service_schema.h).
    static bool createTable(ServiceDatabase& database);

    // Records the container as handed to the account for the step and creates it in storage. The
    // refusal ("Failure|...") of a name that is no UUID or was handed out before, or when storage
    // fails; nothing when it was made.
    std::optional<QString> handOut(const QString& container, const QString& productionUUID,
                                   const QString& userUUID, TransferStep step);
    // The container's record; nothing for a container the service never handed out.
    std::optional<HandedContainer> handed(const QString& container);
    // Deletes the container from storage, waiting `timeoutMilliseconds` at most, and forgets it.
    bool release(const QString& container, int timeoutMilliseconds = 30000);
    // Keeps the update's container for the blobs of its batch: it no longer serves the upload,
    // so it is never released for it. False when it is no update's container still serving it.
    bool keepForStoredBlobs(const QString& container);
    // Releases every container still serving its transfer (a download never closed, an upload
    // never parsed) whose grant ended a grant's length ago or earlier: no client can read or
    // write it any more, and a transfer or parse begun just before the end has had its time. A
    // stored batch's blobs stay. One that storage keeps is tried again at the next sweep. Bounded
    // for a store that stops answering: `most` containers at most, each deletion waiting
    // `timeoutMilliseconds` at most, and none after one that got no answer. The number released.
    int sweepUnclosedContainers(int most, int timeoutMilliseconds);

    // "<address of the blob, or of the container without one>?<query of the step's rights>", its
    // ampersands escaped as a reply carries them: "cw" for an upload, "r" for a download, for the
    // grant's minutes from the request's moment.
    QString accessAddress(const QString& container, TransferStep step,
                          const QString& blob = QString()) const;

    const BlobStoreAccess& storage() const { return m_storage; }

private:
    ServiceDatabase& m_database;
    BlobStoreAccess m_storage;
    int m_grantMinutes;
    QDateTime m_now;
};

// A name a client gave a container or blob: a UUID, lower-cased as it goes into addresses;
// nothing for any other text.
std::optional<QString> transferName(const QString& text);

// The refusal of a transfer that blob storage failed: it names a store that gave no answer at
// all ("The storage service is not answering."), which the application tells its user.
QString storageRefusal(const BlobStoreAccess& storage);

}  // namespace tarvo::system
