// A container's record is written before the container is made, so a name is handed out once
// even when storage fails half-way. Hand-out times are UTC ISO texts, so they compare as text.

#include "tarvo-system/transfer_containers.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QStringList>
#include <QUuid>

#include "kestrin/core/statement.h"
#include "tarvo-system/system_service.h"

namespace tarvo::system {

namespace {

constexpr char kCreateContainerTable[] =
    "CREATE TABLE IF NOT EXISTS tblTransferContainer ("
    "ContainerName TEXT PRIMARY KEY NOT NULL, ProductionUUID TEXT NOT NULL, "
    "UserUUID TEXT NOT NULL, Step INTEGER NOT NULL, HandedUTC TEXT NOT NULL)";

QString containerStorageUnavailable() {
    return failureAnswer(kErrorServiceFailure, QStringLiteral("Blob storage is not available."));
}

QString handedText(const QDateTime& time) {
    return time.toUTC().toString(Qt::ISODate);
}

}  // namespace

std::optional<QString> transferName(const QString& text) {
    const QUuid uuid = QUuid::fromString(text);
    if (text.size() != 36 || uuid.isNull()) {
        return std::nullopt;
    }
    return uuid.toString(QUuid::WithoutBraces).toLower();
}

TransferContainers::TransferContainers(sqlite3* database, BlobStoreAccess storage, int grantMinutes,
                                       QDateTime now)
    : m_database(database),
      m_storage(std::move(storage)),
      m_grantMinutes(grantMinutes),
      m_now(std::move(now)) {}

bool TransferContainers::createTable() {
    return kestrin::executeStatement(m_database, kCreateContainerTable) == SQLITE_DONE;
}

std::optional<QString> TransferContainers::handOut(const QString& container,
                                                   const QString& productionUUID,
                                                   const QString& userUUID, TransferStep step) {
    const std::optional<QString> name = transferName(container);
    if (!name) {
        return failureAnswer(kErrorInvalidValue, QStringLiteral("The request names no container."));
    }
    sweepUnclosedDownloads();
    kestrin::Statement insert(m_database,
                              "INSERT OR IGNORE INTO tblTransferContainer (ContainerName, "
                              "ProductionUUID, UserUUID, Step, HandedUTC) VALUES (?, ?, ?, ?, ?)");
    insert.bindText(1, *name);
    insert.bindText(2, productionUUID.toLower());
    insert.bindText(3, userUUID.toLower());
    insert.bindInteger(4, static_cast<qint64>(step));
    insert.bindText(5, handedText(m_now));
    if (insert.step() != SQLITE_DONE) {
        return failureAnswer(kErrorServiceFailure,
                             QStringLiteral("The transfer could not be recorded."));
    }
    if (sqlite3_changes(m_database) != 1) {
        return failureAnswer(kErrorInvalidValue,
                             QStringLiteral("This container was handed out already."));
    }
    if (!m_storage.createContainer(*name)) {
        return containerStorageUnavailable();
    }
    return std::nullopt;
}

std::optional<HandedContainer> TransferContainers::handed(const QString& container) {
    kestrin::Statement select(m_database,
                              "SELECT ProductionUUID, UserUUID, Step FROM tblTransferContainer "
                              "WHERE ContainerName = ?");
    select.bindText(1, container.toLower());
    if (select.step() != SQLITE_ROW) {
        return std::nullopt;
    }
    return HandedContainer{select.columnText(0), select.columnText(1),
                           static_cast<TransferStep>(select.columnInteger(2))};
}

bool TransferContainers::release(const QString& container) {
    if (!m_storage.deleteContainer(container.toLower())) {
        return false;
    }
    kestrin::Statement remove(m_database,
                              "DELETE FROM tblTransferContainer WHERE ContainerName = ?");
    remove.bindText(1, container.toLower());
    return remove.step() == SQLITE_DONE;
}

int TransferContainers::sweepUnclosedDownloads() {
    const qint64 grantSeconds = qint64(m_grantMinutes) * 60;
    kestrin::Statement unclosed(m_database,
                                "SELECT ContainerName FROM tblTransferContainer WHERE Step = ? AND "
                                "HandedUTC < ?");
    unclosed.bindInteger(1, static_cast<qint64>(TransferStep::Download));
    unclosed.bindText(2, handedText(m_now.addSecs(-2 * grantSeconds)));
    QStringList names;
    while (unclosed.step() == SQLITE_ROW) {
        names << unclosed.columnText(0);
    }
    unclosed.finalize();
    int released = 0;
    for (const QString& name : names) {
        released += release(name) ? 1 : 0;
    }
    return released;
}

QString TransferContainers::accessAddress(const QString& container, TransferStep step,
                                          const QString& blob) const {
    const QString permissions =
        step == TransferStep::Download ? QStringLiteral("r") : QStringLiteral("cw");
    const QDateTime expiry = m_now.addSecs(qint64(m_grantMinutes) * 60);
    const QString query = m_storage.containerSignature(container, permissions, expiry);
    QUrl address = m_storage.containerUrl(container);
    if (!blob.isEmpty()) {
        address.setPath(address.path() + u'/' + blob);
    }
    return address.toString() + u'?' + QString(query).replace(u'&', QStringLiteral("&amp;"));
}

}  // namespace tarvo::system
