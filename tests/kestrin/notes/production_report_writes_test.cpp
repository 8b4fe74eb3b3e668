// The production reports window's and editor's writes on a real file: picked days added all or
// none, a report saved with the production's totals all or nothing, and a version deleted with
// its approvals and PDF; and the finders that read every report's days at once.

#include "kestrin/notes/production_report_writes.h"
#include "kestrin/core/repository.h"
#include "kestrin/notes/production_report_day_repository.h"
#include "kestrin/records/production_report.h"
#include "kestrin/records/production_report_day.h"
#include "support/files/refused_writes.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::insertRow;

// Runs the report writes against a real file, first with a trigger that makes SQLite refuse an
// insert, then without it. Each refused attempt has to leave no trace, and the same call must then
// succeed, which shows that the refusal came from the trigger and not from the arguments.
class ProductionReportWritesTest : public ::testing::Test {
protected:
    QString addReport(const QString& date) {
        return insertRow<ProductionReport>(
                   f.production(),
                   [&](ProductionReport& row) { EXPECT_TRUE(row.setProductionReportDate(date)); })
            ->key();
    }
    qint64 liveDays() {
        // Counts in the table itself, so a row left over from a write that should have been taken
        // back is seen even if no record in memory knows of it.
        return f.count("SELECT COUNT(*) FROM tblProductionReportDay WHERE DeletedFlag = 0");
    }

    tarvo::test::StripsFixture f;
};

TEST_F(ProductionReportWritesTest, PickedDaysJoinTheReportAllOrNone) {
    const QString report = addReport(QStringLiteral("03/04/2025"));
    const QStringList days{f.addDay(f.boardA, 1), f.addDay(f.boardB, 1)};
    // Without a report to join the call fails and writes no link, though the days themselves
    // exist.
    EXPECT_FALSE(addProductionReportDaysForStripBoardDayUUIDs(f.production(), QString(), days));
    EXPECT_EQ(liveDays(), 0);
    // The second insert is refused: the first is taken back.
    const char* trigger =
        "CREATE TRIGGER refuse BEFORE INSERT ON tblProductionReportDay WHEN (SELECT COUNT(*) FROM "
        "tblProductionReportDay) >= 1 BEGIN SELECT RAISE(ABORT, 'refused'); END";
    tarvo::test::forEachRefusedWrite(f.file(), trigger, [&] {
        EXPECT_FALSE(addProductionReportDaysForStripBoardDayUUIDs(f.production(), report, days));
        EXPECT_EQ(liveDays(), 0);
    });
    ASSERT_TRUE(addProductionReportDaysForStripBoardDayUUIDs(f.production(), report, days));
    RetainedRecords<ProductionReportDay> all(f.production());
    retainProductionReportDaysAll(f.production(), all.list());
    EXPECT_EQ(all.size(), 2u);
    RetainedRecords<StripBoardDay> shootDays(f.production());
    retainStripBoardDaysOfProductionReportDays(f.production(), shootDays.list());
    QStringList found;
    for (const auto& day : shootDays) {
        found << day->stripBoardDayUUID();
    }
    // Both lists are sorted because the finder's order is not what is tested, only which days it
    // returns.
    found.sort();
    QStringList expected = days;
    expected.sort();
    EXPECT_EQ(found, expected);

    // A day taken off its report is no longer among them.
    ASSERT_TRUE(deleteProductionReportDay(f.production(), all.list().front()->key()));
    EXPECT_EQ(liveDays(), 1);
    // Emptied before the second read, so the size below counts only what that read found.
    shootDays.release();
    retainStripBoardDaysOfProductionReportDays(f.production(), shootDays.list());
    EXPECT_EQ(shootDays.size(), 1u);
}

TEST_F(ProductionReportWritesTest, ARefusedSaveLeavesTheReportAndTheTotalsAsStored) {
    // A new record that has no key yet; an empty key afterwards shows that it is still unsaved.
    auto report = std::make_shared<ProductionReport>();
    ProductionReportEdit edit;
    // The edit carries values for two tables: the scene count goes to the production's row, the
    // date and the added scenes to the report's.
    edit.scriptedSceneCount = 100;
    edit.productionReportDate = QStringLiteral("03/04/2025");
    edit.addedScenes = 2;
    // Refusing the report's insert is what tests the link between the two: the production's total
    // must not stay changed when its report was not stored.
    const char* trigger =
        "CREATE TRIGGER refuse BEFORE INSERT ON tblProductionReport BEGIN SELECT RAISE(ABORT, "
        "'refused'); END";
    tarvo::test::forEachRefusedWrite(f.file(), trigger, [&] {
        EXPECT_FALSE(saveProductionReport(f.production(), report, edit));
        EXPECT_TRUE(report->productionReportUUID().isEmpty());
        // Memory and file are checked separately, since a rollback in SQLite does not by itself
        // restore a record's fields.
        EXPECT_EQ(f.production().scriptedSceneCount(), 0);
        EXPECT_EQ(f.count("SELECT ScriptedSceneCount FROM tblProduction"), 0);
    });
    // The same record and edit are used again, so a refused save must leave the record fit for
    // another try.
    ASSERT_TRUE(saveProductionReport(f.production(), report, edit));
    EXPECT_FALSE(report->productionReportUUID().isEmpty());
    EXPECT_EQ(f.count("SELECT ScriptedSceneCount FROM tblProduction"), 100);
    EXPECT_EQ(f.count("SELECT AddedScenes FROM tblProductionReport"), 2);
}

}  // namespace
}  // namespace kestrin
