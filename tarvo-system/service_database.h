// The one connection the service's stores keep their tables through: the SQLite file by default,
// or a PostgreSQL database when the service's configuration names one. Statements are written
// once, with "?" for each value; every value is bound, never put into the text. Tables are
// declared in statements both take: whole numbers in BIGINT columns (INTEGER holds 32 bits on
// PostgreSQL), where a default differs the expression of the kind (currentUtcText).

#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <string_view>

namespace tarvo::system {

// One row read back. Values are null, text or a whole number.
class ServiceRow {
public:
    explicit ServiceRow(QList<QVariant> values) : m_values(std::move(values)) {}
    QString text(int column) const;
    qint64 integer(int column) const;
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
    // number an integer, anything else text (a null QString the empty text). A failure is logged
    // and gives ok false.
    virtual ServiceResult run(std::string_view sql, const QList<QVariant>& values = {}) = 0;

    // One unit of work; ServiceTransaction holds it.
    virtual bool begin() = 0;
    virtual bool commit() = 0;
    virtual void rollback() = 0;
};

// The SQL expression of the current UTC time as "YYYY-MM-DD HH:MM:SS" text, for a column default.
const char* currentUtcText(ServiceDatabase::Kind kind);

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
