// Departments on a real file: duplicate titles, use, the next sort order, the one department per
// back-of-call-sheet column, the delete with its titles and strip-type links, the copy of a master
// department, and the departments of a shoot day, a strip and a stripboard.

#include "crew_fixture.h"
#include "kestrin/crew/department_deletion.h"
#include "kestrin/crew/department_group_repository.h"
#include "kestrin/crew/department_lookups.h"
#include "kestrin/crew/department_participant_title_repository.h"
#include "kestrin/crew/department_repository.h"
#include "kestrin/records/department_group_department.h"
#include "support/files/catalogue_files.h"
#include "support/files/record_keys.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::sortedKeysOf;

// Checks the department queries, the delete and the copy against a production file that each test
// opens for itself through CrewFile, so nothing carries over from one test to the next. A test
// first seeds rows, with the fixture's helpers, with records or with plain SQL where it needs an
// exact column value, then calls the function under test and compares the returned records or the
// stored rows. Soft-deleted rows are seeded next to live ones, because the functions differ in
// whether they notice them. Order matters within a test: a row must exist before it is marked
// deleted, and the counts rely on what was seeded before them.
TEST(Department, DuplicateTitlesIgnoreCaseButNotBlanks) {
    tarvo::test::CrewFile crew;
    const QString camera = crew.addDepartment(QStringLiteral("Camera"), 40);
    const QString old = crew.addDepartment(QStringLiteral("Props"), 41);
    // The deleted row carries sort order 41, one more than Camera. The maximum of 40 expected at
    // the end therefore holds if deleted rows are skipped, and if the departments the file starts
    // with stay at 40 or below.
    crew.markDeleted("tblDepartment", "DepartmentUUID", old);
    Production& production = crew.production();
    EXPECT_TRUE(departmentExistsWithTitleExceptForDepartmentUUID(
        production, QStringLiteral("camera"), QString()));
    // The title is compared untrimmed: with its trailing blank it counts as a different title, so
    // a caller that wants blanks ignored has to trim first.
    EXPECT_FALSE(departmentExistsWithTitleExceptForDepartmentUUID(
        production, QStringLiteral("Camera "), QString()));
    // Leaving out a department's own key lets it keep its title: the one live match here is Camera
    // itself, so nothing else clashes.
    EXPECT_FALSE(departmentExistsWithTitleExceptForDepartmentUUID(
        production, QStringLiteral("CAMERA"), camera));
    EXPECT_FALSE(departmentExistsWithTitleExceptForDepartmentUUID(
        production, QStringLiteral("props"), QString()));
    RetainedRecords<Department> found(production);
    // Unlike the existence test above, this look-up minds case: "camera" does not find "Camera".
    // The two can't stand in for each other.
    retainDepartmentForTitle(production, found.list(), QStringLiteral("camera"));
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(maxDepartmentSortOrder(production), 40);
}

TEST(Department, InUseCoversWhatADeleteWouldOrphan) {
    tarvo::test::CrewFile crew;
    Production& production = crew.production();
    const QString sound = crew.addDepartment(QStringLiteral("Sound"), 40);
    EXPECT_FALSE(departmentInUseForDepartmentUUID(production, sound));
    // An empty key counts as in use, so a caller that deletes only unused departments is held back
    // when it has no key.
    EXPECT_TRUE(departmentInUseForDepartmentUUID(production, QString()));

    // A live participant's own department.
    const QString person = crew.addParticipant(QStringLiteral("Ann"), QStringLiteral("Lee"));
    crew.file().execute("UPDATE tblParticipant SET DepartmentUUID = ? WHERE ParticipantUUID = ?",
                        {sound, person});
    EXPECT_TRUE(departmentInUseForDepartmentUUID(production, sound));
    // The participant was the one row naming Sound, so soft-deleting it frees the department
    // again. A reference counts for as long as its own row is live.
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
    // The check just above gave false, so no live row names Sound any more, and the missing table
    // alone turns the answer to true. This step has to come last, because the file can't give a
    // false answer afterwards.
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
    // The link is made as a record and not by SQL; it is one of the rows the delete has to take
    // along with the department.
    auto link = std::make_shared<DepartmentGroupDepartment>();
    link->setDepartmentGroupUUID(QStringLiteral("group-1"));
    link->setDepartmentUUID(grip);
    ASSERT_TRUE(link->insertIntoDatabase(production, true));
    const QString person = crew.addParticipant(QStringLiteral("Ann"), QStringLiteral("Lee"));
    crew.addMembership(person, crew.mainUnitUUID(), grip);
    // Seeding may have logged changes of its own. The log is emptied here so that the counts below
    // see nothing but what the delete writes.
    crew.file().execute("DELETE FROM tblDataChangeLog");

    ASSERT_TRUE(deleteDepartmentUUID(production, grip));
    EXPECT_FALSE(getRecordForUUID<Department>(production, grip));
    EXPECT_EQ(crew.count("SELECT COUNT(*) FROM tblDepartmentParticipantTitle WHERE "
                         "DepartmentUUID = ? AND DeletedFlag = 0",
                         {grip}),
              0);
    // Four deletions are logged: the department, its two titles and its one group link, 1 + 2 + 1.
    // A new kind of dependent row in the delete would raise this number.
    EXPECT_EQ(crew.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D'"), 4);
    // The count runs over the whole log, whatever the change type, so every entry that has a group
    // key must have the same one.
    EXPECT_EQ(crew.count("SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog"), 1);
    // Entries that all held a blank key would also count as one distinct value, so this makes sure
    // that the shared key is not empty.
    EXPECT_NE(crew.file().queryText("SELECT DeleteGroupUUID FROM tblDataChangeLog"), QString());
    // The membership stays live and keeps the key of a department that can no longer be fetched.
    // Code that reads tblUnitParticipant must therefore expect a DepartmentUUID without a live
    // department behind it.
    EXPECT_EQ(crew.count("SELECT COUNT(*) FROM tblUnitParticipant WHERE DepartmentUUID = ? AND "
                         "DeletedFlag = 0",
                         {grip}),
              1);
}

TEST(Department, AnEmptyKeyDeletesNothing) {
    tarvo::test::CrewFile crew;
    Production& production = crew.production();
    // This title's DepartmentUUID is empty, so a delete that ran with an empty key would match it.
    // Without such a row the snapshots would agree even if the key were not checked.
    crew.file().execute(
        "INSERT INTO tblDepartmentParticipantTitle "
        "(DepartmentParticipantTitleUUID, DepartmentUUID, Title) VALUES "
        "('loose-title', '', 'Runner')");
    // The same for the group deletes: a role whose DepartmentGroupUUID is empty would be caught by
    // a delete by group that let an empty key through.
    crew.file().execute(
        "INSERT INTO tblDepartmentGroupRole (DepartmentGroupRoleUUID, "
        "DepartmentGroupUUID, RoleType) VALUES ('loose-role', '', 1)");
    // Taken after the loose rows are in and before the first call, so that any change made by the
    // three calls shows up as a difference.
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
    // The deleted department holds column 3 as well, to show whether the clearing reaches deleted
    // rows.
    crew.file().execute(setColumn, {QStringLiteral("3"), gone});
    crew.markDeleted("tblDepartment", "DepartmentUUID", gone);
    // Column 3 is to stay with Second. First also has 3 and drops to 0, Other has 2 and is left
    // alone, and the deleted Gone keeps its 3, since only live departments are cleared.
    EXPECT_TRUE(
        clearDepartmentsWithCallSheetBackColumnExceptForDepartmentUUID(production, 3, second));
    // The query selects one value from one row, so count gives back the stored column number here
    // and not a number of rows.
    const char* column = "SELECT BackOfCallSheetColumn FROM tblDepartment WHERE DepartmentUUID = ?";
    EXPECT_EQ(crew.count(column, {first}), 0);
    EXPECT_EQ(crew.count(column, {second}), 3);
    EXPECT_EQ(crew.count(column, {other}), 2);
    EXPECT_EQ(crew.count(column, {gone}), 3);
}

// The copy of a master department takes its key and its values through the setters, so only the
// columns whose value differs from a new record's become dirty; the row's rowid comes with every
// load.
TEST(Department, CopiedFromTheMasterUnderItsKey) {
    tarvo::test::CrewFile crew;
    Production& production = crew.production();
    auto master = std::make_shared<MasterDepartment>();
    master->setMasterDepartmentUUID(QStringLiteral("master-dept-1"));
    master->setTitle(QStringLiteral("Drones"));
    master->setSortOrder(60);
    master->setCallSheetTimeType(2);
    master->setDefaultWrapTimeType(3);
    master->setIncludeInSceneBreakdownFlag(1);
    auto department = std::make_shared<Department>();
    department->setProductionUUID(production.productionUUID());
    // Setting the production made the record dirty. Clearing the flags first means that every flag
    // seen below was raised by the copy.
    department->clearDirtyFlags();
    copyFromMasterDepartment(*department, *master);
    EXPECT_TRUE(department->departmentUUIDIsDirty());
    EXPECT_TRUE(department->titleIsDirty());
    EXPECT_TRUE(department->callSheetTimeTypeIsDirty());
    // The master was given no value for this flag, the lock or the call sheet column, so the copy
    // hands the setters what a new record already holds and these stay clean.
    EXPECT_FALSE(department->flagIsDirty());
    EXPECT_FALSE(department->systemLockedFlagIsDirty());
    EXPECT_FALSE(department->backOfCallSheetColumnIsDirty());
    // The copy leaves the production key alone; it has to be set on the department separately, as
    // above.
    EXPECT_EQ(department->productionUUID(), production.productionUUID());
    ASSERT_TRUE(department->insertIntoDatabase(production, false));
    // The insert keeps the key that came from the master and doesn't give the row a new one, so
    // both can be found under the same key.
    EXPECT_EQ(department->departmentUUID(), QStringLiteral("master-dept-1"));

    const auto loaded = loadRecord<Department>(production, QStringLiteral("master-dept-1"));
    EXPECT_EQ(loaded->title(), QStringLiteral("Drones"));
    EXPECT_EQ(loaded->rowID(),
              crew.count("SELECT rowid FROM tblDepartment WHERE DepartmentUUID = 'master-dept-1'"));
    // Rules out that the comparison above held merely because both sides were 0, the value of a
    // record that has not been stored, as the next line shows.
    EXPECT_GT(loaded->rowID(), 0);
    EXPECT_EQ(std::make_shared<Department>()->rowID(), 0);
}

// The departments of a shoot day, a strip and a stripboard, and those with above-the-line titles.
TEST(Department, FindersOfADayAStripAndAStripboard) {
    tarvo::test::CrewFile crew;
    Production& production = crew.production();
    const QString camera = crew.addDepartment(QStringLiteral("Lenses"), 40);
    const QString grip = crew.addDepartment(QStringLiteral("Rigs"), 41);
    const QString props = crew.addDepartment(QStringLiteral("Things"), 42);
    auto& file = crew.file();
    file.execute(
        "INSERT INTO tblStripBoardDay (StripBoardDayUUID, StripBoardUUID) VALUES "
        "('day-1', 'board-1'), ('day-2', 'board-2')");
    file.execute("INSERT INTO tblStrip (StripUUID) VALUES ('strip-1'), ('strip-2')");
    // Two separate chains: board-1, day-1, strip-1 with Lenses and Rigs, and board-2, day-2,
    // strip-2 with Things. A finder that lost its filter on the day or the board would bring in
    // Things.
    file.execute(
        "INSERT INTO tblStripBoardDayStrip (StripBoardDayStripUUID, StripBoardDayUUID, StripUUID) "
        "VALUES ('p-1', 'day-1', 'strip-1'), ('p-2', 'day-2', 'strip-2')");
    const char* section =
        "INSERT INTO tblStripDepartment (StripDepartmentUUID, StripUUID, DepartmentUUID) VALUES "
        "(?, ?, ?)";
    file.execute(section, {"s-camera", "strip-1", camera});
    file.execute(section, {"s-grip", "strip-1", grip});
    file.execute(section, {"s-props", "strip-2", props});
    const char* element =
        "INSERT INTO tblStripDepartmentElement (StripDepartmentElementUUID, "
        "StripDepartmentUUID, DeletedFlag) VALUES (?, ?, ?)";
    file.execute(element, {"e-1", "s-camera", "0"});
    file.execute(element, {"e-2", "s-grip", "1"});  // only a deleted element
    file.execute(element, {"e-3", "s-props", "0"});

    RetainedRecords<Department> withElements(production);
    // Asks for departments with a live element on day-1. Lenses has e-1, Rigs has just the deleted
    // e-2, and Things belongs to day-2, so Lenses alone is left.
    retainDistinctDepartmentsWithElementsForStripBoardDayUUID(production, withElements.list(),
                                                              QStringLiteral("day-1"));
    EXPECT_EQ(sortedKeysOf(withElements), QStringList({camera}));
    RetainedRecords<Department> ofDay(production);
    // Without the demand for elements the strip department is enough, so Rigs joins Lenses.
    retainDistinctDepartmentsForStripBoardDayUUID(production, ofDay.list(),
                                                  QStringLiteral("day-1"));
    QStringList cameraAndGrip{camera, grip};
    // The keys' order has nothing to do with the order in which the departments were added, so the
    // expected keys are sorted the way sortedKeysOf sorts the found ones.
    cameraAndGrip.sort();
    EXPECT_EQ(sortedKeysOf(ofDay), cameraAndGrip);
    RetainedRecords<Department> ofBoard(production);
    // The same demand for a live element, one level up: board-1 reaches strip-1 through day-1,
    // which again leaves out Rigs and Things.
    retainDepartmentsWithElementsInStripBoardUUID(production, ofBoard.list(),
                                                  QStringLiteral("board-1"));
    EXPECT_EQ(sortedKeysOf(ofBoard), QStringList({camera}));

    RetainedRecords<Department> notInStrip(production);
    // The result may also hold other departments that are not in the strip, so the test looks for
    // single keys and doesn't compare the whole list.
    retainDepartmentsNotInStripUUID(production, notInStrip.list(), QStringLiteral("strip-1"));
    EXPECT_TRUE(listContainsUUID(notInStrip.list(), props));
    EXPECT_FALSE(listContainsUUID(notInStrip.list(), camera));
    EXPECT_FALSE(listContainsUUID(notInStrip.list(), grip));

    crew.addTitle(props, QStringLiteral("Prop Master"), 1, true);
    // Rigs gets the same kind of title as Things, soft-deleted at once through the key addTitle
    // returns. A deleted title must not make its department count as above the line.
    crew.markDeleted("tblDepartmentParticipantTitle", "DepartmentParticipantTitleUUID",
                     crew.addTitle(grip, QStringLiteral("Rig Lead"), 1, true));
    RetainedRecords<Department> aboveTheLine(production);
    retainAboveTheLineDepartments(production, aboveTheLine.list());
    EXPECT_TRUE(listContainsUUID(aboveTheLine.list(), props));
    EXPECT_FALSE(listContainsUUID(aboveTheLine.list(), grip));

    // Every live department by sort order, given back before it returns.
    const RecordList<Department> all = getAllDepartments(production);
    ASSERT_FALSE(all.empty());
    // Neighbours are compared from the second record on. Equal sort orders are allowed, so the
    // order among ties is left open.
    for (size_t i = 1; i < all.size(); ++i) {
        EXPECT_LE(all[i - 1]->sortOrder(), all[i]->sortOrder());
    }
    // Things has sort order 42, the highest in the file, so it must come last.
    EXPECT_EQ(all.back()->key(), props);
    EXPECT_EQ(static_cast<qint64>(all.size()),
              crew.count("SELECT COUNT(*) FROM tblDepartment WHERE DeletedFlag = 0"));
}

}  // namespace
}  // namespace kestrin
