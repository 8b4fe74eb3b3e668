// A container's record is written before the container is made, so a name is handed out once
// even when storage fails half-way. Hand-out times are UTC ISO texts, so they compare as text.

#include "tarvo-system/transfer_containers.h"

#include <QDateTime>
#include <QStringList>
#include <QUuid>

#include "tarvo-system/service_database.h"
#include "tarvo-system/system_service.h"

namespace tarvo::system {

namespace {

// Keeps a record of each storage container handed to a client, from its hand-out to its deletion.
// handOut claims the name with a row and then creates the container; release goes the other way,
// container first and row last, so a container that storage keeps can still be found. The Step
// column decides a row's fate: keepForStoredBlobs moves an update's row to StoredBlobs, which
// sweepUnclosedContainers passes over. Hand-outs, expiries and the sweep's cut-off are all
// reckoned from m_now, fixed at construction. Names are stored in lower case, and the lookups
// lower-case theirs to match.
constexpr char kCreateContainerTable[] =
    "CREATE TABLE IF NOT EXISTS tblTransferContainer ("
    "ContainerName TEXT PRIMARY KEY NOT NULL, ProductionUUID TEXT NOT NULL, "
    "UserUUID TEXT NOT NULL, Step BIGINT NOT NULL, HandedUTC TEXT NOT NULL)";

// Converting to UTC first gives all texts the same form: 12:30 at two hours ahead of UTC becomes
// 10:30:00Z. Fractions of a second are dropped.
QString handedText(const QDateTime& time) {
    return time.toUTC().toString(Qt::ISODate);
}

}  // namespace

QString storageRefusal(const BlobStoreAccess& storage) {
    return failureAnswer(kErrorServiceFailure,
                         storage.answered() ? QStringLiteral("Blob storage is not available.")
                                            : QLatin1String(kStorageNotAnswering));
}

std::optional<QString> transferName(const QString& text) {
    const QUuid uuid = QUuid::fromString(text);
    // The length admits only the plain form of 32 digits and 4 hyphens; a UUID in braces has 38
    // characters and is refused although QUuid can read it. A null UUID is what a failed parse
    // gives, so the all-zero UUID is refused with it.
    if (text.size() != 36 || uuid.isNull()) {
        return std::nullopt;
    }
    return uuid.toString(QUuid::WithoutBraces).toLower();
}

// The database is held by reference and must outlive this object.
TransferContainers::TransferContainers(ServiceDatabase& database, BlobStoreAccess storage,
                                       int grantMinutes, QDateTime now)
    : m_database(database),
      m_storage(std::move(storage)),
      m_grantMinutes(grantMinutes),
      m_now(std::move(now)) {}

bool TransferContainers::createTable(ServiceDatabase& database) {
    return database.run(kCreateContainerTable).ok;
}

std::optional<QString> TransferContainers::handOut(const QString& container,
                                                   const QString& productionUUID,
                                                   const QString& userUUID, TransferStep step) {
    const std::optional<QString> name = transferName(container);
    if (!name) {
        return failureAnswer(kErrorInvalidValue, QStringLiteral("The request names no container."));
    }
    // A name already taken is no database error: the insert succeeds with no row changed, and the
    // check of changedRows below tells it from a failure. As claim and check are one statement,
    // two requests with the same name cannot both get it.
    const ServiceResult inserted = m_database.run(
        "INSERT INTO tblTransferContainer (ContainerName, ProductionUUID, UserUUID, "
        "Step, HandedUTC) VALUES (?, ?, ?, ?, ?) ON CONFLICT (ContainerName) DO "
        "NOTHING",
        {*name, productionUUID.toLower(), userUUID.toLower(), static_cast<qint64>(step),
         handedText(m_now)});
    if (!inserted.ok) {
        return failureAnswer(kErrorServiceFailure,
                             QStringLiteral("The transfer could not be recorded."));
    }
    if (inserted.changedRows != 1) {
        return failureAnswer(kErrorInvalidValue,
                             QStringLiteral("This container was handed out already."));
    }
    // When this fails the row stays, so the same name is refused from then on and a new attempt
    // needs a new name. The sweep takes up the row later.
    if (!m_storage.createContainer(*name)) {
        return storageRefusal(m_storage);
    }
    return std::nullopt;
}

std::optional<HandedContainer> TransferContainers::handed(const QString& container) {
    const ServiceResult found = m_database.run(
        "SELECT ProductionUUID, UserUUID, Step FROM tblTransferContainer WHERE ContainerName = ?",
        {container.toLower()});
    // A failed query and an unknown name give the same result.
    if (!found.ok || found.rows.isEmpty()) {
        return std::nullopt;
    }
    const ServiceRow& row = found.rows.front();
    // The step is stored as its enumerator's number, PublishUpload as 0 up to StoredBlobs as 4, so
    // reordering TransferStep would change the meaning of existing rows.
    return HandedContainer{row.text(0), row.text(1), static_cast<TransferStep>(row.integer(2))};
}

bool TransferContainers::release(const QString& container, int timeoutMilliseconds) {
    // The row goes only after the container is gone. Were it deleted first, a container that
    // storage failed to delete would have no row left for the sweep to find.
    if (!m_storage.deleteContainer(container.toLower(), timeoutMilliseconds)) {
        return false;
    }
    return m_database
        .run("DELETE FROM tblTransferContainer WHERE ContainerName = ?", {container.toLower()})
        .ok;
}

bool TransferContainers::keepForStoredBlobs(const QString& container) {
    // The old step stands in the condition, so test and change are one statement. A second call
    // for the same container changes no row and returns false.
    const ServiceResult kept = m_database.run(
        "UPDATE tblTransferContainer SET Step = ? WHERE ContainerName = ? AND Step = ?",
        {static_cast<qint64>(TransferStep::StoredBlobs), container.toLower(),
         static_cast<qint64>(TransferStep::UpdateUpload)});
    return kept.ok && kept.changedRows == 1;
}

int TransferContainers::sweepUnclosedContainers(int most, int timeoutMilliseconds) {
    const qint64 grantSeconds = qint64(m_grantMinutes) * 60;
    // The cut-off lies two grants back: with a grant of 60 minutes and m_now at 12:00, a container
    // handed out at 09:59 is swept and one from exactly 10:00 is not yet. The oldest come first,
    // so the limit puts off the newest.
    const ServiceResult unclosed = m_database.run(
        "SELECT ContainerName FROM tblTransferContainer WHERE Step <> ? AND HandedUTC < ? "
        "ORDER BY HandedUTC LIMIT ?",
        {static_cast<qint64>(TransferStep::StoredBlobs),
         handedText(m_now.addSecs(-2 * grantSeconds)), qint64(most)});
    int released = 0;
    for (const ServiceRow& row : unclosed.rows) {
        released += release(row.text(0), timeoutMilliseconds) ? 1 : 0;
        // Without this stop, each remaining row could wait out its full timeout: 20 rows at 5000
        // milliseconds would take 100 seconds.
        if (!m_storage.answered()) {
            break;
        }
    }
    return released;
}

QString TransferContainers::accessAddress(const QString& container, TransferStep step,
                                          const QString& blob) const {
    // Every step but Download gets the writing rights.
    const QString permissions =
        step == TransferStep::Download ? QStringLiteral("r") : QStringLiteral("cw");
    const QDateTime expiry = m_now.addSecs(qint64(m_grantMinutes) * 60);
    const QString query = m_storage.containerSignature(container, permissions, expiry);
    QUrl address = m_storage.containerUrl(container);
    if (!blob.isEmpty()) {
        address.setPath(address.path() + u'/' + blob);
    }
    // The signature's query is joined on as text, after QUrl has written the address, so QUrl does
    // not encode it again. The query is copied because replace changes the string it is called on.
    return address.toString() + u'?' + QString(query).replace(u'&', QStringLiteral("&amp;"));
}

}  // namespace tarvo::system
