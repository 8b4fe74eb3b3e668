/*
 * Fills two kinds of database for the crew tests: a new production file and a master database in a
 * temporary folder. Both write their rows through one local helper that inserts a record and gives
 * its key, and tests pass those keys on: a membership takes a participant, a unit and a
 * department, and a role takes the membership. Counting and soft-deleting go through SQL instead.
 */
#include "support/files/crew_file.h"

#include "kestrin/calendar/unit_repository.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/unit_participant_record.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/master_department.h"
#include "kestrin/records/master_department_group.h"
#include "kestrin/records/master_department_group_department.h"
#include "kestrin/records/unit.h"
#include "kestrin/records/unit_participant_role.h"
#include "support/files/catalogue_files.h"

#include <gtest/gtest.h>

namespace tarvo::test {

namespace {

// Takes any DatabaseObject, so that the production and the master data share it. The flag is set
// before the insert, so a deleted row is written as deleted from the start, with no later update.
// A refused insert fails the test without stopping it.
template <class R>
QString inserted(kestrin::DatabaseObject& owner, const std::shared_ptr<R>& record,
                 bool deleted = false) {
    record->setDeletedFlag(deleted ? 1 : 0);
    EXPECT_TRUE(record->insertIntoDatabase(owner, true));
    return record->key();
}

}  // namespace

CrewFile::CrewFile() {
    EXPECT_TRUE(m_file.isOpen());
}

// The date is a fixed text, so a test doesn't depend on the day it runs.
void CrewFile::publish() {
    production().setPublishedDate(QStringLiteral("01/09/2020"));
}

// Reads the creator's row from the file at each call, whoever is signed in.
QString CrewFile::ownerUUID() {
    return m_file.queryText("SELECT ParticipantUUID FROM tblParticipant WHERE FileCreatorFlag = 1");
}

QString CrewFile::mainUnitUUID() {
    return kestrin::mainUnitUUID(production());
}

// `account` goes into the system user field. Left empty, as by default, the participant is a crew
// member tied to no user.
QString CrewFile::addParticipant(const QString& firstName, const QString& lastName,
                                 const QString& account) {
    auto participant = kestrin::newParticipant();
    participant->setProductionUUID(production().productionUUID());
    participant->setFirstName(firstName);
    participant->setLastName(lastName);
    participant->setTarvoSystemUserUUID(account);
    return inserted(production(), participant);
}

// `main` sets the flag of the new row alone. The file has a main unit already, and its flag isn't
// cleared here.
QString CrewFile::addUnit(const QString& title, qint64 sortOrder, bool main) {
    auto unit = std::make_shared<kestrin::Unit>();
    unit->setTitle(title);
    unit->setSortOrder(sortOrder);
    unit->setMainUnitFlag(main ? 1 : 0);
    return inserted(production(), unit);
}

QString CrewFile::addDepartment(const QString& title, qint64 sortOrder) {
    auto department = std::make_shared<kestrin::Department>();
    department->setProductionUUID(production().productionUUID());
    department->setTitle(title);
    department->setSortOrder(sortOrder);
    return inserted(production(), department);
}

QString CrewFile::addTitle(const QString& departmentUUID, const QString& title, qint64 sortOrder,
                           bool aboveTheLine) {
    auto record = std::make_shared<kestrin::DepartmentParticipantTitle>();
    record->setDepartmentUUID(departmentUUID);
    record->setTitle(title);
    record->setSortOrder(sortOrder);
    record->setAboveTheLineFlag(aboveTheLine ? 1 : 0);
    return inserted(production(), record);
}

// Ties one participant to a unit and a department, so a person in two units needs two calls. An
// empty title is written as it is and makes a membership without a title.
QString CrewFile::addMembership(const QString& participantUUID, const QString& unitUUID,
                                const QString& departmentUUID, const QString& titleUUID,
                                qint64 callSheetSortOrder) {
    auto membership = kestrin::newUnitParticipant();
    membership->setParticipantUUID(participantUUID);
    membership->setUnitUUID(unitUUID);
    membership->setDepartmentUUID(departmentUUID);
    membership->setDepartmentParticipantTitleUUID(titleUUID);
    membership->setCallSheetSortOrder(callSheetSortOrder);
    return inserted(production(), membership);
}

QString CrewFile::addRole(const QString& membershipUUID, qint64 unitRoleType) {
    auto role = std::make_shared<kestrin::UnitParticipantRole>();
    role->setUnitParticipantUUID(membershipUUID);
    role->setUnitRoleType(unitRoleType);
    return inserted(production(), role);
}

// SQLite binds values but not names, so the table and column are joined into the text and only the
// key is bound. With "tblParticipant" and "ParticipantUUID" it runs UPDATE tblParticipant SET
// DeletedFlag = 1 WHERE ParticipantUUID = ?. The row itself stays in the file.
void CrewFile::markDeleted(const char* table, const char* keyColumn, const QString& key) {
    const QByteArray sql =
        QByteArrayLiteral("UPDATE ") + table + " SET DeletedFlag = 1 WHERE " + keyColumn + " = ?";
    m_file.execute(sql.constData(), {key});
}

// The folder is declared before the master data, so it exists when the database is opened in it.
// The tables need the open connection and come last.
CrewMasterFile::CrewMasterFile() : m_masterData(QStringLiteral("user-1")) {
    EXPECT_TRUE(m_masterData.openConnection(m_folder.filePath(QStringLiteral("master.db")), true));
    createTables(m_masterData.database(), kestrin::DatabaseKind::Master);
}

// Closes the database before the members are destroyed, while the folder still exists. Any result
// but SQLITE_OK fails the test.
CrewMasterFile::~CrewMasterFile() {
    EXPECT_EQ(m_masterData.closeDatabase(), SQLITE_OK);
}

// queryValue gives text, which is turned into a number here. A query without a row gives 0, the
// same as a count of none.
qint64 CrewMasterFile::count(const QString& sql, const QVariantList& values) {
    return queryValue(m_masterData.database(), sql, values).toLongLong();
}

QString CrewMasterFile::addDepartment(const QString& title, bool deleted) {
    auto department = std::make_shared<kestrin::MasterDepartment>();
    department->setTitle(title);
    return inserted(m_masterData, department, deleted);
}

QString CrewMasterFile::addGroup(const QString& title, bool deleted) {
    auto group = std::make_shared<kestrin::MasterDepartmentGroup>();
    group->setTitle(title);
    return inserted(m_masterData, group, deleted);
}

// Takes the keys that addGroup and addDepartment gave. Unlike those two it can't make a deleted
// row.
QString CrewMasterFile::addGroupLink(const QString& groupUUID, const QString& departmentUUID,
                                     qint64 sortOrder) {
    auto link = std::make_shared<kestrin::MasterDepartmentGroupDepartment>();
    link->setMasterDepartmentGroupUUID(groupUUID);
    link->setMasterDepartmentUUID(departmentUUID);
    link->setSortOrder(sortOrder);
    return inserted(m_masterData, link);
}

}  // namespace tarvo::test
