// Departments on a real file: duplicate titles, use, the next sort order, the one department per
// back-of-call-sheet column, and the delete with its titles and strip-type links.

#include "crew_fixture.h"
#include "kestrin/crew/department_deletion.h"
#include "kestrin/crew/department_group_repository.h"
#include "kestrin/crew/department_lookups.h"
#include "kestrin/crew/department_participant_title_repository.h"
#include "kestrin/records/department_group_department.h"
#include "support/files/catalogue_files.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(Department, DuplicateTitlesIgnoreCaseButNotBlanks) {
    tarvo::test::CrewFile crew;
    const QString camera = crew.addDepartment(QStringLiteral("Camera"), 40);
    const QString old = crew.addDepartment(QStringLiteral("Props"), 41);
    crew.markDeleted("tblDepartment", "DepartmentUUID", old);
    Production& production = crew.production();
    EXPECT_TRUE(departmentExistsWithTitleExceptForDepartmentUUID(
        production, QStringLiteral("camera"), QString()));
    EXPECT_FALSE(departmentExistsWithTitleExceptForDepartmentUUID(
        production, QStringLiteral("Camera "), QString()));
    EXPECT_FALSE(departmentExistsWithTitleExceptForDepartmentUUID(
        production, QStringLiteral("CAMERA"), camera));
    EXPECT_FALSE(departmentExistsWithTitleExceptForDepartmentUUID(
        production, QStringLiteral("props"), QString()));
    RetainedRecords<Department> found(production);
    retainDepartmentForTitle(production, found.list(), QStringLiteral("camera"));
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(maxDepartmentSortOrder(production), 40);
}

TEST(Department, InUseCoversWhatADeleteWouldOrphan) {
    tarvo::test::CrewFile crew;
    Production& production = crew.production();
    const QString sound = crew.addDepartment(QStringLiteral("Sound"), 40);
    EXPECT_FALSE(departmentInUseForDepartmentUUID(production, sound));
    EXPECT_TRUE(departmentInUseForDepartmentUUID(production, QString()));

    // A live participant's own department.
    const QString person = crew.addParticipant(QStringLiteral("Ann"), QStringLiteral("Lee"));
    crew.file().execute("UPDATE tblParticipant SET DepartmentUUID = ? WHERE ParticipantUUID = ?",
                        {sound, person});
    EXPECT_TRUE(departmentInUseForDepartmentUUID(production, sound));
    crew.markDeleted("tblParticipant", "ParticipantUUID", person);
    EXPECT_FALSE(departmentInUseForDepartmentUUID(production, sound));

    // A strip department; and a check that can't be made keeps the department in use.
    crew.file().execute(
        "INSERT INTO tblStripDepartment (StripDepartmentUUID, StripUUID, DepartmentUUID) VALUES "
        "('section-1', 'strip-1', ?)",
        {sound});
    EXPECT_TRUE(departmentInUseForDepartmentUUID(production, sound));
    crew.markDeleted("tblStripDepartment", "StripDepartmentUUID", QStringLiteral("section-1"));
    EXPECT_FALSE(departmentInUseForDepartmentUUID(production, sound));
    crew.file().execute("DROP TABLE tblLocation");
    EXPECT_TRUE(departmentInUseForDepartmentUUID(production, sound));
}

TEST(Department, TheDeleteSharesOneGroupAndLeavesMembershipsNamingIt) {
    tarvo::test::CrewFile crew;
    Production& production = crew.production();
    crew.publish();
    const QString grip = crew.addDepartment(QStringLiteral("Grip"), 40);
    crew.addTitle(grip, QStringLiteral("Key Grip"), 1);
    crew.addTitle(grip, QStringLiteral("Best Boy Grip"), 2);
    auto link = std::make_shared<DepartmentGroupDepartment>();
    link->setDepartmentGroupUUID(QStringLiteral("group-1"));
    link->setDepartmentUUID(grip);
    ASSERT_TRUE(link->insertIntoDatabase(production, true));
    const QString person = crew.addParticipant(QStringLiteral("Ann"), QStringLiteral("Lee"));
    crew.addMembership(person, crew.mainUnitUUID(), grip);
    crew.file().execute("DELETE FROM tblDataChangeLog");

    ASSERT_TRUE(deleteDepartmentUUID(production, grip));
    EXPECT_FALSE(getRecordForUUID<Department>(production, grip));
    EXPECT_EQ(crew.count("SELECT COUNT(*) FROM tblDepartmentParticipantTitle WHERE "
                         "DepartmentUUID = ? AND DeletedFlag = 0",
                         {grip}),
              0);
    EXPECT_EQ(crew.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D'"), 4);
    EXPECT_EQ(crew.count("SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog"), 1);
    EXPECT_NE(crew.file().queryText("SELECT DeleteGroupUUID FROM tblDataChangeLog"), QString());
    EXPECT_EQ(crew.count("SELECT COUNT(*) FROM tblUnitParticipant WHERE DepartmentUUID = ? AND "
                         "DeletedFlag = 0",
                         {grip}),
              1);
}

TEST(Department, AnEmptyKeyDeletesNothing) {
    tarvo::test::CrewFile crew;
    Production& production = crew.production();
    crew.file().execute(
        "INSERT INTO tblDepartmentParticipantTitle "
        "(DepartmentParticipantTitleUUID, DepartmentUUID, Title) VALUES "
        "('loose-title', '', 'Runner')");
    crew.file().execute(
        "INSERT INTO tblDepartmentGroupRole (DepartmentGroupRoleUUID, "
        "DepartmentGroupUUID, RoleType) VALUES ('loose-role', '', 1)");
    const QString before = tarvo::test::snapshot(crew.file().database(), DatabaseKind::Production);
    EXPECT_FALSE(deleteDepartmentUUID(production, QString()));
    EXPECT_FALSE(deleteDepartmentGroupForDepartmentGroupUUID(production, QString()));
    EXPECT_FALSE(deleteDepartmentGroupRolesForDepartmentGroupUUID(production, QString()));
    EXPECT_EQ(tarvo::test::snapshot(crew.file().database(), DatabaseKind::Production), before);
}

TEST(Department, BackOfCallSheetColumnsStayWithOneDepartment) {
    tarvo::test::CrewFile crew;
    Production& production = crew.production();
    const QString first = crew.addDepartment(QStringLiteral("First"), 40);
    const QString second = crew.addDepartment(QStringLiteral("Second"), 41);
    const QString other = crew.addDepartment(QStringLiteral("Other"), 42);
    const QString gone = crew.addDepartment(QStringLiteral("Gone"), 43);
    const char* setColumn =
        "UPDATE tblDepartment SET BackOfCallSheetColumn = ? WHERE DepartmentUUID = ?";
    crew.file().execute(setColumn, {QStringLiteral("3"), first});
    crew.file().execute(setColumn, {QStringLiteral("3"), second});
    crew.file().execute(setColumn, {QStringLiteral("2"), other});
    crew.file().execute(setColumn, {QStringLiteral("3"), gone});
    crew.markDeleted("tblDepartment", "DepartmentUUID", gone);
    EXPECT_TRUE(
        clearDepartmentsWithCallSheetBackColumnExceptForDepartmentUUID(production, 3, second));
    const char* column = "SELECT BackOfCallSheetColumn FROM tblDepartment WHERE DepartmentUUID = ?";
    EXPECT_EQ(crew.count(column, {first}), 0);
    EXPECT_EQ(crew.count(column, {second}), 3);
    EXPECT_EQ(crew.count(column, {other}), 2);
    EXPECT_EQ(crew.count(column, {gone}), 3);
}

}  // namespace
}  // namespace kestrin
