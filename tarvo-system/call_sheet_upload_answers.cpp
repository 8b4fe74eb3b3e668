// A grant is written before the container is made, so the follow-up of a client can be matched
// to its log-in; the attachments the service "holds" for a shoot day are those recorded as
// uploaded for the production and day.

#include "tarvo-system/call_sheet_upload_answers.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QSet>
#include <QUuid>

#include "kestrin/core/statement.h"
#include "kestrin/online/soap_keys.h"
#include "tarvo-system/blob_store_access.h"
#include "tarvo-system/sharing_store.h"
#include "tarvo-system/system_logging.h"
#include "tarvo-system/system_service.h"

namespace tarvo::system {

namespace {

constexpr char kCreateTable[] =
    "CREATE TABLE IF NOT EXISTS tblCallSheetUpload ("
    "ContainerName TEXT PRIMARY KEY NOT NULL, ProductionUUID TEXT NOT NULL, "
    "StripBoardDayUUID TEXT NOT NULL, UserUUID TEXT NOT NULL, GrantedUTC TEXT NOT NULL, "
    "FileName TEXT, AttachmentsList TEXT, CallSheetDate TEXT, UploadedUTC TEXT)";

// A call-sheet upload creates and writes its files; it reads none.
constexpr char kUploadPermissions[] = "cw";

QString nowText() {
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
}

}  // namespace

CallSheetUploadAnswers::CallSheetUploadAnswers(SharingStore& sharing, sqlite3* database)
    : m_sharing(sharing), m_database(database) {}

bool CallSheetUploadAnswers::createTable() {
    return kestrin::executeStatement(m_database, kCreateTable) == SQLITE_DONE;
}

QString CallSheetUploadAnswers::prepare(const Values& values, const QString& userUUID,
                                        const std::optional<BlobStoreSettings>& storage) {
    const QString production = answerValue(values, kestrin::TRSOAPProductionUUID).toLower();
    const QString day = answerValue(values, kestrin::TRSOAPStripBoardDayUUID).toLower();
    const QString container = answerValue(values, kestrin::TRSOAPContainerName).toLower();
    // A container name is a UUID: it goes into an address and a signature as it stands.
    if (QUuid::fromString(container).isNull() || production.isEmpty() || day.isEmpty()) {
        return failureAnswer(kErrorInvalidValue, QStringLiteral("The upload names no container."));
    }
    if (!storage || !storage->isComplete() || !storage->endpointAllowed()) {
        return failureAnswer(kErrorServiceFailure,
                             QStringLiteral("Blob storage is not available."));
    }
    if (!createTable()) {
        return failureAnswer(kErrorServiceFailure,
                             QStringLiteral("The upload could not be stored."));
    }
    kestrin::Statement insert(m_database,
                              "INSERT INTO tblCallSheetUpload (ContainerName, ProductionUUID, "
                              "StripBoardDayUUID, UserUUID, GrantedUTC) VALUES (?, ?, ?, ?, ?)");
    insert.bindText(1, container);
    insert.bindText(2, production);
    insert.bindText(3, day);
    insert.bindText(4, userUUID);
    insert.bindText(5, nowText());
    if (insert.step() != SQLITE_DONE) {
        return failureAnswer(kErrorInvalidValue,
                             QStringLiteral("This container was granted already."));
    }

    QStringList held;
    kestrin::Statement uploads(m_database,
                               "SELECT AttachmentsList FROM tblCallSheetUpload WHERE "
                               "ProductionUUID = ? AND StripBoardDayUUID = ? AND UploadedUTC IS "
                               "NOT NULL ORDER BY UploadedUTC");
    uploads.bindText(1, production);
    uploads.bindText(2, day);
    QSet<QString> seen;
    while (uploads.step() == SQLITE_ROW) {
        for (const QString& uuid : uploads.columnText(0).split(u'^', Qt::SkipEmptyParts)) {
            if (!seen.contains(uuid)) {
                seen.insert(uuid);
                held << uuid;
            }
        }
    }

    const BlobStoreAccess access(*storage);
    if (!access.createContainer(container)) {
        return failureAnswer(kErrorServiceFailure,
                             QStringLiteral("Blob storage is not available."));
    }
    const QDateTime expiry = QDateTime::currentDateTimeUtc().addSecs(storage->grantMinutes * 60);
    const QString query =
        access.containerSignature(container, QLatin1String(kUploadPermissions), expiry);
    return QStringLiteral("SUCCESS|") + access.containerUrl(container).toString() + u'?' +
           QString(query).replace(u'&', QStringLiteral("&amp;")) + u'|' + held.join(u'^');
}

QString CallSheetUploadAnswers::uploaded(const Values& values) {
    const QString attachments = answerValue(values, kestrin::TRSOAPAttachmentsList);
    for (const QString& uuid : attachments.split(u'^', Qt::SkipEmptyParts)) {
        if (QUuid::fromString(uuid).isNull()) {
            return failureAnswer(kErrorInvalidValue,
                                 QStringLiteral("The attachments list is malformed."));
        }
    }
    if (!createTable()) {
        return failureAnswer(kErrorServiceFailure,
                             QStringLiteral("The upload could not be stored."));
    }
    const QString container = answerValue(values, kestrin::TRSOAPContainerName).toLower();
    const QString production = answerValue(values, kestrin::TRSOAPProductionUUID).toLower();
    kestrin::Statement grant(m_database,
                             "SELECT UserUUID FROM tblCallSheetUpload WHERE ContainerName = ? AND "
                             "ProductionUUID = ?");
    grant.bindText(1, container);
    grant.bindText(2, production);
    if (grant.step() == SQLITE_ROW && !m_sharing.isMember(production, grant.columnText(0))) {
        return notSharingAnswer();
    }
    kestrin::Statement update(m_database,
                              "UPDATE tblCallSheetUpload SET FileName = ?, AttachmentsList = ?, "
                              "CallSheetDate = ?, UploadedUTC = ? WHERE ContainerName = ? AND "
                              "ProductionUUID = ? AND StripBoardDayUUID = ? AND UploadedUTC IS "
                              "NULL");
    update.bindText(1, answerValue(values, kestrin::TRSOAPFileName));
    update.bindText(2, attachments.toLower());
    update.bindText(3, answerValue(values, kestrin::TRSOAPCallSheetDate));
    update.bindText(4, nowText());
    update.bindText(5, container);
    update.bindText(6, production);
    update.bindText(7, answerValue(values, kestrin::TRSOAPStripBoardDayUUID).toLower());
    if (update.step() != SQLITE_DONE) {
        return failureAnswer(kErrorServiceFailure,
                             QStringLiteral("The upload could not be stored."));
    }
    if (sqlite3_changes(m_database) != 1) {
        return failureAnswer(kErrorInvalidValue,
                             QStringLiteral("No upload was prepared for this."));
    }
    return QStringLiteral("SUCCESS");
}

}  // namespace tarvo::system
