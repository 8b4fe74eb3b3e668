// Creation and opening of production files over the schema operations.

#include "kestrin/schema/new_production_file.h"

#include "kestrin/core/connection.h"
#include "kestrin/core/database_file_moves.h"
#include "kestrin/core/production.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/transaction.h"
#include "kestrin/platform/logging.h"
#include "kestrin/schema/foreign_schema_objects.h"
#include "kestrin/schema/production_setup.h"
#include "kestrin/schema/schema_statements.h"
#include "kestrin/schema/stored_schema_check.h"

#include <sqlite3.h>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <string_view>

namespace kestrin {

namespace {

// How a production's connection reads its file. The first 256 MB are read through a memory map,
// straight from the system's cache of the file, which grows with the file and is shared with a
// background job's connection. The page cache keeps what the connection writes and what lies past
// the map, filled only as far as reads go: the file's size and a quarter more for what it grows by
// while open, at least 32 MB and at most 256 MB. A board's strips and an element's bookings at
// 2,000 strips outgrow SQLite's 2 MB default, and a fixed 32 MB against the 164 MB of 8,000 strips
// took every read of a board back from the system.
constexpr qint64 kMappedBytes = 256 * 1024 * 1024;
constexpr qint64 kLeastPageCache = 32 * 1024 * 1024;
constexpr qint64 kMostPageCache = 256 * 1024 * 1024;

qint64 pageCacheBytesForFile(const QString& path) {
    const qint64 size = QFileInfo(path).size();
    return std::clamp(size + size / 4, kLeastPageCache, kMostPageCache);
}

// A negative cache size counts KiB.
void setPageCacheBytes(sqlite3* database, qint64 bytes) {
    const QByteArray size = "PRAGMA cache_size = -" + QByteArray::number(bytes / 1024);
    executeStatement(database, std::string_view(size.constData(), size.size()));
}

void setError(QString* error, const QString& message) {
    qCWarning(lcKestrin).noquote() << message;
    if (error) {
        *error = message;
    }
}

sqlite3* openConnection(const QString& path, Connection::Mode mode, QString* error) {
    Connection connection;
    QString message;
    if (!connection.open(path, mode, &message)) {
        setError(
            error,
            QStringLiteral("The production file \"%1\" can't be opened: %2").arg(path, message));
        return nullptr;
    }
    setProductionPageCache(connection.handle());
    return connection.release();
}

bool hasProductionRow(sqlite3* database) {
    return schema::tableHasRows(database, "tblProduction").value_or(false);
}

// The connection of an existing file whose schema holds nothing of its own and whose stored tables
// name their columns; null with a message in `error` otherwise.
sqlite3* openExistingFile(const QString& path, QString* error) {
    if (!QFile::exists(path)) {
        setError(error, QStringLiteral("The production file \"%1\" doesn't exist").arg(path));
        return nullptr;
    }
    sqlite3* database = openConnection(path, Connection::Mode::ReadWrite, error);
    if (!database) {
        return nullptr;
    }
    // The open's first writes would run the file's own triggers, and the verification adds what
    // a table lacks: a name a flipped bit changed must stop it first.
    QString refusal;
    if (const QStringList foreign = foreignSchemaObjects(database); !foreign.isEmpty()) {
        refusal =
            QStringLiteral("holds SQL of its own: %1").arg(foreign.join(QStringLiteral("; ")));
    } else if (const QStringList mismatches = storedSchemaMismatches(database);
               !mismatches.isEmpty()) {
        refusal = QStringLiteral("is damaged: %1").arg(mismatches.join(QStringLiteral("; ")));
    }
    if (!refusal.isEmpty()) {
        setError(error, QStringLiteral("The production file \"%1\" %2").arg(path, refusal));
        Connection::closeHandle(database);
        return nullptr;
    }
    return database;
}

}  // namespace

std::unique_ptr<Production> createNewProductionFile(const QString& path,
                                                    const NewProductionOptions& options,
                                                    QString* error) {
    if (QFile::exists(path)) {
        if (!options.replaceExistingFile) {
            setError(error, QStringLiteral("The file \"%1\" exists already").arg(path));
            return nullptr;
        }
        if (!removeDatabaseFile(path)) {
            setError(error, QStringLiteral("The file \"%1\" can't be replaced").arg(path));
            return nullptr;
        }
    }
    sqlite3* database = openConnection(path, Connection::Mode::ReadWriteCreate, error);
    if (!database) {
        return nullptr;
    }
    auto production = Production::placeholderWithDatabase(database);
    // The schema and the seeding are one transaction, not an insert committing by itself each:
    // a seeding cut off half-way, by a full disk (which takes the transaction back, so the commit
    // fails) or by a crash (the journal rolls back at the next open), would otherwise leave a
    // half-seeded production that the caller opens and reports as made, without its unit, its
    // creator or its lists.
    auto transaction = std::make_unique<Transaction>(database);
    if (!transaction->isOpen()) {
        setError(error, QStringLiteral("The production file \"%1\" can't be written: %2")
                            .arg(path, sqliteMessage(database)));
        transaction.reset();
        production->closeDatabase();
        return nullptr;
    }
    SchedulingDatabaseTables::verifyTablesInDatabase(database);
    const SchemaUpdateResult result =
        SchedulingDatabaseTables::updateDatabaseForCurrentVersion(database);
    bool ok = result == SchemaUpdateResult::Updated || result == SchemaUpdateResult::Current;
    if (ok) {
        production->setTitle(options.title);
        production->setProductionType(options.productionType);
        ok = production->insertIntoDatabase(database, true);
    }
    if (ok) {
        ok = SchedulingDatabaseTables::addDefaultRecordsForNewProduction(
            *production, options.creator, options.masterData);
    }
    if (ok) {
        setupProductionForUse(*production);
        ok = transaction->commit();
    }
    if (!ok) {
        setError(error, QStringLiteral("The production file \"%1\" could not be created: %2")
                            .arg(path, sqliteMessage(database)));
        transaction.reset();  // rolls the half-seeded file back; nothing of it is kept
        production->closeDatabase();
        removeDatabaseFile(path);
        return nullptr;
    }
    return production;
}

bool seedNewEpisodeFile(Production& episode, Production& series, const QString& title,
                        UnitOfWork& work) {
    if (!work.ok()) {
        return false;
    }
    SchedulingDatabaseTables::verifyTablesInDatabase(episode.database());
    const SchemaUpdateResult schema =
        SchedulingDatabaseTables::updateDatabaseForCurrentVersion(episode.database());
    if (!work.check(schema == SchemaUpdateResult::Updated ||
                    schema == SchemaUpdateResult::Current)) {
        return false;
    }
    episode.setTitle(stringByStrippingIllegalFileNameCharacters(title));
    episode.setProductionType(series.productionType());
    episode.setProductionCompanyLocationUUID(series.productionCompanyLocationUUID());
    if (!work.check(episode.insertIntoDatabase(episode.database(), true))) {
        return false;
    }
    SchedulingDatabaseTables::setupNewEpisode(episode, series);
    return work.ok();
}

void setProductionPageCache(sqlite3* database) {
    // An import's inserts into the indexes of a script of thousands of scenes outgrow SQLite's
    // 2 MB default as a board's reads do.
    const char* file = sqlite3_db_filename(database, "main");
    const QString path = file ? QString::fromUtf8(file) : QString();
    setPageCacheBytes(database, pageCacheBytesForFile(path));
    const QByteArray map = "PRAGMA mmap_size = " + QByteArray::number(kMappedBytes);
    executeStatement(database, std::string_view(map.constData(), map.size()));
}

void setWholeWritePageCache(sqlite3* database) {
    setPageCacheBytes(database, kMostPageCache);
}

std::unique_ptr<Production> openProductionFile(const QString& path, bool justLooking,
                                               SchemaUpdateResult* schemaResult, QString* error) {
    sqlite3* database = openExistingFile(path, error);
    if (!database) {
        return nullptr;
    }
    const SchemaUpdateResult result = SchedulingDatabaseTables::prepareDatabaseForOpen(database);
    if (schemaResult) {
        *schemaResult = result;
    }
    if (!hasProductionRow(database)) {
        setError(error, QStringLiteral("The file \"%1\" holds no production").arg(path));
        Connection::closeHandle(database);
        return nullptr;
    }
    auto production = Production::openWithDatabase(database);
    if (!justLooking) {
        setupProductionForUse(*production);
    }
    return production;
}

std::unique_ptr<Production> openProductionFileBeforeCheck(const QString& path, QString* error) {
    sqlite3* database = openExistingFile(path, error);
    if (!database) {
        return nullptr;
    }
    if (!hasProductionRow(database)) {
        setError(error, QStringLiteral("The file \"%1\" holds no production").arg(path));
        Connection::closeHandle(database);
        return nullptr;
    }
    auto production = Production::openWithDatabase(database);
    keepProductionLists(*production);
    return production;
}

SchemaUpdateResult finishOpeningProductionFile(Production& production) {
    const SchemaUpdateResult result =
        SchedulingDatabaseTables::prepareDatabaseForOpen(production.database());
    setupProductionForUse(production);
    return result;
}

}  // namespace kestrin
