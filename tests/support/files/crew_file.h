// A real new production file with the rows the crew tests need, written through the record
// classes: participants, units, departments, titles, memberships and their roles.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "support/files/production_file.h"
#include "support/temp_folder.h"

#include <QString>

namespace tarvo::test {

class CrewFile {
public:
    CrewFile();

    ProductionFile& file() { return m_file; }
    kestrin::Production& production() { return m_file.production(); }
    qint64 count(const char* sql, const QStringList& values = {}) {
        return m_file.queryInteger(sql, values);
    }
    // Change-log rows are written from now on.
    void publish();

    // The file's owner participant (the creator, user "user-1") and its main unit.
    QString ownerUUID();
    QString mainUnitUUID();

    QString addParticipant(const QString& firstName, const QString& lastName,
                           const QString& account = QString());
    QString addUnit(const QString& title, qint64 sortOrder, bool main = false);
    QString addDepartment(const QString& title, qint64 sortOrder);
    QString addTitle(const QString& departmentUUID, const QString& title, qint64 sortOrder,
                     bool aboveTheLine = false);
    QString addMembership(const QString& participantUUID, const QString& unitUUID,
                          const QString& departmentUUID, const QString& titleUUID = QString(),
                          qint64 callSheetSortOrder = 0);
    QString addRole(const QString& membershipUUID, qint64 unitRoleType);
    // Soft-deletes a row of the table by key with plain SQL (no record involved).
    void markDeleted(const char* table, const char* keyColumn, const QString& key);

private:
    ProductionFile m_file;
};

// A master database with every master table, made straight from the catalogue, in a temporary
// folder; closed when the test ends.
class CrewMasterFile {
public:
    CrewMasterFile();
    ~CrewMasterFile();
    kestrin::MasterData& masterData() { return m_masterData; }
    qint64 count(const QString& sql, const QVariantList& values = {});
    QString addDepartment(const QString& title, bool deleted = false);
    QString addGroup(const QString& title, bool deleted = false);
    QString addGroupLink(const QString& groupUUID, const QString& departmentUUID, qint64 sortOrder);

private:
    TempFolder m_folder;
    kestrin::MasterData m_masterData;
};

}  // namespace tarvo::test
