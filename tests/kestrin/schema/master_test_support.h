// Helpers of the master schema tests: a temporary home for the master file (the user defaults and
// the Documents folder pointed into a temporary folder), a plain connection for building fixtures
// and asking about a file with SQL independent of the code under test.

#pragma once

#include "kestrin/core/master_data.h"
#include "support/temp_folder.h"

#include <sqlite3.h>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <string>

namespace tarvo::test::master {

inline const QString kUser = QStringLiteral("7c4a1e52-3b9d-4f61-8a0e-2d5c6b7e8f90");

// Points the user defaults and the Documents folder into a temporary folder for the test's life.
class MasterHome {
public:
    MasterHome();
    ~MasterHome();
    MasterHome(const MasterHome&) = delete;
    MasterHome& operator=(const MasterHome&) = delete;

    QString documents() const;
    QString path(const QString& name) const { return m_folder.filePath(name); }
    // Where the master file lies by default.
    QString location() const;
    std::unique_ptr<kestrin::MasterData> open() const;
    // Opens and closes the file once (creating it when missing); fails the test when it can't.
    void openAndClose() const;

private:
    TempFolder m_folder;
};

// A plain connection to a file.
class RawFile {
public:
    explicit RawFile(const QString& path);
    ~RawFile();
    RawFile(const RawFile&) = delete;
    RawFile& operator=(const RawFile&) = delete;
    operator sqlite3*() const { return m_database; }
    int close();

private:
    sqlite3* m_database = nullptr;
};

// Runs statements; fails the test on an error.
void exec(sqlite3* database, const std::string& sql);
QString scalar(sqlite3* database, const std::string& sql);
qint64 count(sqlite3* database, const std::string& sql);
// The value of a live master setting ("" without a row).
QString setting(sqlite3* database, const char* key);
// Tables of the file, SQLite's own left out.
QStringList tableNames(sqlite3* database);
QStringList columnNames(sqlite3* database, const QString& table);
std::map<QString, qint64> rowCounts(sqlite3* database);

}  // namespace tarvo::test::master
