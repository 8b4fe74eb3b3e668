// The service's tables in a PostgreSQL database, for a service that outgrows one machine: several
// server processes over one database serve the same users. One connection, used by one thread at
// a time.

#pragma once

#include <QByteArray>

#include "tarvo-system/service_database.h"

struct pg_conn;

namespace tarvo::system {

// The statement with its "?" written as PostgreSQL's numbered parameters "$1", "$2", ... and its
// "?NNN" as "$NNN"; a "?" inside a quoted text or name stays.
QByteArray numberedParameters(std::string_view sql);

class PostgresServiceDatabase final : public ServiceDatabase {
public:
    // Connects with libpq's connection settings (e.g. "host=db.example port=5432 dbname=tarvo
    // user=tarvo password=..."); a failure is logged without them, for they may hold a password.
    explicit PostgresServiceDatabase(const QString& connectionSettings);
    ~PostgresServiceDatabase() override;
    PostgresServiceDatabase(const PostgresServiceDatabase&) = delete;
    PostgresServiceDatabase& operator=(const PostgresServiceDatabase&) = delete;

    Kind kind() const override { return Kind::PostgreSQL; }
    bool isOpen() const override { return m_connection != nullptr; }
    ServiceResult run(std::string_view sql, const QList<QVariant>& values = {}) override;
    std::optional<qint64> insertNumbered(std::string_view sql, const QList<QVariant>& values,
                                         std::string_view keyColumn) override;
    bool holdWrites(std::string_view table) override;
    bool holdSchema() override;
    bool begin() override;
    bool commit() override;
    void rollback() override;

private:
    pg_conn* m_connection = nullptr;
};

}  // namespace tarvo::system
