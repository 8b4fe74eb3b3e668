// Strip types (department groups) on a real production and master file: look-ups by title, use,
// deletes, link orders, copies and the data-sharing texts that peers read.

#include "crew_fixture.h"
#include "kestrin/core/record_text.h"
#include "kestrin/crew/department_group_record.h"
#include "kestrin/crew/department_group_repository.h"
#include "kestrin/crew/master_department_group_repository.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// Checks strip types together with their department links and roles, in production files and in
// master files. Many rows are inserted with plain SQL, so the functions under test have to find
// them in the file, and the deletes are judged by counting live rows and entries in
// tblDataChangeLog. Deleting a group takes its links along but leaves its roles to a call of their
// own. Copying from a master carries the keys over unchanged. Titles are matched exactly in a
// production and without regard to case in a master.
TEST(DepartmentGroup, FoundByItsExactTitleAmongLiveGroups) {
    tarvo::test::CrewFile crew;
    Production& production = crew.production();
    const char* insert =
        "INSERT INTO tblDepartmentGroup (DepartmentGroupUUID, Title, DeletedFlag) "
        "VALUES (?, ?, ?)";
    crew.file().execute(insert, {"g-1", "Rehearsal", "0"});
    crew.file().execute(insert, {"g-2", "Rehearsal", "0"});
    crew.file().execute(insert, {"g-3", "O'Brien's", "0"});
    crew.file().execute(insert, {"g-4", "Wardrobe", "1"});
    // Two live groups have this title, g-1 and g-2, and the one stored later is the answer.
    const auto last = getDepartmentGroupForTitle(production, QStringLiteral("Rehearsal"));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->departmentGroupUUID(), QStringLiteral("g-2"));
    EXPECT_FALSE(recordForUUID<DepartmentGroup>(production, QStringLiteral("g-2")));
    EXPECT_FALSE(getDepartmentGroupForTitle(production, QStringLiteral("rehearsal")));
    // The title matches exactly here, but g-4 is soft-deleted.
    EXPECT_FALSE(getDepartmentGroupForTitle(production, QStringLiteral("Wardrobe")));
    // The apostrophes would break the query if the title were pasted into its text instead of
    // bound.
    EXPECT_TRUE(getDepartmentGroupForTitle(production, QStringLiteral("O'Brien's")));
}

TEST(DepartmentGroup, InUseByALiveStripOrAGroupSetting) {
    tarvo::test::CrewFile crew;
    Production& production = crew.production();
    const QString group = QStringLiteral("group-x");
    EXPECT_FALSE(departmentGroupInUseForDepartmentGroupUUID(production, group));
    // The strip starts out soft-deleted and is then made live, so the one flag accounts for the
    // change from unused to in use.
    crew.file().execute(
        "INSERT INTO tblStrip (StripUUID, DepartmentGroupUUID, DeletedFlag) VALUES "
        "('strip-1', ?, 1)",
        {group});
    EXPECT_FALSE(departmentGroupInUseForDepartmentGroupUUID(production, group));
    crew.file().execute("UPDATE tblStrip SET DeletedFlag = 0");
    EXPECT_TRUE(departmentGroupInUseForDepartmentGroupUUID(production, group));

    // Every group a setting names (set-up fills all four) is in use without a strip.
    const QString travel = settingValueForKey(production, QString::fromLatin1(TRTravelStripType));
    // An empty setting would leave the next check without a group to ask about.
    ASSERT_FALSE(travel.isEmpty());
    EXPECT_TRUE(departmentGroupInUseForDepartmentGroupUUID(production, travel));

    // A check that can't be made keeps the group in use.
    const QString unused = QStringLiteral("group-y");
    // Asked while the table still exists, so the opposite answer after the DROP can come only from
    // the check having failed. Answering "unused" then could let a group go that strips still
    // need.
    EXPECT_FALSE(departmentGroupInUseForDepartmentGroupUUID(production, unused));
    crew.file().execute("DROP TABLE tblStrip");
    EXPECT_TRUE(departmentGroupInUseForDepartmentGroupUUID(production, unused));
}

TEST(DepartmentGroup, DeletingAGroupLeavesItsRoles) {
    tarvo::test::CrewFile crew;
    Production& production = crew.production();
    crew.publish();
    crew.file().execute(
        "INSERT INTO tblDepartmentGroup (DepartmentGroupUUID, Title) VALUES "
        "('g-1', 'Rehearsal')");
    const char* link =
        "INSERT INTO tblDepartmentGroupDepartment (DepartmentGroupDepartmentUUID, "
        "DepartmentGroupUUID, DepartmentUUID, SortOrder) VALUES (?, 'g-1', ?, ?)";
    crew.file().execute(link, {"l-1", "d-1", "1"});
    crew.file().execute(link, {"l-2", "d-2", "2"});
    const char* role =
        "INSERT INTO tblDepartmentGroupRole (DepartmentGroupRoleUUID, "
        "DepartmentGroupUUID, RoleType) VALUES (?, 'g-1', ?)";
    crew.file().execute(role, {"r-1", "1"});
    crew.file().execute(role, {"r-2", "5"});

    ASSERT_TRUE(deleteDepartmentGroupForDepartmentGroupUUID(production, QStringLiteral("g-1")));
    // The three entries are the group itself and its two links, and none of them has a delete
    // group; the two roles add nothing.
    EXPECT_EQ(crew.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D' AND "
                         "DeleteGroupUUID = ''"),
              3);
    EXPECT_EQ(crew.count("SELECT COUNT(*) FROM tblDepartmentGroupRole WHERE DeletedFlag = 0"), 2);
    // The links that were deleted are no longer held in the production's cache either.
    EXPECT_EQ(production.cache(DepartmentGroupDepartment::tableDef()).size(), 0);
    // Deleting the group again succeeds without logging anything: the count stays at 3, so rows
    // already deleted are not written a second time.
    ASSERT_TRUE(deleteDepartmentGroupForDepartmentGroupUUID(production, QStringLiteral("g-1")));
    EXPECT_EQ(crew.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D'"), 3);

    ASSERT_TRUE(
        deleteDepartmentGroupRolesForDepartmentGroupUUID(production, QStringLiteral("g-1")));
    // Both role deletes share one delete group, unlike the entries written for the group and its
    // links. One distinct value would also result if both were blank, so the next check makes sure
    // that the two entries really carry it.
    EXPECT_EQ(crew.count("SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog WHERE "
                         "TableName = 'tblDepartmentGroupRole'"),
              1);
    EXPECT_EQ(crew.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE TableName = "
                         "'tblDepartmentGroupRole' AND DeleteGroupUUID <> ''"),
              2);
}

TEST(DepartmentGroup, ACascadeThatFailsIsUndone) {
    tarvo::test::CrewFile crew;
    Production& production = crew.production();
    crew.file().execute(
        "INSERT INTO tblDepartmentGroup (DepartmentGroupUUID, Title) VALUES "
        "('g-1', 'Rehearsal')");
    crew.file().execute(
        "INSERT INTO tblDepartmentGroupDepartment (DepartmentGroupDepartmentUUID, "
        "DepartmentGroupUUID, DepartmentUUID) VALUES ('l-1', 'g-1', 'd-1')");
    // The group's own delete is refused by the file: the link's delete must not stay.
    crew.file().execute(
        "CREATE TRIGGER keepGroups BEFORE UPDATE OF DeletedFlag ON "
        "tblDepartmentGroup BEGIN SELECT RAISE(ABORT, 'kept'); END");
    // Keeps the link's record in memory during the delete, so the test can see whether the flag is
    // put back there as well as in the file.
    RetainedRecords<DepartmentGroupDepartment> held(
        production, queryForKey(DepartmentGroupDepartment::tableDef(), QStringLiteral("l-1")));
    EXPECT_FALSE(deleteDepartmentGroupForDepartmentGroupUUID(production, QStringLiteral("g-1")));
    EXPECT_EQ(crew.count("SELECT COUNT(*) FROM tblDepartmentGroupDepartment WHERE DeletedFlag = 0 "
                         "AND DepartmentGroupUUID = 'g-1'"),
              1);
    EXPECT_EQ(held.front()->deletedFlag(), 0);
}

TEST(DepartmentGroup, LinkOrdersNeverAnswerTheSame) {
    // Builds links that are never stored, as the comparison needs nothing but their sort order.
    auto link = [](qint64 sortOrder) {
        auto record = std::make_shared<DepartmentGroupDepartment>();
        record->setSortOrder(sortOrder);
        return record;
    };
    // Two links of order 2 answer 1 whichever comes first, so a result of 0 can't be used to
    // detect equal orders. A sort that asks for a result below zero finds neither of them before
    // the other.
    EXPECT_EQ(sortBySortOrder(*link(2), *link(2)), 1);
    EXPECT_EQ(sortBySortOrder(*link(1), *link(2)), -1);
    RecordList<DepartmentGroupDepartment> links = {link(3), link(1), link(2)};
    sortDepartmentGroupDepartmentsBySortOrder(links);
    // The orders 3, 1, 2 become 1, 2, 3; with the first and the last in place, the middle one has
    // to be right.
    EXPECT_EQ(links[0]->sortOrder(), 1);
    EXPECT_EQ(links[2]->sortOrder(), 3);
}

// The copies of master groups, links and roles keep the master keys; a role code the editor never
// writes (6) is taken as it is.
TEST(DepartmentGroup, ACopiedGroupKeepsTheMasterKey) {
    MasterDepartmentGroup master;
    master.setMasterDepartmentGroupUUID(QStringLiteral("m-1"));
    master.setTitle(QStringLiteral("Travel"));
    DepartmentGroup group;
    // Set before the copy to show that copying leaves it alone: a master group belongs to no
    // production, so the caller has to supply this value.
    group.setProductionUUID(QStringLiteral("p-1"));
    copyFromMasterDepartmentGroup(group, master);
    EXPECT_EQ(group.departmentGroupUUID(), QStringLiteral("m-1"));
    EXPECT_EQ(group.title(), QStringLiteral("Travel"));
    EXPECT_EQ(group.productionUUID(), QStringLiteral("p-1"));
    EXPECT_EQ(group.departmentUUID(), QString());
    MasterDepartmentGroup other;
    other.setTitle(QStringLiteral("travel"));
    // "Travel" and "travel" compare as equal because case is ignored, so here, unlike with the
    // sort orders, 0 is a possible answer.
    EXPECT_EQ(sortByTitle(master, other), 0);
    DepartmentGroup meeting;
    meeting.setTitle(QStringLiteral("meeting"));
    // By character code "m" (109) comes after "T" (84); ignoring case, "meeting" comes before
    // "Travel", hence -1.
    EXPECT_EQ(sortByTitle(meeting, group), -1);

    MasterDepartmentGroupDepartment masterLink;
    masterLink.setMasterDepartmentGroupDepartmentUUID(QStringLiteral("ml-1"));
    masterLink.setMasterDepartmentGroupUUID(QStringLiteral("m-1"));
    // This key becomes the copy's departmentUUID as it stands, so the copied link finds its
    // department only if that was copied with its master key too.
    masterLink.setMasterDepartmentUUID(QStringLiteral("md-1"));
    masterLink.setSortOrder(4);
    DepartmentGroupDepartment link;
    copyFromMasterDepartmentGroupDepartment(link, masterLink);
    EXPECT_EQ(link.departmentGroupDepartmentUUID(), QStringLiteral("ml-1"));
    EXPECT_EQ(link.departmentGroupUUID(), QStringLiteral("m-1"));
    EXPECT_EQ(link.departmentUUID(), QStringLiteral("md-1"));
    EXPECT_EQ(link.sortOrder(), 4);
    MasterDepartmentGroupRole masterRole;
    masterRole.setMasterDepartmentGroupRoleUUID(QStringLiteral("mr-1"));
    masterRole.setMasterDepartmentGroupUUID(QStringLiteral("m-1"));
    masterRole.setRoleType(6);
    DepartmentGroupRole role;
    copyFromMasterDepartmentGroupRole(role, masterRole);
    EXPECT_EQ(role.departmentGroupRoleUUID(), QStringLiteral("mr-1"));
    EXPECT_EQ(role.departmentGroupUUID(), QStringLiteral("m-1"));
    EXPECT_EQ(role.roleType(), 6);
}

TEST(DepartmentGroup, RecordTextsOfTheLinks) {
    tarvo::test::CrewFile crew;
    crew.file().execute(
        "INSERT INTO tblDepartmentGroupDepartment (DepartmentGroupDepartmentUUID, "
        "DepartmentGroupUUID, DepartmentUUID, SortOrder) VALUES "
        "('l-1', 'g-1', 'd-1', 7)");
    const QString token = QStringLiteral("~~");
    // A field is written as its number, `<v~~>` and its value, and `<c~~>` stands between fields,
    // with the token inside both marks. The stored row gives 2 for group g-1, 3 for department d-1
    // and 4 for sort order 7. The link's own key l-1 is not in the text. Peers read it, so changed
    // numbers or marks would no longer match what they expect.
    EXPECT_EQ(dataSharingInsertFor(crew.production(), DepartmentGroupDepartment::tableDef(), token,
                                   QStringLiteral("l-1")),
              QStringLiteral("1<v~~>0<c~~>2<v~~>g-1<c~~>3<v~~>d-1<c~~>4<v~~>7"));

    tarvo::test::CrewMasterFile master;
    const QString link = master.addGroupLink(QStringLiteral("mg-1"), QStringLiteral("md-1"), 7);
    // The master link's text has just the fields 2 and 3, the group and the department; the 7
    // passed to addGroupLink does not appear in it.
    EXPECT_EQ(dataSharingInsertFor(master.masterData(), MasterDepartmentGroupDepartment::tableDef(),
                                   token, link),
              QStringLiteral("1<v~~>0<c~~>2<v~~>mg-1<c~~>3<v~~>md-1"));
}

TEST(DepartmentGroup, MasterGroupsAndLinks) {
    tarvo::test::CrewMasterFile master;
    MasterData& masterData = master.masterData();
    const QString group = master.addGroup(QStringLiteral("Travel"), true);
    const QString camera = master.addDepartment(QStringLiteral("Camera"));
    master.addGroupLink(group, camera, 1);
    // A link without a department, which has no title to match but still has to go when its group
    // is deleted.
    master.addGroupLink(group, QString(), 2);
    // Found although the case differs, while the production look-up refuses "rehearsal" for
    // "Rehearsal".
    const auto found = getMasterDepartmentGroupForTitle(masterData, QStringLiteral("tRAVEL"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->masterDepartmentGroupUUID(), group);

    RetainedRecords<MasterDepartmentGroupDepartment> byTitle(masterData);
    retainMasterDepartmentGroupDepartmentForMasterDepartmentGroupUUIDWithDepartmentTitle(
        masterData, byTitle.list(), group, QStringLiteral("CAMERA"));
    // Only the camera link matches, again whatever the case; the link without a department is left
    // out rather than matched by every title.
    EXPECT_EQ(byTitle.size(), 1u);
    RetainedRecords<MasterDepartmentGroupDepartment> none(masterData);
    retainMasterDepartmentGroupDepartmentForMasterDepartmentGroupUUIDWithDepartmentTitle(
        masterData, none.list(), group, QStringLiteral("No Such Department"));
    EXPECT_TRUE(none.empty());

    // Takes both links along, including the one without a department, so no live link is left in
    // the table.
    EXPECT_TRUE(deleteMasterDepartmentGroupForMasterDepartmentGroupUUID(masterData, group));
    EXPECT_EQ(master.count(QStringLiteral("SELECT COUNT(*) FROM tblMasterDepartmentGroupDepartment "
                                          "WHERE DeletedFlag = 0")),
              0);
}

}  // namespace
}  // namespace kestrin
