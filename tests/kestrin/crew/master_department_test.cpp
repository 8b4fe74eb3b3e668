// The master departments on a real master file: look-ups by title that ignore case and find
// soft-deleted rows, the duplicate-title test, the next sort order, the one department per
// back-of-call-sheet column, those a scene breakdown starts with, and the delete with titles and
// group links.

#include "crew_fixture.h"
#include "kestrin/crew/department_deletion.h"
#include "kestrin/crew/department_repository.h"
#include "kestrin/crew/master_department_repository.h"
#include "kestrin/records/master_department_participant_title.h"

#include "support/files/record_keys.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// Checks the master department functions on a master file that each test opens for itself through
// CrewMasterFile. Departments are added live or already soft-deleted, and changed through records
// where a test needs particular values. The results show which functions notice deleted rows: the
// title look-ups do, while the duplicate test, the maximum, the column clearing and the scene
// breakdown finder pass over them.
TEST(MasterDepartment, TitleLookUps) {
    tarvo::test::CrewMasterFile master;
    MasterData& masterData = master.masterData();
    const QString live = master.addDepartment(QStringLiteral("Camera"));
    const QString deleted = master.addDepartment(QStringLiteral("CAMERA"), true);
    master.addDepartment(QStringLiteral("\u00e9clairage"));

    RetainedRecords<MasterDepartment> found(masterData);
    EXPECT_TRUE(retainMasterDepartmentForTitle(masterData, found.list(), QStringLiteral("camera")));
    ASSERT_EQ(found.size(), 2u);
    // Both rows match "camera" without regard to case, and the live one comes before the deleted
    // one.
    EXPECT_EQ(found[0]->key(), live);
    EXPECT_EQ(found[1]->key(), deleted);
    // With the live key left out, the deleted CAMERA is the one remaining match, and the duplicate
    // test doesn't count it.
    EXPECT_FALSE(masterDepartmentExistsWithTitleExceptForMasterDepartmentUUID(
        masterData, QStringLiteral("camera"), live));
    EXPECT_TRUE(masterDepartmentExistsWithTitleExceptForMasterDepartmentUUID(
        masterData, QStringLiteral("camera"), QString()));
    EXPECT_EQ(masterDepartmentUUIDForTitle(masterData, QStringLiteral("No Such")), QString());
    // With two matches, this look-up gives the deleted one, although the list above starts with
    // the live one. A key from here may thus name a deleted department.
    EXPECT_EQ(masterDepartmentUUIDForTitle(masterData, QStringLiteral("camera")), deleted);
    // The database folds only a to z: an accented lower-case title is found by neither.
    EXPECT_EQ(masterDepartmentUUIDForTitle(masterData, QStringLiteral("\u00e9clairage")),
              QString());
}

TEST(MasterDepartment, SortOrderColumnsAndSceneBreakdownDepartments) {
    tarvo::test::CrewMasterFile master;
    MasterData& masterData = master.masterData();
    // A file without master departments gives 0 and not a failure.
    EXPECT_EQ(maxMasterDepartmentSortOrder(masterData), 0);
    const QString first = master.addDepartment(QStringLiteral("First"));
    const QString second = master.addDepartment(QStringLiteral("Second"));
    const QString other = master.addDepartment(QStringLiteral("Other"));
    const QString gone = master.addDepartment(QStringLiteral("Gone"), true);
    // Loads by key and saves, which works for the deleted row too. ASSERT_TRUE leaves just the
    // lambda when it fails, so the test itself would carry on.
    const auto set = [&](const QString& key, qint64 sortOrder, qint64 column, qint64 inScenes) {
        auto department = loadRecord<MasterDepartment>(masterData, key);
        department->setSortOrder(sortOrder);
        department->setBackOfCallSheetColumn(column);
        department->setIncludeInSceneBreakdownFlag(inScenes);
        ASSERT_TRUE(department->save());
    };
    set(first, 3, 2, 1);
    set(second, 5, 2, 0);
    set(other, 4, 3, 1);
    set(gone, 9, 2, 1);
    // Gone has the highest sort order, 9, but is deleted, so the answer is Second's 5.
    EXPECT_EQ(maxMasterDepartmentSortOrder(masterData), 5);

    // Second keeps column 2 and First drops from 2 to 0. Other has column 3 and Gone is deleted,
    // so neither is touched.
    EXPECT_TRUE(clearMasterDepartmentsWithCallSheetBackColumnExceptForMasterDepartmentUUID(
        masterData, 2, second));
    const QString column = QStringLiteral(
        "SELECT BackOfCallSheetColumn FROM tblMasterDepartment WHERE "
        "MasterDepartmentUUID = ?");
    EXPECT_EQ(master.count(column, {first}), 0);
    EXPECT_EQ(master.count(column, {second}), 2);
    EXPECT_EQ(master.count(column, {other}), 3);
    EXPECT_EQ(master.count(column, {gone}), 2);

    RetainedRecords<MasterDepartment> inScenes(masterData);
    // First and Other have the flag and are live. Second lacks it, and Gone has it but is deleted.
    retainMasterDepartmentsToIncludeInScenes(masterData, inScenes.list());
    QStringList expected{first, other};
    expected.sort();
    EXPECT_EQ(tarvo::test::sortedKeysOf(inScenes), expected);
}

TEST(MasterDepartment, DeleteWithTitlesAndLinks) {
    tarvo::test::CrewMasterFile master;
    MasterData& masterData = master.masterData();
    // The department is already soft-deleted when the delete is called. The call must still
    // succeed and take the live title and link with it.
    const QString department = master.addDepartment(QStringLiteral("Grip"), true);
    auto title = std::make_shared<MasterDepartmentParticipantTitle>();
    title->setMasterDepartmentUUID(department);
    ASSERT_TRUE(title->insertIntoDatabase(masterData, true));
    master.addGroupLink(QStringLiteral("group-1"), department, 1);
    EXPECT_TRUE(deleteMasterDepartmentUUID(masterData, department));
    // No filter on the department is needed: the title and the link added above are the ones this
    // test makes, so none may be left live in either table.
    EXPECT_EQ(
        master.count(QStringLiteral("SELECT COUNT(*) FROM "
                                    "tblMasterDepartmentParticipantTitle WHERE DeletedFlag = 0")),
        0);
    EXPECT_EQ(master.count(QStringLiteral("SELECT COUNT(*) FROM tblMasterDepartmentGroupDepartment "
                                          "WHERE DeletedFlag = 0")),
              0);
    // An empty key is refused with false, as for the departments of a production.
    EXPECT_FALSE(deleteMasterDepartmentUUID(masterData, QString()));
}

}  // namespace
}  // namespace kestrin
