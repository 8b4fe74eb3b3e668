/*
 * Names the container of a production's copies and vets an uploaded copy by writing its bytes to a
 * file, since the checks open a database by path. They go from soundness to schema to the
 * production row, so the row is queried only in a file that passed the first two. The first
 * failure ends the run with its reason; a file that passes stays for the caller to remove.
 */
#include "tarvo-system/shared_copies.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QUuid>
#include <optional>

#include "kestrin/core/connection.h"
#include "kestrin/core/database_file_check.h"
#include "kestrin/core/statement.h"
#include "kestrin/schema/foreign_schema_objects.h"
#include "tarvo-system/owner_only_files.h"

namespace tarvo::system {

namespace {

struct ProductionRow {
    QString productionUUID;
    qint64 lastBatchDownloaded = 0;
};

// The file's production row, read without writing anything.
std::optional<ProductionRow> readProductionRow(const QString& path) {
    kestrin::Connection connection;
    std::optional<ProductionRow> row;
    // A failed open, a missing table and an empty table all end as no row, which the caller
    // refuses alike.
    if (connection.open(path, kestrin::Connection::Mode::ReadOnly)) {
        kestrin::Statement select(connection.handle(),
                                  "SELECT ProductionUUID, LastDataSharingBatchIDDownloaded FROM "
                                  "tblProduction LIMIT 1");
        if (select.step() == SQLITE_ROW) {
            row = ProductionRow{select.columnText(0), select.columnInteger(1)};
        }
    }
    return row;
}

ReceivedCopy refusedCopy(const QString& path, const QString& reason) {
    QFile::remove(path);
    return {QString(), 0, reason};
}

}  // namespace

QString copiesContainer(const QString& productionUUID) {
    // Lowercased, so that a UUID in either case gives one name: 0A1B-2C becomes copies-0a1b2c.
    return QStringLiteral("copies-") + productionUUID.toLower().remove(u'-');
}

ReceivedCopy receiveProductionCopy(const QByteArray& bytes, const QString& productionUUID,
                                   const QString& folder) {
    if (!makeOwnerOnlyFolders(folder) || !narrowToOwner(folder)) {
        return {QString(), 0, QStringLiteral("The service could not keep the file.")};
    }
    const QString path = QDir(folder).filePath(
        QUuid::createUuid().toString(QUuid::WithoutBraces).toLower() + QStringLiteral(".tarvo"));
    QFile file(path);
    // A short write counts as failure, and the flush brings out errors that buffering would hide.
    if (!makeOwnerOnlyFile(path) || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush()) {
        return refusedCopy(path, QStringLiteral("The service could not keep the file."));
    }
    file.close();
    // SQLite takes a zero-length file for a valid empty database, so emptiness is tested apart.
    if (bytes.isEmpty() || kestrin::checkDatabaseFile(path) != kestrin::DatabaseFileState::Sound) {
        return refusedCopy(path, QStringLiteral("The file is no sound production file."));
    }
    // Every participant's program would refuse it: it is never passed on.
    if (!kestrin::foreignSchemaObjectsOfFile(path).isEmpty()) {
        return refusedCopy(path,
                           QStringLiteral("The file holds database code that no production file "
                                          "holds, such as a trigger or a view."));
    }
    const std::optional<ProductionRow> row = readProductionRow(path);
    if (!row) {
        return refusedCopy(path, QStringLiteral("The file holds no production."));
    }
    // The transfers pass the UUID in lower case, while the file may hold it in upper case.
    if (row->productionUUID.compare(productionUUID, Qt::CaseInsensitive) != 0) {
        return refusedCopy(path, QStringLiteral("The file is another production's."));
    }
    return {path, row->lastBatchDownloaded, QString()};
}

}  // namespace tarvo::system
