/*
 * Answers the sharing requests from memory and blob storage. send decodes a request and hands it
 * to answer, which returns the result text, or a null string to pass the request on to the
 * in-process service. Uploads are granted by grantFor, then read back from storage and kept as
 * numbered batches by parseUpdate; updatesFor merges the batches a caller lacks into one file,
 * stores it and returns its signed address. Published files and batches draw their numbers from
 * one counter, so a higher number is always later.
 */
#include "support/app/sharing_stand_in.h"

#include "blob-client/blob_client.h"
#include "kestrin/online/service_configuration.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/sharing/change_file.h"
#include "support/blob_emulator.h"
#include "tarvo-system/soap_reply_writer.h"
#include "tarvo-system/soap_request_reader.h"

#include <QDateTime>
#include <QSet>
#include <QUuid>
#include <algorithm>

namespace tarvo::test {

namespace {

QString value(const QHash<QString, QString>& values, const char* key) {
    return values.value(QString::fromLatin1(key));
}

// The row and column an update changes.
QString columnKey(const kestrin::ChangeRecord& record) {
    // An update of column 7 in table 3 gives "3|<uuid>|7"; other kinds of change put -1 in the
    // column's place, as they are not about one column.
    return QStringLiteral("%1|%2|%3")
        .arg(record.tableNumber)
        .arg(record.recordUUID)
        .arg(record.kind == kestrin::ChangeKind::Update ? record.columnNumber : -1);
}

// send tries the services in this order, and the first whose reader can read the request decides
// the operation.
constexpr kestrin::SoapService kServices[] = {
    kestrin::SoapService::Production, kestrin::SoapService::Account, kestrin::SoapService::Company,
    kestrin::SoapService::Utilities};

}  // namespace

SharingStandIn::SharingStandIn(system::SystemServiceOptions options)
    : InProcessTransport(std::move(options)) {
    m_settings.accountName = BlobEmulator::accountName();
    m_settings.accountKey = BlobEmulator::accountKey();
    m_settings.endpoint = BlobEmulator::endpoint();
}

// Points clients at the same blob endpoint that fetch and store use; the rest of the configuration
// stays the in-process service's.
kestrin::ServiceConfiguration SharingStandIn::configuration() const {
    kestrin::ServiceConfiguration configuration = InProcessTransport::configuration();
    configuration.blobStorageURL = m_settings.endpoint;
    return configuration;
}

ServiceReply SharingStandIn::send(const kestrin::TarvSOAPRequest& request) {
    const QByteArray key = configuration().scramblerKey;
    for (const kestrin::SoapService service : kServices) {
        const system::SoapRequestReading reading =
            system::readSoapRequest(service, request.body(), key);
        if (reading.status != system::SoapRequestReading::Status::Read) {
            continue;
        }
        const QString element = QString::fromLatin1(reading.operation->name);
        // Noted before the answer is known, so timeoutOf also knows requests that are passed on,
        // while answered() lists only those answered here.
        m_timeouts.insert(element, request.timeoutSeconds());
        const QString result = answer(element, reading.values);
        // Null, not merely empty, means the request is not a sharing one; leaving the loop sends
        // it to the in-process service.
        if (result.isNull()) {
            break;
        }
        m_answered.append(element);
        return ServiceReply::success(system::soapResultReply(*reading.operation, result, key));
    }
    return InProcessTransport::send(request);
}

QString SharingStandIn::answer(const QString& element, const QHash<QString, QString>& values) {
    static const QStringList answeredHere = {
        QStringLiteral("prepareToPublish"),         QStringLiteral("parsePublishedFile"),
        QStringLiteral("prepareToSendUpdate"),      QStringLiteral("parseUpdateFile"),
        QStringLiteral("requestUpdatesFast"),       QStringLiteral("doneDownloadingUpdates"),
        QStringLiteral("checkForDataUpdates"),      QStringLiteral("prepareToUploadNewCopyOfFile"),
        QStringLiteral("newCopyOfFileUploaded"),    QStringLiteral("requestProjectFile"),
        QStringLiteral("updateAcceptedInvitations")};
    QString name = element;
    // The names are compared without colons, so failNext needs the name in that form too, while
    // answered() and timeoutOf keep the element as it was read.
    name.remove(QLatin1Char(':'));
    if (!answeredHere.contains(name)) {
        return QString();
    }
    // Serves one request: the name is cleared first, so a retry gets the normal answer. A name
    // that is not in answeredHere has already returned above and never fails this way.
    if (!m_failNext.isEmpty() && m_failNext == name) {
        m_failNext.clear();
        return m_failure;
    }
    const QString container = value(values, kestrin::TRSOAPContainerName);
    // Covers the three prepare requests. The caller uploads with the grant returned here, so a
    // read-only one lets this request succeed and the upload after it fail.
    if (name.startsWith(QLatin1String("prepare"))) {
        return grantFor(container, m_readOnlyGrants ? QStringLiteral("r") : QStringLiteral("cw"));
    }
    if (name == QLatin1String("parsePublishedFile")) {
        if (fetch(container, value(values, kestrin::TRSOAPBlobName)).isEmpty()) {
            return QStringLiteral("Failure|the file did not arrive");
        }
        // A publish uses up a number without adding a batch: if it takes 1, the first uploaded
        // change file becomes batch 2.
        return QStringLiteral("Success|%1").arg(m_nextBatch++);
    }
    if (name == QLatin1String("parseUpdateFile")) {
        return parseUpdate(values);
    }
    if (name == QLatin1String("requestUpdatesFast")) {
        return updatesFor(values);
    }
    if (name == QLatin1String("newCopyOfFileUploaded")) {
        m_lastNewCopy = fetch(container, value(values, kestrin::TRSOAPBlobName));
        return m_lastNewCopy.isEmpty() ? QStringLiteral("Failure|the copy did not arrive")
                                       : QStringLiteral("Success");
    }
    if (name == QLatin1String("requestProjectFile")) {
        if (m_projectFile.isEmpty()) {
            return QStringLiteral("-60063");
        }
        const QString blobName = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QString grant = grantFor(container, QStringLiteral("r"));
        // When the file is offered as not stored, the reply still carries a valid grant and a
        // fresh blob name, and the caller finds the blob missing only on download.
        if (m_projectFileStored && !store(container, blobName, m_projectFile)) {
            return QStringLiteral("Failure|the file could not be stored");
        }
        return grant + QStringLiteral("|%1|1").arg(blobName);
    }
    // Counts the batches numbered above the caller's last one: with batches 2, 3 and 4 and a last
    // of 2 the reply is "Success|2". The caller's own uploads are counted as well.
    if (name == QLatin1String("checkForDataUpdates")) {
        const qint64 last = value(values, kestrin::TRSOAPLastDownloadedBatchID).toLongLong();
        qint64 waiting = 0;
        for (const Batch& batch : m_batches) {
            waiting += batch.number > last ? 1 : 0;
        }
        return QStringLiteral("Success|%1").arg(waiting);
    }
    // Reached by doneDownloadingUpdates and updateAcceptedInvitations, which are acknowledged and
    // change nothing here.
    return QStringLiteral("Success");
}

// Returns the container's address with a signed query valid for 600 seconds. The container is
// created first, so a test need not set it up. The query's ampersands are written as XML entities
// and have to be turned back before the address works.
QString SharingStandIn::grantFor(const QString& container, const QString& permissions) {
    const system::BlobStoreAccess access(m_settings);
    if (!access.createContainer(container)) {
        return QStringLiteral("Failure|no container");
    }
    const QString query = access.containerSignature(container, permissions,
                                                    QDateTime::currentDateTimeUtc().addSecs(600));
    return access.containerUrl(container).toString() + QLatin1Char('?') +
           QString(query).replace(QLatin1Char('&'), QStringLiteral("&amp;"));
}

QString SharingStandIn::parseUpdate(const QHash<QString, QString>& values) {
    const QString container = value(values, kestrin::TRSOAPContainerName);
    const QByteArray bytes = fetch(container, value(values, kestrin::TRSOAPBlobName));
    const kestrin::ParsedChangeFile file =
        kestrin::readChangeFile(kestrin::ChangeFileForm::Upload, bytes);
    if (bytes.isEmpty() || !file.ok()) {
        return QStringLiteral("Failure|the change file cannot be read");
    }
    Batch batch;
    // Taken before the blobs are fetched, so an upload refused for a missing blob leaves a gap in
    // the numbers. Batches are appended in rising order, which updatesFor relies on.
    batch.number = m_nextBatch++;
    batch.batchUUID = value(values, kestrin::TRSOAPBatchUUID);
    batch.records = file.records;
    for (const QString& name : file.blobNames()) {
        const QByteArray blob = fetch(container, name);
        if (blob.isEmpty()) {
            return QStringLiteral("Failure|a blob did not arrive");
        }
        batch.blobs.push_back({name, blob});
    }
    m_batches.push_back(batch);
    return QStringLiteral("Success|%1").arg(batch.number);
}

// Say the caller downloaded up to 1 and uploaded batch 3, and others uploaded 2 and 4. Batches 2
// and 4 are sent, but an update in 2 of a column that 3 also updated is left out, since the
// caller's value is the newer. Changes in 4 are all sent, because they came after the caller's.
QString SharingStandIn::updatesFor(const QHash<QString, QString>& values) {
    const qint64 lastDownloaded = value(values, kestrin::TRSOAPLastDownloadedBatchID).toLongLong();
    const qint64 lastUploaded = value(values, kestrin::TRSOAPLastUploadedBatchID).toLongLong();
    std::vector<kestrin::ChangeRecord> records;
    std::vector<kestrin::ChangeFileBlob> blobs;
    // A column the caller's own later batch changed keeps the caller's value: an earlier batch's
    // update of it is not sent back.
    QSet<QString> ownColumns;
    for (const Batch& batch : m_batches) {
        if (batch.number == lastUploaded) {
            for (const kestrin::ChangeRecord& record : batch.records) {
                ownColumns.insert(columnKey(record));
            }
        }
    }
    qint64 upTo = 0;
    for (const Batch& batch : m_batches) {
        if (batch.number > lastDownloaded && batch.number != lastUploaded) {
            for (const kestrin::ChangeRecord& record : batch.records) {
                const bool superseded = batch.number < lastUploaded &&
                                        record.kind == kestrin::ChangeKind::Update &&
                                        ownColumns.contains(columnKey(record));
                if (!superseded) {
                    records.push_back(record);
                }
            }
            blobs.insert(blobs.end(), batch.blobs.begin(), batch.blobs.end());
            upTo = batch.number;
        }
    }
    // Batch numbers start at 1, so 0 means no batch of others was found. A batch whose records
    // were all superseded still moves `upTo`, and the caller then gets a file without them.
    if (upTo == 0) {
        return QStringLiteral("-60063|nothing to download");
    }
    // If the others end at 4 and the caller's own upload was 5, the reply says 5, so the next
    // request starts after both.
    upTo = std::max(upTo, lastUploaded);
    const QString container = value(values, kestrin::TRSOAPContainerName);
    const QString blobName = value(values, kestrin::TRSOAPBlobName);
    const QString grant = grantFor(container, QStringLiteral("r"));
    QByteArray bytes = kestrin::writeChangeFile(kestrin::ChangeFileForm::Server, records).bytes;
    if (m_cutNextDownload) {
        m_cutNextDownload = false;
        // Drops the last third, so 900 bytes become 600. The flag is cleared above, and asking
        // again gives the whole file.
        bytes.chop(bytes.size() / 3);
    }
    if (!store(container, blobName, bytes)) {
        return QStringLiteral("Failure|the file could not be stored");
    }
    for (const kestrin::ChangeFileBlob& blob : blobs) {
        store(container, blob.name, blob.bytes);
    }
    // The blob name belongs to the path, so it goes in before the query:
    // "<container>/<blob>?<signature>|4" for updates up to batch 4.
    const qsizetype query = grant.indexOf(QLatin1Char('?'));
    return grant.left(query) + QLatin1Char('/') + blobName + grant.mid(query) +
           QStringLiteral("|%1").arg(upTo);
}

// Signs its own read access, so it works whatever grant the caller was given. Callers take an
// empty result to mean that the blob did not arrive.
QByteArray SharingStandIn::fetch(const QString& container, const QString& blob) const {
    const system::BlobStoreAccess access(m_settings);
    QUrl url = access.containerUrl(container);
    url.setPath(url.path() + QLatin1Char('/') + blob);
    url.setQuery(access.containerSignature(container, QStringLiteral("r"),
                                           QDateTime::currentDateTimeUtc().addSecs(600)));
    return BlobEmulator::send("GET", url).second;
}

// Signs its own write access, so files for download can still be stored after setGrantsReadOnly.
// Waits for the upload to end, so the blob is there before the reply naming it goes out.
bool SharingStandIn::store(const QString& container, const QString& blob,
                           const QByteArray& bytes) const {
    const system::BlobStoreAccess access(m_settings);
    QUrl url = access.containerUrl(container);
    url.setPath(url.path() + QLatin1Char('/') + blob);
    url.setQuery(access.containerSignature(container, QStringLiteral("cw"),
                                           QDateTime::currentDateTimeUtc().addSecs(600)));
    return blob::BlobClient::sendAndWait(blob::BlobRequest::putBlob(url, bytes)).ok;
}

}  // namespace tarvo::test
