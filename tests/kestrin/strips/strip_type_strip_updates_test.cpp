// Update Strips on a real file: the departments of a type's strips written together leave the file
// and its change log as saving each department's record did, the cached departments up to date,
// one notification per strip after commit, and nothing changed when the write fails.

#include "kestrin/strips/strip_type_strip_updates.h"

#include "kestrin/core/merge_sort.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/department_group_repository.h"
#include "kestrin/crew/department_lookups.h"
#include "kestrin/records/department_group_department.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/strips/strip_changes.h"
#include "kestrin/strips/strip_department_repository.h"
#include "kestrin/strips/strip_repository.h"
#include "support/files/production_file.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <QHash>

namespace kestrin {
namespace {

// Type "travel" carries Art (order 2) and Camera (order 1) and a deleted link to Grip; the
// departments' orders run to 6. s1 has Grip, Camera, Art and Sound; s2 has two departments of one
// order (they keep the order they were written in), a deleted one and one already in place; s3 has
// none; s4 is in order already. A deleted strip and a strip of another type are left alone.
void buildStrips(tarvo::test::ProductionFile& file) {
    file.execute("DELETE FROM tblDepartment");
    file.execute(
        "INSERT INTO tblDepartment (DepartmentUUID, Title, SortOrder, DeletedFlag) VALUES ('art', "
        "'Art', 1, 0), ('cam', 'Camera', 2, 0), ('grip', 'Grip', 3, 0), ('sound', 'Sound', 6, "
        "0), ('hair', 'Hair', 5, 0)");
    file.execute(
        "INSERT INTO tblDepartmentGroup (DepartmentGroupUUID, Title, DeletedFlag) VALUES "
        "('travel', 'Travel', 0), ('meal', 'Meal', 0)");
    file.execute(
        "INSERT INTO tblDepartmentGroupDepartment (DepartmentGroupDepartmentUUID, "
        "DepartmentGroupUUID, DepartmentUUID, SortOrder, DeletedFlag) VALUES ('l-art', 'travel', "
        "'art', 2, 0), ('l-cam', 'travel', 'cam', 1, 0), ('l-grip', 'travel', 'grip', 3, 1)");
    file.execute(
        "INSERT INTO tblStrip (StripUUID, DepartmentGroupUUID, DeletedFlag) VALUES ('s2', "
        "'travel', 0), ('s1', 'travel', 0), ('gone', 'travel', 1), ('s3', 'travel', 0), ('other', "
        "'meal', 0), ('s4', 'travel', 0)");
    file.execute(
        "INSERT INTO tblStripDepartment (StripDepartmentUUID, StripUUID, DepartmentUUID, "
        "SortOrder, DeletedFlag) VALUES ('s1-grip', 's1', 'grip', 1, 0), ('s1-cam', 's1', 'cam', "
        "2, 0), ('s1-art', 's1', 'art', 3, 0), ('s1-sound', 's1', 'sound', 4, 0), ('s2-sound', "
        "'s2', 'sound', 5, 0), ('s2-hair', 's2', 'hair', 5, 0), ('s2-old', 's2', 'grip', 1, 1), "
        "('s2-cam', 's2', 'cam', 1, 0), ('gone-cam', 'gone', 'cam', 7, 0), ('other-cam', 'other', "
        "'cam', 9, 0), ('s4-cam', 's4', 'cam', 1, 0), ('s4-art', 's4', 'art', 2, 0)");
    ASSERT_TRUE(file.production().setPublishedDate(QStringLiteral("03/01/2024")));
    file.execute("DELETE FROM tblDataChangeLog");
}

// Update Strips as first built: every department of each strip read as a record, sorted by
// order and saved one by one.
qint64 updateStripsRecordByRecord(Production& production, const QString& type) {
    RetainedRecords<DepartmentGroupDepartment> links(production);
    retainDepartmentGroupDepartmentsForDepartmentGroupUUID(production, links.list(), type);
    QHash<QString, qint64> linkOrders;
    for (const auto& link : links) {
        linkOrders.insert(link->departmentUUID(), link->sortOrder());
    }
    RetainedRecords<Strip> strips(production);
    retainStripsForDepartmentGroupUUID(production, strips.list(), type);
    qint64 counter = maxDepartmentSortOrder(production);
    UnitOfWork work(production);
    for (const auto& strip : strips) {
        RetainedRecords<StripDepartment> own(production);
        retainStripDepartmentsForStripUUID(production, own.list(), strip->stripUUID());
        sortWithComparison(own.list(), &sortBySortOrder);
        for (const auto& section : own) {
            const auto linked = linkOrders.constFind(section->departmentUUID());
            work.touch(section);
            section->setSortOrder(linked != linkOrders.constEnd() ? *linked : ++counter);
            if (!work.save(section)) {
                return -1;
            }
        }
    }
    return work.commit() ? static_cast<qint64>(strips.size()) : -1;
}

QString sections(tarvo::test::ProductionFile& file) {
    return file.queryText(
        "SELECT group_concat(StripDepartmentUUID || ':' || SortOrder || ':' || DeletedFlag, ' ') "
        "FROM (SELECT * FROM tblStripDepartment ORDER BY StripDepartmentUUID)");
}

QString changeLog(tarvo::test::ProductionFile& file) {
    return file.queryText(
        "SELECT ifnull(group_concat(ChangeType || ' ' || TableName || ' ' || RecordUUID || ' ' || "
        "ColumnName, ', '), '') FROM (SELECT * FROM tblDataChangeLog ORDER BY DataChangeLogID)");
}

TEST(StripTypeStripUpdates, TheFileAndItsChangeLogEndAsSavingEachDepartmentLeftThem) {
    tarvo::test::ProductionFile recordByRecord;
    tarvo::test::ProductionFile together;
    buildStrips(recordByRecord);
    buildStrips(together);
    EXPECT_EQ(updateStripsRecordByRecord(recordByRecord.production(), QStringLiteral("travel")), 4);
    EXPECT_EQ(updateStripsForDepartmentGroupUUID(together.production(), QStringLiteral("travel")),
              4);
    EXPECT_EQ(sections(together), sections(recordByRecord));
    EXPECT_EQ(changeLog(together), changeLog(recordByRecord));
    // The counter starts above the highest department order (6) and runs on in the strips' order.
    EXPECT_EQ(sections(together),
              QStringLiteral("gone-cam:7:0 other-cam:9:0 s1-art:2:0 s1-cam:1:0 s1-grip:9:0 "
                             "s1-sound:10:0 s2-cam:1:0 s2-hair:8:0 s2-old:1:1 s2-sound:7:0 "
                             "s4-art:2:0 s4-cam:1:0"));
}

TEST(StripTypeStripUpdates, HeldDepartmentsTakeTheirNewOrdersAndEachStripIsAnnouncedAfterCommit) {
    tarvo::test::ProductionFile file;
    buildStrips(file);
    Production& production = file.production();
    const auto grip = retainRecordForUUID<StripDepartment>(production, QStringLiteral("s1-grip"));
    const auto strip = retainRecordForUUID<Strip>(production, QStringLiteral("s1"));
    ASSERT_TRUE(grip && strip);
    tarvo::test::SignalRecorder spy(production.changes<StripChanges>(),
                                    &StripChanges::stripTypeDepartmentSortOrderChange);

    ASSERT_EQ(updateStripsForDepartmentGroupUUID(production, QStringLiteral("travel")), 4);
    EXPECT_EQ(grip->sortOrder(), 9);
    EXPECT_FALSE(grip->isDirty());
    // A later read hands out the same record, with the order the file holds.
    RetainedRecords<StripDepartment> again(production);
    retainStripDepartmentsForStripUUID(production, again.list(), QStringLiteral("s1"));
    ASSERT_EQ(again.size(), 4U);
    for (const auto& section : again) {
        EXPECT_EQ(section->sortOrder(),
                  file.queryInteger(
                      "SELECT SortOrder FROM tblStripDepartment WHERE StripDepartmentUUID = ?",
                      {section->stripDepartmentUUID()}));
        if (section->stripDepartmentUUID() == QLatin1String("s1-grip")) {
            EXPECT_EQ(section, grip);
        }
    }
    // One for each strip of the type, changed or not, named by its key, the held strip's too.
    ASSERT_EQ(spy.count(), 4);
    EXPECT_EQ(spy.firstArguments(), (std::vector<QString>{"s2", "s1", "s3", "s4"}));
}

TEST(StripTypeStripUpdates, ARefusedWriteChangesNoStripNoHeldRecordAndAnnouncesNothing) {
    tarvo::test::ProductionFile file;
    buildStrips(file);
    Production& production = file.production();
    const auto grip = retainRecordForUUID<StripDepartment>(production, QStringLiteral("s1-grip"));
    ASSERT_TRUE(grip);
    file.execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblStripDepartment WHEN NEW.StripDepartmentUUID "
        "= 's2-hair' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const QString before = sections(file);
    tarvo::test::SignalRecorder spy(production.changes<StripChanges>(),
                                    &StripChanges::stripTypeDepartmentSortOrderChange);

    EXPECT_EQ(updateStripsForDepartmentGroupUUID(production, QStringLiteral("travel")), -1);
    EXPECT_EQ(sections(file), before);
    EXPECT_EQ(changeLog(file), QString());
    EXPECT_EQ(grip->sortOrder(), 1);
    EXPECT_FALSE(grip->isDirty());
    EXPECT_EQ(spy.count(), 0);
}

}  // namespace
}  // namespace kestrin
