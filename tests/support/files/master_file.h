// A small master preferences file for tests: every master table made straight from the catalogue
// in a temporary folder, opened as the MasterData of user "master-user", closed and removed when
// the test ends. Rows a test needs are added through the records or with plain SQL.

#pragma once

#include "kestrin/core/master_data.h"
#include "support/temp_folder.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace tarvo::test {

class MasterFile {
public:
    static constexpr char kUserUUID[] = "master-user";

    MasterFile();
    ~MasterFile();
    MasterFile(const MasterFile&) = delete;
    MasterFile& operator=(const MasterFile&) = delete;

    kestrin::MasterData& masterData() { return *m_masterData; }
    sqlite3* database() const { return m_masterData->database(); }

    // Runs one statement with text values bound in order; fails the test when it does not finish.
    void execute(const char* sql, const QStringList& values = {});
    qint64 queryInteger(const char* sql, const QStringList& values = {});
    QString queryText(const char* sql, const QStringList& values = {});
    // Gives the master data a published date, so its writes go to the master change log.
    void publish();

private:
    TempFolder m_folder;
    std::unique_ptr<kestrin::MasterData> m_masterData;
};

}  // namespace tarvo::test
