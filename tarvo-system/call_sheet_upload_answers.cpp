// A grant is written before the container is made, so the follow-up of a client can be matched
// to its log-in; the attachments the service "holds" for a shoot day are those recorded as
// uploaded for the production and day.

#include "tarvo-system/call_sheet_upload_answers.h"

#include <QDateTime>
#include <QSet>
#include <QUuid>

#include "kestrin/online/soap_keys.h"
#include "tarvo-system/blob_store_access.h"
#include "tarvo-system/service_database.h"
#include "tarvo-system/sharing_store.h"
#include "tarvo-system/system_logging.h"
#include "tarvo-system/system_service.h"
#include "tarvo-system/transfer_containers.h"

namespace tarvo::system {

namespace {

// One row stands for one granted container. The primary key makes a second grant of the same name
// fail on insert. FileName, AttachmentsList, CallSheetDate and UploadedUTC stay null until
// uploaded() fills them, so a null UploadedUTC marks a grant not yet confirmed.
constexpr char kCreateTable[] =
    "CREATE TABLE IF NOT EXISTS tblCallSheetUpload ("
    "ContainerName TEXT PRIMARY KEY NOT NULL, ProductionUUID TEXT NOT NULL, "
    "StripBoardDayUUID TEXT NOT NULL, UserUUID TEXT NOT NULL, GrantedUTC TEXT NOT NULL, "
    "FileName TEXT, AttachmentsList TEXT, CallSheetDate TEXT, UploadedUTC TEXT)";

// A call-sheet upload creates and writes its files; it reads none.
constexpr char kUploadPermissions[] = "cw";

// UTC in one fixed ISO layout, to the second, so that sorting UploadedUTC as text sorts by time.
QString nowText() {
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
}

}  // namespace

CallSheetUploadAnswers::CallSheetUploadAnswers(SharingStore& sharing, ServiceDatabase& database)
    : m_sharing(sharing), m_database(database) {}

bool CallSheetUploadAnswers::createTable(ServiceDatabase& database) {
    return database.run(kCreateTable).ok;
}

// Checks the input and the storage settings first, then claims the container's name in the table,
// gathers the day's attachments, makes the container and signs for it. Each step that fails ends
// the call with its own answer, so a client receives a signature only for a container that was
// both recorded and created.
QString CallSheetUploadAnswers::prepare(const Values& values, const QString& userUUID,
                                        const std::optional<BlobStoreSettings>& storage) {
    // The identifiers are lower-cased here and in uploaded(), because SQL compares the stored text
    // exactly: a client that changes the letter case between the two calls still finds its row.
    const QString production = answerValue(values, kestrin::TRSOAPProductionUUID).toLower();
    const QString day = answerValue(values, kestrin::TRSOAPStripBoardDayUUID).toLower();
    const QString container = answerValue(values, kestrin::TRSOAPContainerName).toLower();
    // A container name is a UUID: it goes into an address and a signature as it stands.
    if (QUuid::fromString(container).isNull() || production.isEmpty() || day.isEmpty()) {
        return failureAnswer(kErrorInvalidValue, QStringLiteral("The upload names no container."));
    }
    // Tested before the insert, so that a service without usable storage leaves no grant behind.
    if (!storage || !storage->isComplete() || !storage->endpointAllowed()) {
        return failureAnswer(kErrorServiceFailure,
                             QStringLiteral("Blob storage is not available."));
    }
    // The insert is also the test for a name already taken: the primary key refuses a repeat in
    // one statement, with no gap between looking and writing, and before storage is asked for
    // anything.
    if (!m_database
             .run("INSERT INTO tblCallSheetUpload (ContainerName, ProductionUUID, "
                  "StripBoardDayUUID, UserUUID, GrantedUTC) VALUES (?, ?, ?, ?, ?)",
                  {container, production, day, userUUID, nowText()})
             .ok) {
        return failureAnswer(kErrorInvalidValue,
                             QStringLiteral("This container was granted already."));
    }

    // The row just inserted doesn't count here, since its UploadedUTC is still null; only
    // confirmed uploads of this production and day do.
    QStringList held;
    const ServiceResult uploads = m_database.run(
        "SELECT AttachmentsList FROM tblCallSheetUpload WHERE "
        "ProductionUUID = ? AND StripBoardDayUUID = ? AND UploadedUTC IS "
        "NOT NULL ORDER BY UploadedUTC",
        {production, day});
    // An attachment may appear in several uploads, and the first one fixes its place: lists "a^b"
    // and then "b^c" give "a^b^c".
    QSet<QString> seen;
    for (const ServiceRow& row : uploads.rows) {
        for (const QString& uuid : row.text(0).split(u'^', Qt::SkipEmptyParts)) {
            if (!seen.contains(uuid)) {
                seen.insert(uuid);
                held << uuid;
            }
        }
    }

    const BlobStoreAccess access(*storage);
    if (!access.createContainer(container)) {
        return storageRefusal(access);
    }
    // Counted from after the container was made, so a slow creation takes nothing from the
    // client's time; 60 grant minutes give 3600 seconds.
    const QDateTime expiry = QDateTime::currentDateTimeUtc().addSecs(storage->grantMinutes * 60);
    const QString query =
        access.containerSignature(container, QLatin1String(kUploadPermissions), expiry);
    // Each "&" of the query leaves as "&amp;", replaced in a copy because replace() changes its
    // string in place. With nothing held for the day, the answer still has its last field, empty
    // after the final "|".
    return QStringLiteral("SUCCESS|") + access.containerUrl(container).toString() + u'?' +
           QString(query).replace(u'&', QStringLiteral("&amp;")) + u'|' + held.join(u'^');
}

// Membership is asked again here because it may have ended since the grant. The grant itself is
// matched by the update's conditions rather than by a separate read.
QString CallSheetUploadAnswers::uploaded(const Values& values, const QString& userUUID) {
    const QString production = answerValue(values, kestrin::TRSOAPProductionUUID).toLower();
    // A non-member learns nothing of the production's uploads, whatever they are.
    if (!m_sharing.isMember(production, userUUID)) {
        return notSharingAnswer();
    }
    const QString attachments = answerValue(values, kestrin::TRSOAPAttachmentsList);
    // Entries must be UUIDs because prepare() later splits this text at "^" and puts the parts
    // into an answer whose fields are parted by "|"; a stray separator would shift them. An empty
    // list passes and is stored as no attachments.
    for (const QString& uuid : attachments.split(u'^', Qt::SkipEmptyParts)) {
        if (QUuid::fromString(uuid).isNull()) {
            return failureAnswer(kErrorInvalidValue,
                                 QStringLiteral("The attachments list is malformed."));
        }
    }
    const QString container = answerValue(values, kestrin::TRSOAPContainerName).toLower();
    // Only the grant's own uploader confirms it.
    const ServiceResult update = m_database.run(
        "UPDATE tblCallSheetUpload SET FileName = ?, AttachmentsList = ?, CallSheetDate = ?, "
        "UploadedUTC = ? WHERE ContainerName = ? AND ProductionUUID = ? AND "
        "StripBoardDayUUID = ? AND UserUUID = ? AND UploadedUTC IS NULL",
        {answerValue(values, kestrin::TRSOAPFileName), attachments.toLower(),
         answerValue(values, kestrin::TRSOAPCallSheetDate), nowText(), container, production,
         answerValue(values, kestrin::TRSOAPStripBoardDayUUID).toLower(), userUUID.toLower()});
    if (!update.ok) {
        return failureAnswer(kErrorServiceFailure,
                             QStringLiteral("The upload could not be stored."));
    }
    // The container is the primary key, so the count is 0 or 1. Zero covers an unknown container,
    // another production, day or user, and an upload confirmed before; the caller gets the same
    // answer for all of them.
    if (update.changedRows != 1) {
        return failureAnswer(kErrorInvalidValue,
                             QStringLiteral("No upload was prepared for this."));
    }
    return QStringLiteral("SUCCESS");
}

}  // namespace tarvo::system
