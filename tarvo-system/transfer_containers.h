// The containers the service hands out for a shared production's transfers: one for each transfer,
// named by the client, recorded in tblTransferContainer with the account it was handed to, the
// production and the step it serves, so that a follow-up request is answered only for its own
// container and only its caller may have it deleted.

#pragma once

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
};

struct HandedContainer {
    QString productionUUID;
    QString userUUID;
    TransferStep step = TransferStep::Download;
};

class TransferContainers {
public:
    TransferContainers(ServiceDatabase& database, BlobStoreAccess storage, int grantMinutes);

    bool createTable();

    // Records the container as handed to the account for the step and creates it in storage. The
    // refusal ("Failure|...") of a name that is no UUID or was handed out before, or when storage
    // fails; nothing when it was made.
    std::optional<QString> handOut(const QString& container, const QString& productionUUID,
                                   const QString& userUUID, TransferStep step);
    // The container's record; nothing for a container the service never handed out.
    std::optional<HandedContainer> handed(const QString& container);
    // Deletes the container from storage and forgets it.
    bool release(const QString& container);

    // "<address of the blob, or of the container without one>?<query of the step's rights>", its
    // ampersands escaped as a reply carries them: "cw" for an upload, "r" for a download, for the
    // grant's minutes.
    QString accessAddress(const QString& container, TransferStep step,
                          const QString& blob = QString()) const;

    const BlobStoreAccess& storage() const { return m_storage; }

private:
    ServiceDatabase& m_database;
    BlobStoreAccess m_storage;
    int m_grantMinutes;
};

// A name a client gave a container or blob: a UUID, lower-cased as it goes into addresses;
// nothing for any other text.
std::optional<QString> transferName(const QString& text);

}  // namespace tarvo::system
