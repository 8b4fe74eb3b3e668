// Creation and opening of production files over the schema operations.

#include "kestrin/schema/new_production_file.h"

#include "kestrin/core/logging.h"
#include "kestrin/core/production.h"
#include "kestrin/core/statement.h"
#include "kestrin/schema/schema_statements.h"

#include <QFile>

namespace kestrin {

namespace {

constexpr int kBusyTimeoutMilliseconds = 5000;

void setError(QString* error, const QString& message) {
    qCWarning(lcKestrin).noquote() << message;
    if (error) {
        *error = message;
    }
}

sqlite3* openConnection(const QString& path, int flags, QString* error) {
    sqlite3* database = nullptr;
    const QByteArray name = QFile::encodeName(path);
    if (sqlite3_open_v2(name.constData(), &database, flags, nullptr) != SQLITE_OK) {
        setError(error, QStringLiteral("The production file \"%1\" can't be opened: %2")
                            .arg(path, sqliteMessage(database)));
        sqlite3_close(database);
        return nullptr;
    }
    sqlite3_busy_timeout(database, kBusyTimeoutMilliseconds);
    return database;
}

bool hasProductionRow(sqlite3* database) {
    return schema::tableHasRows(database, "tblProduction").value_or(false);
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
        if (!QFile::remove(path)) {
            setError(error, QStringLiteral("The file \"%1\" can't be replaced").arg(path));
            return nullptr;
        }
    }
    sqlite3* database = openConnection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
    if (!database) {
        return nullptr;
    }
    auto production = Production::placeholderWithDatabase(database);
    if (!schema::run(database, "BEGIN IMMEDIATE")) {
        setError(error, QStringLiteral("The production file \"%1\" can't be written: %2")
                            .arg(path, sqliteMessage(database)));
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
        production->insertIntoDatabase(database, true);
        ok = hasProductionRow(database);
    }
    if (ok) {
        SchedulingDatabaseTables::addDefaultRecordsForNewProduction(*production, options.creator,
                                                                    options.masterData);
        production->setupProductionForUse();
        ok = schema::run(database, "COMMIT");
    }
    if (!ok) {
        setError(error, QStringLiteral("The production file \"%1\" could not be created: %2")
                            .arg(path, sqliteMessage(database)));
        schema::run(database, "ROLLBACK", false);
        production->closeDatabase();
        QFile::remove(path);
        return nullptr;
    }
    return production;
}

std::unique_ptr<Production> openProductionFile(const QString& path, bool justLooking,
                                               SchemaUpdateResult* schemaResult, QString* error) {
    if (!QFile::exists(path)) {
        setError(error, QStringLiteral("The production file \"%1\" doesn't exist").arg(path));
        return nullptr;
    }
    sqlite3* database = openConnection(path, SQLITE_OPEN_READWRITE, error);
    if (!database) {
        return nullptr;
    }
    const SchemaUpdateResult result = SchedulingDatabaseTables::prepareDatabaseForOpen(database);
    if (schemaResult) {
        *schemaResult = result;
    }
    if (!hasProductionRow(database)) {
        setError(error, QStringLiteral("The file \"%1\" holds no production").arg(path));
        sqlite3_close(database);
        return nullptr;
    }
    return Production::openWithDatabase(database, justLooking);
}

}  // namespace kestrin
