// Temporary production and master files for the dialogs' tests.

#include "dialogs_test_files.h"

#include <gtest/gtest.h>

namespace tarvo::test {

// The caller owns the connection. Without SQLITE_OPEN_CREATE a missing file is a failure and not a
// new empty database.
sqlite3* openConnection(const QString& path) {
    sqlite3* connection = nullptr;
    const QByteArray name = path.toUtf8();
    if (sqlite3_open_v2(name.constData(), &connection, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << name.constData();
        // SQLite usually hands out a handle even when opening fails, and it has to be closed too;
        // closing null does nothing.
        sqlite3_close(connection);
        return nullptr;
    }
    // Two connections share the file, so a locked one waits up to 2 seconds before it reports
    // busy.
    sqlite3_busy_timeout(connection, 2000);
    return connection;
}

ProductionTestFile::ProductionTestFile(std::initializer_list<const kestrin::TableDef*> tables)
    : m_file(QStringLiteral("production.tarvo")) {
    // The tables exist before the production's connection opens.
    m_file.createTables(tables);
    m_production = kestrin::Production::placeholderWithDatabase(openConnection(m_file.path()));
    m_production->setProductionUUID(QStringLiteral("9b1d3c1e-4f53-4a8e-9d55-2f3c2b1e0a01"));
}

ProductionTestFile::~ProductionTestFile() {
    m_production->closeDatabase();
}

MasterTestFile::MasterTestFile(std::initializer_list<const kestrin::TableDef*> tables)
    : m_file(QStringLiteral("master.db")) {
    m_file.createTables(tables);
    m_master.setDatabase(openConnection(m_file.path()));
}

}  // namespace tarvo::test
