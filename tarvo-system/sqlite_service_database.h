// The service's tables in its own SQLite file: one connection, used by one thread at a time.

#pragma once

#include "kestrin/core/connection.h"
#include "tarvo-system/service_database.h"

struct sqlite3;

namespace tarvo::system {

class SqliteServiceDatabase final : public ServiceDatabase {
public:
    // Opens (creating when needed) the file at `path`. A folder or file it creates is its owner's
    // only from the start (mode 700 and 600).
    explicit SqliteServiceDatabase(const QString& path);

    Kind kind() const override { return Kind::SQLite; }
    bool isOpen() const override { return m_connection.isOpen(); }
    ServiceResult run(std::string_view sql, const QList<QVariant>& values = {}) override;
    bool begin() override;
    bool commit() override;
    void rollback() override;

    sqlite3* handle() const { return m_connection.handle(); }

private:
    kestrin::Connection m_connection;
};

}  // namespace tarvo::system
