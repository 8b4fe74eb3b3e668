// Helpers of the master schema tests: a temporary home for the master file (the Documents folder
// pointed into a temporary folder and the stored location kept in memory), a plain connection for
// building fixtures and asking about a file with SQL independent of the code under test.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/schema/master_open.h"
#include "schema_test_support.h"
#include "support/temp_folder.h"

#include <sqlite3.h>
#include <QString>
#include <QStringList>
#include <memory>

namespace tarvo::test::master {

inline const QString kUser = QStringLiteral("7c4a1e52-3b9d-4f61-8a0e-2d5c6b7e8f90");

// Points the Documents folder into a temporary folder for the test's life and keeps the master
// file's stored location as the user defaults would.
class MasterHome {
public:
    MasterHome();
    ~MasterHome();
    MasterHome(const MasterHome&) = delete;
    MasterHome& operator=(const MasterHome&) = delete;

    QString documents() const;
    QString path(const QString& name) const { return m_folder.filePath(name); }
    // Where the master file lies: the stored location, else the default one.
    QString location() const;
    void setStoredLocation(const QString& location) { m_storedLocation = location; }
    // The stored location, stored back as an open settles it.
    kestrin::MasterFileLocation fileLocation();
    std::unique_ptr<kestrin::MasterData> open();
    // Opens and closes the file once (creating it when missing); fails the test when it can't.
    void openAndClose();

private:
    TempFolder m_folder;
    QString m_storedLocation;
};

// The plain SQL helpers of the schema tests, under the names the master tests use.
using RawFile = Connection;
using tarvo::test::columnNames;
using tarvo::test::count;
using tarvo::test::exec;
using tarvo::test::rowCounts;
using tarvo::test::scalar;
using tarvo::test::tableNames;

// The value of a live master setting ("" without a row).
QString setting(sqlite3* database, const char* key);

}  // namespace tarvo::test::master
