// Files for the dialogs' tests: a production or master preferences file in a temporary folder
// with the chosen tables of the catalogue, opened by a Production (or MasterData) on its own
// connection, and a second connection for checking what was written.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "support/test_database.h"

#include <initializer_list>
#include <memory>

namespace tarvo::test {

class ProductionTestFile {
public:
    explicit ProductionTestFile(std::initializer_list<const kestrin::TableDef*> tables);
    ~ProductionTestFile();

    kestrin::Production& production() { return *m_production; }
    // The checking connection.
    TestDatabase& file() { return m_file; }

private:
    TestDatabase m_file;
    std::unique_ptr<kestrin::Production> m_production;
};

class MasterTestFile {
public:
    explicit MasterTestFile(std::initializer_list<const kestrin::TableDef*> tables);

    kestrin::MasterData& masterData() { return m_master; }
    TestDatabase& file() { return m_file; }

private:
    TestDatabase m_file;
    kestrin::MasterData m_master;  // closes its connection when it goes
};

// A second connection on the file at `path`; null when SQLite refuses it.
sqlite3* openConnection(const QString& path);

}  // namespace tarvo::test
