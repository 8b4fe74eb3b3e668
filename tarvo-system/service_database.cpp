/*
 * Picks the database the stores work on, reads values out of its rows and ties a unit of work to a
 * scope. The configuration file decides between PostgreSQL and SQLite each time a database is
 * opened. A ServiceTransaction rolls back in its destructor unless commit() was called, so a store
 * can return early at a failure.
 */
#include "tarvo-system/service_database.h"

#include "tarvo-system/postgres_service_database.h"
#include "tarvo-system/service_configuration_file.h"
#include "tarvo-system/sqlite_service_database.h"

namespace tarvo::system {

// A column beyond the row gives an invalid QVariant, which reads as empty text here, as 0 in
// integer() and as null in isNull().
QString ServiceRow::text(int column) const {
    return m_values.value(column).toString();
}

qint64 ServiceRow::integer(int column) const {
    return m_values.value(column).toLongLong();
}

bool ServiceRow::isNull(int column) const {
    return m_values.value(column).isNull();
}

ServiceDatabase::~ServiceDatabase() = default;

// The outer parentheses are needed: SQLite takes an expression as a column default only within
// them.
const char* currentUtcText(ServiceDatabase::Kind kind) {
    return kind == ServiceDatabase::Kind::SQLite
               ? "(datetime('now'))"
               : "(to_char(now() AT TIME ZONE 'UTC', 'YYYY-MM-DD HH24:MI:SS'))";
}

ServiceTransaction::~ServiceTransaction() {
    if (m_open) {
        m_database.rollback();
    }
}

bool ServiceTransaction::commit() {
    if (!m_open) {
        return false;
    }
    // Cleared first, so that the destructor makes no rollback after this and a second commit()
    // gives false.
    m_open = false;
    return m_database.commit();
}

std::unique_ptr<ServiceDatabase> openServiceDatabase(const QString& databasePath) {
    const std::optional<QString> connection =
        readDatabaseConnection(serviceConfigurationPath(databasePath));
    if (connection) {
        return std::make_unique<PostgresServiceDatabase>(*connection);
    }
    return std::make_unique<SqliteServiceDatabase>(databasePath);
}

}  // namespace tarvo::system
