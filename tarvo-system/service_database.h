// The one connection the service's stores keep their tables through: the SQLite file by default,
// or a PostgreSQL database when the service's configuration names one. Statements are written
// once, with "?" for each value; every value is bound, never put into the text. Tables are
// declared in statements both take: whole numbers in BIGINT columns (INTEGER holds 32 bits on
// PostgreSQL); where the kinds differ, the text of the kind (currentUtcText, bytesColumnType,
// numberedKeyColumn).

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <string_view>

namespace tarvo::system {

// One row read back. Values are null, text, a whole number or bytes.
class ServiceRow {
public:
    explicit ServiceRow(QList<QVariant> values) : m_values(std::move(values)) {}
    QString text(int column) const;
    qint64 integer(int column) const;
    QByteArray bytes(int column) const;
    bool isNull(int column) const;

private:
    QList<QVariant> m_values;
};

struct ServiceResult {
    bool ok = false;
    QList<ServiceRow> rows;
    qint64 changedRows = 0;  // the rows an INSERT, UPDATE or DELETE wrote
};

class ServiceDatabase {
public:
    enum class Kind { SQLite, PostgreSQL };

    virtual ~ServiceDatabase();
    virtual Kind kind() const = 0;
    virtual bool isOpen() const = 0;

    // Runs one statement; its "?" take `values` in order: an invalid QVariant binds NULL, a whole
    // number an integer, a QByteArray bytes, anything else text (a null QString the empty text). A
    // failure is logged and gives ok false.
    virtual ServiceResult run(std::string_view sql, const QList<QVariant>& values = {}) = 0;
    // Runs one INSERT of a row into a table whose key the database numbers (numberedKeyColumn),
    // named `keyColumn`, and gives the row's number; nothing when it failed.
    virtual std::optional<qint64> insertNumbered(std::string_view sql,
                                                 const QList<QVariant>& values,
                                                 std::string_view keyColumn) = 0;
    // Within a unit of work, keeps every other connection from writing to `table` until it ends,
    // so that a number read from the table is still the next one when the row is written.
    virtual bool holdWrites(std::string_view table) = 0;
    // Within a unit of work, keeps every other service from changing the tables until it ends:
    // on PostgreSQL a lock of the database's own, on SQLite the unit's write lock.
    virtual bool holdSchema() = 0;

    // One unit of work; ServiceTransaction holds it.
    virtual bool begin() = 0;
    virtual bool commit() = 0;
    virtual void rollback() = 0;
};

// The SQL expression of the current UTC time as "YYYY-MM-DD HH:MM:SS" text, for a column default.
const char* currentUtcText(ServiceDatabase::Kind kind);

// Runs the statements (without values) in turn; false at the first that fails.
bool runEach(ServiceDatabase& database, const QList<QByteArray>& statements);

// The column type of bytes: BLOB, or BYTEA on PostgreSQL.
const char* bytesColumnType(ServiceDatabase::Kind kind);
// The declaration of a whole-number key the database numbers from 1 and never gives twice.
const char* numberedKeyColumn(ServiceDatabase::Kind kind);

// Begins a unit of work and rolls it back on leaving scope unless committed.
class ServiceTransaction {
public:
    explicit ServiceTransaction(ServiceDatabase& database)
        : m_database(database), m_open(database.begin()) {}
    ~ServiceTransaction();
    ServiceTransaction(const ServiceTransaction&) = delete;
    ServiceTransaction& operator=(const ServiceTransaction&) = delete;

    bool isOpen() const { return m_open; }
    bool commit();

private:
    ServiceDatabase& m_database;
    bool m_open = false;
};

// The database the service at `databasePath` keeps its tables in: the PostgreSQL database its
// configuration file names, else that SQLite file (created owner-only when needed).
std::unique_ptr<ServiceDatabase> openServiceDatabase(const QString& databasePath);

}  // namespace tarvo::system
