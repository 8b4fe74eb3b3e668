// A parse is known by its batch UUID before anything else is looked at, so a client whose reply
// was cut asks again and gets the same number, after its container is gone. What a client put
// into a container is read by the service itself and checked whole; the container is deleted once
// read, whatever the answer, since a client sends every upload in a new one, except the container
// of a stored update, which keeps the batch's blobs (their sizes checked from its listing, read
// only when a download needs them). A download's container is made only when there is something
// to put in it.

#include "tarvo-system/shared_transfers.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QUuid>
#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "kestrin/online/soap_keys.h"
#include "kestrin/sharing/change_file.h"
#include "kestrin/sharing/change_validation.h"
#include "tarvo-system/shared_batches.h"
#include "tarvo-system/shared_copies.h"
#include "tarvo-system/sharing_store.h"
#include "tarvo-system/system_logging.h"
#include "tarvo-system/system_service.h"

namespace tarvo::system {

namespace {

using kestrin::SoapOperationId;

QString transferSuccess(const QStringList& fields = {}) {
    return (QStringList{QStringLiteral("Success")} + fields).join(u'|');
}

QString transferRefused(const QString& reason) {
    return failureAnswer(kErrorInvalidValue, reason);
}

QString transferFailed(const QString& reason) {
    return failureAnswer(kErrorServiceFailure, reason);
}

// The production's copy, the file every participant who joins downloads, is its owner's alone:
// another participant's file is a copy of it, and one no longer shared is behind it (a
// participant removed and invited again), so storing it would lose what the owner's copy holds.
QString notTheOwnersCopy() {
    return failureAnswer(kErrorAlreadySharing,
                         QStringLiteral("This production is shared already, and only its owner "
                                        "publishes its file. Download the shared copy and make "
                                        "your changes in it."));
}

QString notPrepared() {
    return transferRefused(QStringLiteral("No transfer was prepared for this."));
}

QString didNotArrive() {
    return transferRefused(QStringLiteral("The uploaded file did not arrive."));
}

QString blobDidNotArrive() {
    return transferRefused(QStringLiteral("A blob of the change file did not arrive."));
}

// A batch number as a request carries it; nothing for any other text.
std::optional<qint64> requestedBatchNumber(const QString& text) {
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    return ok && number >= 0 ? std::optional<qint64>(number) : std::nullopt;
}

// The server form of an upload's records: the same changes, without their times.
// A column of a record that an update batch sets.
using ChangedColumn = std::tuple<qint64, QString, qint64>;

ChangedColumn changedColumnOf(const kestrin::ChangeRecord& record) {
    return {record.tableNumber, record.recordUUID, record.columnNumber};
}

// The columns each of the caller's own batches set, by batch number.
std::map<qint64, std::set<ChangedColumn>> columnsSetByBatch(
    const std::vector<StoredBatch>& ownBatches) {
    std::map<qint64, std::set<ChangedColumn>> columns;
    for (const StoredBatch& batch : ownBatches) {
        for (const kestrin::ChangeRecord& record :
             kestrin::readChangeFile(kestrin::ChangeFileForm::Upload, batch.changeFile).records) {
            if (record.kind == kestrin::ChangeKind::Update) {
                columns[batch.number].insert(changedColumnOf(record));
            }
        }
    }
    return columns;
}

// The batch's records as the server form carries them, leaving out each update of a column that
// a later batch of the caller's own sets again: the later batch's value stands in both copies.
void appendServerRecords(const StoredBatch& batch,
                         const std::map<qint64, std::set<ChangedColumn>>& setLaterByCaller,
                         std::vector<kestrin::ChangeRecord>& records) {
    for (kestrin::ChangeRecord record :
         kestrin::readChangeFile(kestrin::ChangeFileForm::Upload, batch.changeFile).records) {
        if (record.kind == kestrin::ChangeKind::Update) {
            const ChangedColumn column = changedColumnOf(record);
            const bool overridden =
                std::any_of(setLaterByCaller.upper_bound(batch.number), setLaterByCaller.end(),
                            [&](const auto& later) { return later.second.contains(column); });
            if (overridden) {
                continue;
            }
        }
        record.utcDateTime.clear();
        record.deleteGroupUUID.clear();
        records.push_back(std::move(record));
    }
}

// Puts the stored blobs, read from where they are kept, into the download's container; false when
// one is missing or no longer has the size it was checked at.
bool copyStoredBlobs(const BlobStoreAccess& storage, const std::vector<StoredBlob>& blobs,
                     const QString& download) {
    std::map<QString, std::vector<const StoredBlob*>> byContainer;
    for (const StoredBlob& blob : blobs) {
        if (blob.heldBytes) {
            if (!storage.putBlob(download, blob.name, *blob.heldBytes)) {
                return false;
            }
            continue;
        }
        byContainer[blob.container].push_back(&blob);
    }
    for (const auto& [container, kept] : byContainer) {
        QStringList names;
        for (const StoredBlob* blob : kept) {
            names << blob->name;
        }
        const std::optional<std::vector<QByteArray>> read = storage.getBlobs(container, names);
        if (!read) {
            return false;
        }
        for (size_t i = 0; i < kept.size(); ++i) {
            const QByteArray& bytes = (*read)[i];
            if (bytes.size() != kept[i]->size || !storage.putBlob(download, kept[i]->name, bytes)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

// One request's values and the stores it works on.
struct SharedTransfers::Transfer {
    const Values& values;
    QString userUUID;
    QString productionUUID;
    TransferContainers& containers;
    SharedBatches& batches;
    SharingStore& sharing;

    QString value(const char* key) const { return answerValue(values, key); }
    // The container named by the request, if it was handed to this caller for this production
    // and step.
    std::optional<QString> ownContainer(TransferStep step) const {
        const std::optional<QString> name = transferName(value(kestrin::TRSOAPContainerName));
        if (!name) {
            return std::nullopt;
        }
        const std::optional<HandedContainer> handed = containers.handed(*name);
        if (!handed || handed->userUUID != userUUID || handed->step != step ||
            handed->productionUUID != productionUUID) {
            return std::nullopt;
        }
        return name;
    }
    // The answer to a batch already stored, or the refusal of a request naming no batch or the
    // participant of another account; nothing for a new batch of the caller's. With an answer,
    // the caller's container for the step goes unread.
    std::optional<QString> knownBatch(TransferStep step) const {
        std::optional<QString> answered = batchAnswer();
        if (answered) {
            if (const std::optional<QString> container = ownContainer(step)) {
                containers.release(*container);
            }
        }
        return answered;
    }
    // The refusal of a copy of the production file sent by a caller who does not own it; its
    // container for the step goes unread. Nothing for the owner.
    std::optional<QString> copyOfAnotherOwner(TransferStep step) const {
        if (sharing.owner(productionUUID) == userUUID) {
            return std::nullopt;
        }
        if (const std::optional<QString> container = ownContainer(step)) {
            containers.release(*container);
        }
        return notTheOwnersCopy();
    }
    std::optional<QString> batchAnswer() const {
        const QString batch = value(kestrin::TRSOAPBatchUUID);
        if (!transferName(batch)) {
            return transferRefused(QStringLiteral("The request names no batch."));
        }
        const QString participant = value(kestrin::TRSOAPParticipantUUID);
        if (sharing.hasInvitation(productionUUID, participant) &&
            !sharing.isParticipantAccount(productionUUID, participant, userUUID, false)) {
            return notSharingAnswer();
        }
        const std::optional<SharedBatches::Known> known = batches.known(batch);
        if (!known) {
            return std::nullopt;
        }
        return known->productionUUID == productionUUID
                   ? transferSuccess({QString::number(known->number)})
                   : transferRefused(QStringLiteral("This batch is another production's."));
    }
    BatchSender sender() const {
        return {productionUUID, value(kestrin::TRSOAPBatchUUID).toLower(),
                value(kestrin::TRSOAPParticipantUUID), userUUID};
    }
};

SharedTransfers::SharedTransfers(SharingStore& sharing, ServiceDatabase& database,
                                 std::optional<BlobStoreSettings> storage, QDateTime now)
    : m_sharing(sharing),
      m_database(database),
      m_storage(std::move(storage)),
      m_now(std::move(now)) {}

bool SharedTransfers::answers(SoapOperationId id) {
    switch (id) {
        case SoapOperationId::prepareToPublish:
        case SoapOperationId::parsePublishedFile:
        case SoapOperationId::prepareToSendUpdate:
        case SoapOperationId::parseUpdateFile:
        case SoapOperationId::prepareToUploadNewCopyOfFile:
        case SoapOperationId::newCopyOfFileUploaded:
        case SoapOperationId::requestUpdatesFast:
        case SoapOperationId::checkForDataUpdates:
        case SoapOperationId::doneDownloadingUpdates:
        case SoapOperationId::requestProjectFile:
            return true;
        default:
            return false;
    }
}

QString SharedTransfers::answer(SoapOperationId id, const Values& values, const QString& userUUID) {
    const QString user = userUUID.toLower();
    const QString production = answerValue(values, kestrin::TRSOAPProductionUUID).toLower();
    if (id == SoapOperationId::prepareToPublish) {
        // The first account to publish a production nobody owns becomes its owner.
        m_sharing.claim(production, user);
    }
    if (id != SoapOperationId::doneDownloadingUpdates && !m_sharing.isMember(production, user)) {
        return notSharingAnswer();
    }
    // The user the update check names must be the device's own.
    const QString named = answerValue(values, kestrin::TRTarvoSystemUserUUID);
    if (id == SoapOperationId::checkForDataUpdates && !named.isEmpty() && named.toLower() != user) {
        return notSharingAnswer();
    }
    SharedBatches batches(m_database);
    if (id == SoapOperationId::checkForDataUpdates) {
        // Needs no blob storage.
        return countUpdates(values, production, user, batches);
    }
    if (!m_storage || !m_storage->isComplete() || !m_storage->endpointAllowed()) {
        return transferFailed(QStringLiteral("Blob storage is not available."));
    }
    TransferContainers containers(m_database, BlobStoreAccess(*m_storage), m_storage->grantMinutes,
                                  m_now);
    const Transfer transfer{values, user, production, containers, batches, m_sharing};
    const QString answered = answerWithStorage(id, transfer);
    // A refusal because storage gave no answer says so, whichever step it cut.
    if (!containers.storage().answered() && answered.startsWith(QLatin1String("Failure"))) {
        return transferFailed(QLatin1String(kStorageNotAnswering));
    }
    return answered;
}

QString SharedTransfers::answerWithStorage(SoapOperationId id, const Transfer& transfer) {
    switch (id) {
        case SoapOperationId::prepareToPublish:
            return prepareUpload(transfer, TransferStep::PublishUpload);
        case SoapOperationId::prepareToSendUpdate:
            return prepareUpload(transfer, TransferStep::UpdateUpload);
        case SoapOperationId::prepareToUploadNewCopyOfFile:
            return prepareUpload(transfer, TransferStep::CopyUpload);
        case SoapOperationId::parsePublishedFile:
            return parsePublishedFile(transfer);
        case SoapOperationId::parseUpdateFile:
            return parseUpdateFile(transfer);
        case SoapOperationId::newCopyOfFileUploaded:
            return newCopyUploaded(transfer);
        case SoapOperationId::requestUpdatesFast:
            return requestUpdates(transfer);
        case SoapOperationId::doneDownloadingUpdates:
            return doneDownloading(transfer);
        case SoapOperationId::requestProjectFile:
            return requestProjectFile(transfer);
        default:
            return failureAnswer(kErrorUnsupportedOperation,
                                 QStringLiteral("This is no transfer of a shared production."));
    }
}

QString SharedTransfers::prepareUpload(const Transfer& transfer, TransferStep step) {
    if (step != TransferStep::UpdateUpload) {
        if (const std::optional<QString> refused = transfer.copyOfAnotherOwner(step)) {
            return *refused;
        }
    }
    const QString container = transfer.value(kestrin::TRSOAPContainerName);
    if (const std::optional<QString> refusal = transfer.containers.handOut(
            container, transfer.productionUUID, transfer.userUUID, step)) {
        return *refusal;
    }
    return transferSuccess({transfer.containers.accessAddress(container.toLower(), step)});
}

QString SharedTransfers::parseUpload(const Transfer& transfer, TransferStep step,
                                     const ParseUpload& parse) {
    const std::optional<QString> container = transfer.ownContainer(step);
    const std::optional<QString> blob = transferName(transfer.value(kestrin::TRSOAPBlobName));
    if (!container || !blob) {
        return notPrepared();
    }
    const std::optional<QByteArray> bytes =
        transfer.containers.storage().getBlob(*container, *blob);
    const QString answer = bytes ? parse(*container, *bytes) : didNotArrive();
    // Unless the parse kept it for the blobs of a stored batch.
    if (transfer.ownContainer(step)) {
        transfer.containers.release(*container);
    }
    return answer;
}

QString SharedTransfers::keepCopy(const Transfer& transfer, const QString& container,
                                  const QByteArray& bytes, const KeepCopy& keep) {
    // Checked in a file of its own that goes with the check.
    const QTemporaryDir checking;
    if (!checking.isValid()) {
        return transferFailed(QStringLiteral("The production's file could not be kept."));
    }
    const ReceivedCopy received =
        receiveProductionCopy(bytes, transfer.productionUUID, checking.path());
    if (!received.ok()) {
        return transferRefused(received.error);
    }
    QFile::remove(received.path);
    const BlobStoreAccess& storage = transfer.containers.storage();
    const QString copies = copiesContainer(transfer.productionUUID);
    const QString blob = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    if (!storage.keepContainer(copies) || !storage.putBlob(copies, blob, bytes)) {
        return transferFailed(QStringLiteral("The production's file could not be kept."));
    }
    QString replaced;
    const std::optional<QString> kept = keep({blob, container, received.caughtUpTo}, &replaced);
    if (!kept) {
        storage.deleteBlob(copies, blob);
        return transferFailed(QStringLiteral("The production's file could not be kept."));
    }
    if (!replaced.isEmpty() && replaced != blob) {
        storage.deleteBlob(copies, replaced);
    }
    return *kept;
}

QString SharedTransfers::parsePublishedFile(const Transfer& transfer) {
    if (const std::optional<QString> answered = transfer.knownBatch(TransferStep::PublishUpload)) {
        return *answered;
    }
    // Also for a container handed out before the production had its owner's copy.
    if (const std::optional<QString> refused =
            transfer.copyOfAnotherOwner(TransferStep::PublishUpload)) {
        return *refused;
    }
    return parseUpload(
        transfer, TransferStep::PublishUpload,
        [&](const QString& container, const QByteArray& bytes) {
            return keepCopy(
                transfer, container, bytes, [&](const SharedCopy& copy, QString* replaced) {
                    const std::optional<qint64> number =
                        transfer.batches.addPublish(transfer.sender(), copy, replaced);
                    return number ? std::optional(transferSuccess({QString::number(*number)}))
                                  : std::nullopt;
                });
        });
}

QString SharedTransfers::newCopyUploaded(const Transfer& transfer) {
    // A confirmation sent again, its reply cut, finds the copy of its container kept.
    const std::optional<SharedCopy> current = transfer.batches.currentCopy(transfer.productionUUID);
    const std::optional<QString> named = transferName(transfer.value(kestrin::TRSOAPContainerName));
    if (current && named && current->container == *named) {
        return transferSuccess();
    }
    if (const std::optional<QString> refused =
            transfer.copyOfAnotherOwner(TransferStep::CopyUpload)) {
        return *refused;
    }
    return parseUpload(
        transfer, TransferStep::CopyUpload, [&](const QString& container, const QByteArray& bytes) {
            return keepCopy(
                transfer, container, bytes, [&](const SharedCopy& copy, QString* replaced) {
                    return transfer.batches.keepCopy(transfer.productionUUID, copy, replaced)
                               ? std::optional(transferSuccess())
                               : std::nullopt;
                });
        });
}

QString SharedTransfers::parseUpdateFile(const Transfer& transfer) {
    if (const std::optional<QString> answered = transfer.knownBatch(TransferStep::UpdateUpload)) {
        return *answered;
    }
    if (transfer.batches.lastNumber(transfer.productionUUID) == 0) {
        return transferRefused(QStringLiteral("This production was not published."));
    }
    return parseUpload(transfer, TransferStep::UpdateUpload,
                       [&](const QString& container, const QByteArray& changeFile) {
                           return storeUpdate(transfer, container, changeFile);
                       });
}

QString SharedTransfers::storeUpdate(const Transfer& transfer, const QString& container,
                                     const QByteArray& changeFile) {
    const kestrin::ParsedChangeFile parsed =
        kestrin::readChangeFile(kestrin::ChangeFileForm::Upload, changeFile);
    if (!parsed.ok()) {
        return transferRefused(parsed.error);
    }
    // The production row's key as the request gives it, as the copies hold it.
    const QString refusal = kestrin::changeRecordsRefusal(
        parsed.records, transfer.value(kestrin::TRSOAPProductionUUID));
    if (!refusal.isEmpty()) {
        return transferRefused(refusal);
    }
    const QStringList names = parsed.blobNames();
    // A change file without blobs needs no listing.
    const std::optional<QHash<QString, qint64>> sizes =
        names.isEmpty() ? QHash<QString, qint64>()
                        : transfer.containers.storage().blobSizes(container);
    if (!sizes) {
        return blobDidNotArrive();
    }
    std::vector<StoredBlob> blobs;
    for (const QString& name : names) {
        const auto size = sizes->constFind(name);
        if (size == sizes->cend()) {
            return blobDidNotArrive();
        }
        if (*size > kestrin::kMaxChangeBlobBytes) {
            return transferRefused(QStringLiteral("A blob of the change file is too large."));
        }
        blobs.push_back({name, container, *size, std::nullopt});
    }
    // A container of blobs is kept before its batch is stored, so that no stored batch's blobs
    // are ever released; one without goes as any other upload's.
    const bool keep = !blobs.empty();
    if (keep && !transfer.containers.keepForStoredBlobs(container)) {
        return transferFailed(QStringLiteral("The updates could not be stored."));
    }
    const std::optional<qint64> number =
        transfer.batches.addUpdate(transfer.sender(), changeFile, blobs);
    if (!number) {
        if (keep) {
            transfer.containers.release(container);
        }
        return transferFailed(QStringLiteral("The updates could not be stored."));
    }
    return transferSuccess({QString::number(*number)});
}

QString SharedTransfers::requestUpdates(const Transfer& transfer) {
    const std::optional<qint64> downloaded =
        requestedBatchNumber(transfer.value(kestrin::TRSOAPLastDownloadedBatchID));
    const std::optional<qint64> uploaded =
        requestedBatchNumber(transfer.value(kestrin::TRSOAPLastUploadedBatchID));
    const std::optional<QString> blob = transferName(transfer.value(kestrin::TRSOAPBlobName));
    if (!downloaded || !uploaded || !blob) {
        return transferRefused(QStringLiteral("The request for updates is malformed."));
    }
    const std::optional<std::vector<StoredBatch>> waiting =
        transfer.batches.updatesFor(transfer.productionUUID, *downloaded, transfer.userUUID);
    if (!waiting) {
        return transferFailed(QStringLiteral("The updates could not be read."));
    }
    if (waiting->empty()) {
        return transferSuccess({QLatin1String(kNothingToFetch), QString::number(*uploaded)});
    }
    const std::optional<std::vector<StoredBatch>> own =
        transfer.batches.ownUpdatesAfter(transfer.productionUUID, *downloaded, transfer.userUUID);
    if (!own) {
        return transferFailed(QStringLiteral("The updates could not be read."));
    }
    const auto setLaterByCaller = columnsSetByBatch(*own);
    std::vector<kestrin::ChangeRecord> records;
    for (const StoredBatch& batch : *waiting) {
        appendServerRecords(batch, setLaterByCaller, records);
    }
    const kestrin::WrittenChangeFile file =
        kestrin::writeChangeFile(kestrin::ChangeFileForm::Server, records);
    if (!file.ok()) {
        return transferFailed(file.error);
    }
    const QString container = transfer.value(kestrin::TRSOAPContainerName);
    if (const std::optional<QString> refusal = transfer.containers.handOut(
            container, transfer.productionUUID, transfer.userUUID, TransferStep::Download)) {
        return *refusal;
    }
    const BlobStoreAccess& storage = transfer.containers.storage();
    bool stored = storage.putBlob(container.toLower(), *blob, file.bytes);
    for (const StoredBatch& batch : *waiting) {
        stored = stored && copyStoredBlobs(storage, batch.blobs, container.toLower());
    }
    if (!stored) {
        transfer.containers.release(container);
        return transferFailed(QStringLiteral("The updates could not be put into storage."));
    }
    return transferSuccess(
        {transfer.containers.accessAddress(container.toLower(), TransferStep::Download, *blob),
         QString::number(waiting->back().number)});
}

QString SharedTransfers::countUpdates(const Values& values, const QString& productionUUID,
                                      const QString& userUUID, SharedBatches& batches) {
    const std::optional<qint64> downloaded =
        requestedBatchNumber(answerValue(values, kestrin::TRSOAPLastDownloadedBatchID));
    if (!downloaded) {
        return transferRefused(QStringLiteral("The request names no batch number."));
    }
    const std::optional<qint64> count =
        batches.countUpdatesFor(productionUUID, *downloaded, userUUID);
    if (!count) {
        return transferFailed(QStringLiteral("The batches could not be read."));
    }
    return transferSuccess({QString::number(*count)});
}

QString SharedTransfers::doneDownloading(const Transfer& transfer) {
    const std::optional<QString> name = transferName(transfer.value(kestrin::TRSOAPContainerName));
    const std::optional<HandedContainer> handed =
        name ? transfer.containers.handed(*name) : std::nullopt;
    if (!handed || handed->userUUID != transfer.userUUID ||
        handed->step != TransferStep::Download) {
        return notPrepared();
    }
    if (!transfer.containers.release(*name)) {
        return transferFailed(QStringLiteral("The container could not be deleted."));
    }
    return transferSuccess();
}

std::optional<SharedCopy> SharedTransfers::moveCopyKeptOnDisk(const Transfer& transfer) {
    const std::optional<SharedCopy> kept = transfer.batches.copyKeptOnDisk(transfer.productionUUID);
    if (!kept) {
        return std::nullopt;
    }
    QFile file(kept->blobName);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    const BlobStoreAccess& storage = transfer.containers.storage();
    const QString copies = copiesContainer(transfer.productionUUID);
    SharedCopy moved{QUuid::createUuid().toString(QUuid::WithoutBraces).toLower(), kept->container,
                     kept->batchNumber};
    if (!storage.keepContainer(copies) || !storage.putBlob(copies, moved.blobName, bytes) ||
        !transfer.batches.keepCopy(transfer.productionUUID, moved, nullptr)) {
        return std::nullopt;
    }
    qCInfo(lcTarvoSystem) << "a production's copy moved from the server's folder to blob storage";
    return moved;
}

QString SharedTransfers::requestProjectFile(const Transfer& transfer) {
    const QString container = transfer.value(kestrin::TRSOAPContainerName);
    // Handed out even when there is nothing to fetch: the client's clean-up names it all the same.
    if (const std::optional<QString> refusal = transfer.containers.handOut(
            container, transfer.productionUUID, transfer.userUUID, TransferStep::Download)) {
        return *refusal;
    }
    std::optional<SharedCopy> copy = transfer.batches.currentCopy(transfer.productionUUID);
    if (!copy) {
        copy = moveCopyKeptOnDisk(transfer);
    }
    if (!copy) {
        return transferSuccess({QLatin1String(kNothingToFetch)});
    }
    const BlobStoreAccess& storage = transfer.containers.storage();
    const std::optional<QByteArray> bytes =
        storage.getBlob(copiesContainer(transfer.productionUUID), copy->blobName);
    if (!bytes) {
        return transferFailed(QStringLiteral("The production's copy could not be read."));
    }
    const QString blob = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    if (!storage.putBlob(container.toLower(), blob, *bytes)) {
        return transferFailed(
            QStringLiteral("The production's copy could not be put into storage."));
    }
    return transferSuccess(
        {transfer.containers.accessAddress(container.toLower(), TransferStep::Download, blob), blob,
         QStringLiteral("1")});
}

}  // namespace tarvo::system
