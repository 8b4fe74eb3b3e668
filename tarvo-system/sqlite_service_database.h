// The service's tables in its own SQLite file: one connection, used by one thread at a time.

#pragma once

#include "kestrin/core/connection.h"
#include "tarvo-system/service_database.h"

namespace tarvo::system {

class SqliteServiceDatabase final : public ServiceDatabase {
public:
    // Opens (creating when needed) the file at `path`. A folder or file it creates is its owner's
    // only from the start (mode 700 and 600).
    explicit SqliteServiceDatabase(const QString& path);

    Kind kind() const override { return Kind::SQLite; }
    bool isOpen() const override { return m_connection.isOpen(); }
    ServiceResult run(std::string_view sql, const QList<QVariant>& values = {}) override;
    std::optional<qint64> insertNumbered(std::string_view sql, const QList<QVariant>& values,
                                         std::string_view keyColumn) override;
    // The unit of work holds the file's write lock from its beginning.
    bool holdWrites(std::string_view) override { return true; }
    bool holdSchema() override;
    bool begin() override;
    bool commit() override;
    void rollback() override;

private:
    kestrin::Connection m_connection;
};

}  // namespace tarvo::system
