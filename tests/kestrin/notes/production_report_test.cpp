// Production reports on a real file: one report per date, the delete of a report with its day
// links as one group, the orders of reports, versions and days, and a version's status from the
// approvals of the approvers of every unit its report covers.

#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/callsheet/call_sheet_status.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/notes/production_report_day_repository.h"
#include "kestrin/notes/production_report_repository.h"
#include "kestrin/records/unit.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::insertRow;

// Sets up one report of 03/04/2025 that covers two units, with a day on board A and a day on board
// C of the second unit, and one version of that report. The tests add approvers and approvals
// through the helpers and read the outcome through approved(), which asks the file anew at each
// call. Day links and the version hold the report's key as text, so the report has to be inserted
// before them.
class ProductionReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        secondUnit = insertRow<Unit>(f.production(), [](Unit& unit) {
                         unit.setTitle(QStringLiteral("Second"));
                         unit.setSortOrder(2);
                     })->key();
        boardC = f.addBoard(QStringLiteral("C"), secondUnit, f.calendarUUID);
        report = addReport(QStringLiteral("03/04/2025"));
        mainDay = addDay(report, f.addDay(f.boardA, 1));
        secondDay = addDay(report, f.addDay(boardC, 1));
        // Kept as the record itself and not just its key, because the approval test later reads
        // the status from this same object after a refresh.
        version = insertRow<ProductionReportVersion>(
            f.production(),
            [&](ProductionReportVersion& row) { row.setProductionReportUUID(report); });
    }

    QString addReport(const QString& date) {
        // The setter's result is checked here, so a date text it refuses fails at this point and
        // not later as a puzzling sort or lookup result.
        return insertRow<ProductionReport>(
                   f.production(),
                   [&](ProductionReport& row) { EXPECT_TRUE(row.setProductionReportDate(date)); })
            ->key();
    }
    // Returns the key of the link, not of the shoot day. Neither key is checked against a row,
    // which lets tests link a shoot day that does not exist or pass an empty report key.
    QString addDay(const QString& reportUUID, const QString& stripBoardDayUUID) {
        return insertRow<ProductionReportDay>(f.production(),
                                              [&](ProductionReportDay& row) {
                                                  row.setProductionReportUUID(reportUUID);
                                                  row.setStripBoardDayUUID(stripBoardDayUUID);
                                              })
            ->key();
    }
    QString approver(const QString& name, const QString& unitUUID) {
        const QString person = f.addParticipant(name, QStringLiteral("A"));
        // What makes a person an approver is a membership in the unit with the call sheet approver
        // role; the production report's approval goes by that same role.
        f.addMembership(person, unitUUID, QString(), kUnitRoleCallSheetApprover);
        return person;
    }
    void approve(const QString& person, bool given = true) {
        insertRow<ProductionReportVersionApproval>(
            f.production(), [&](ProductionReportVersionApproval& row) {
                row.setProductionReportVersionUUID(version->key());
                row.setParticipantUUID(person);
                // With given false the row exists but names nobody in ApprovedByUUID, which is how
                // an approval still waiting is stored.
                row.setApprovedByUUID(given ? person : QString());
            });
    }
    bool approved() {
        return isProductionReportVersionApprovedForVersionUUID(f.production(), version->key());
    }

    tarvo::test::StripsFixture f;
    QString secondUnit, boardC, report, mainDay, secondDay;
    ProductionReportVersionPtr version;
};

TEST_F(ProductionReportTest, OneLiveReportPerDate) {
    Production& production = f.production();
    const QDate day(2025, 3, 4);
    // The third argument names the report to leave out of the search, so a report being edited
    // does not clash with its own date. With an empty key nothing is left out, and the same date
    // is found taken.
    EXPECT_FALSE(productionReportExistsWithDateIgnoreProductionReportUUID(production, day, report));
    EXPECT_TRUE(productionReportExistsWithDateIgnoreProductionReportUUID(production, day, ""));
    EXPECT_FALSE(
        productionReportExistsWithDateIgnoreProductionReportUUID(production, day.addDays(1), ""));
    ASSERT_TRUE(deleteProductionReport(production, report));
    EXPECT_FALSE(productionReportExistsWithDateIgnoreProductionReportUUID(production, day, ""));
}

TEST_F(ProductionReportTest, ADeleteTakesTheReportThenItsDaysInOneGroupAndKeepsVersions) {
    // Published before the delete, as the checks below read what the delete wrote to
    // tblDataChangeLog.
    f.publish();
    Production& production = f.production();
    ASSERT_TRUE(deleteProductionReport(production, report));
    tarvo::test::ProductionFile& file = f.file();
    // The lowest rowid is the row logged first, so this pins the order: the report ahead of its
    // day links.
    EXPECT_EQ(file.queryText("SELECT RecordUUID FROM tblDataChangeLog WHERE ChangeType = 'D' "
                             "ORDER BY rowid LIMIT 1"),
              report);
    // One report and two day links make three; a fourth row would mean that the version was
    // deleted too.
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D'"), 3);
    EXPECT_EQ(file.queryInteger("SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog "
                                "WHERE ChangeType = 'D' AND DeleteGroupUUID <> ''"),
              1);
    RetainedRecords<ProductionReport> reports(production);
    retainProductionReportsAll(production, reports.list());
    EXPECT_EQ(reports.size(), 0u);
    RetainedRecords<ProductionReportDay> days(production);
    retainProductionReportDaysForProductionReportUUID(production, days.list(), report);
    EXPECT_EQ(days.size(), 0u);
    RetainedRecords<ProductionReportVersion> versions(production);
    retainProductionReportVersionsForProductionReportUUID(production, versions.list(), report);
    EXPECT_EQ(versions.size(), 1u);
    // The empty key takes no day link keyed "".
    addDay(QString(), f.addDay(f.boardA, 2));
    // An empty key is accepted and reported as success, yet deletes nothing. Of three day links in
    // the table, the fixture's two went with their report above, so the one just added with an
    // empty report key must be the single live row left.
    EXPECT_TRUE(deleteProductionReport(production, QString()));
    EXPECT_EQ(
        file.queryInteger("SELECT COUNT(*) FROM tblProductionReportDay WHERE DeletedFlag = 0"), 1);
}

// Versions sort by the moment they name: compared as "MM/dd/yyyy" text, the version of 2 January
// 2024 would list before those of 30 December 2023, out of time order across the year end.
TEST(ProductionReportOrder, VersionsByDayThenTimeAndReportsByDate) {
    // An empty text has to be accepted by the setter as well, since the list below contains a
    // version without a moment.
    auto version = [](const char* at) {
        auto made = std::make_shared<ProductionReportVersion>();
        EXPECT_TRUE(made->setVersionDateTime(QString::fromLatin1(at)));
        return made;
    };
    // The two versions of 30 December are one second apart, so the day alone cannot order them.
    // The empty one would come first as text but has to end up last.
    RecordList<ProductionReportVersion> versions{version("01/02/2024 08:00:00"), version(""),
                                                 version("12/30/2023 08:00:00"),
                                                 version("12/30/2023 07:59:59")};
    sortWithComparison(versions, sortProductionReportVersionByVersionDateTime);
    QStringList texts;
    for (const auto& made : versions) {
        texts << made->versionDateTime();
    }
    EXPECT_EQ(texts, (QStringList{"12/30/2023 07:59:59", "12/30/2023 08:00:00",
                                  "01/02/2024 08:00:00", ""}));

    ProductionReport december, january;
    ASSERT_TRUE(december.setProductionReportDate(QStringLiteral("12/30/2023")));
    ASSERT_TRUE(january.setProductionReportDate(QStringLiteral("01/02/2024")));
    // A negative result puts the first argument earlier. Compared as text, "12/30/2023" would come
    // after "01/02/2024" and the sign would be the opposite.
    EXPECT_EQ(sortProductionReportsByDate(december, january), -1);
    EXPECT_EQ(sortProductionReportsByDate(january, january), 0);
}

// Reports sort by the day their date names, month first; a report without a date goes last.
TEST(ProductionReportOrder, AListOfReportsSortsByTheDayOfEachDate) {
    // The dates cross a year end in both directions of text order: 12/31/2024 must precede
    // 01/01/2025. 02/29/2024 can only be read month first, and only in a leap year.
    const QStringList dates = {"03/05/2025", "",           "12/31/2024", "01/01/2025",
                               "02/29/2024", "03/01/2024", "01/10/2025"};
    RecordList<ProductionReport> reports;
    for (const QString& date : dates) {
        auto report = std::make_shared<ProductionReport>();
        report->setProductionReportDate(date);
        // Read back before sorting, so that a date the setter did not take cannot pass for the
        // report that has none.
        ASSERT_EQ(report->productionReportDate(), date);
        reports.push_back(report);
    }
    sortProductionReportsByDate(reports);
    QStringList sorted;
    for (const auto& report : reports) {
        sorted << report->productionReportDate();
    }
    EXPECT_EQ(sorted, (QStringList{"02/29/2024", "03/01/2024", "12/31/2024", "01/01/2025",
                                   "01/10/2025", "03/05/2025", ""}));
}

// A day whose shoot day is gone goes last, wherever it started: equal to every day on one side
// and sort order 0 on the other would be no order at all, so a sort could place it anywhere.
TEST_F(ProductionReportTest, DaysFollowTheirUnitsAndKeepTheirOrderWithinOne) {
    Production& production = f.production();
    // A second day of the main unit, on another board. It follows mainDay in the input below and
    // must still follow it in the result.
    const QString laterMainDay = addDay(report, f.addDay(f.boardB, 1));
    const QString orphan = addDay(report, QStringLiteral("no-such-day"));
    RecordList<ProductionReportDay> days;
    // The input has the units the wrong way round and the orphan in front, so the orphan has to
    // travel the whole list to finish last.
    for (const QString& key : {orphan, secondDay, mainDay, laterMainDay}) {
        days.push_back(getRecordForUUID<ProductionReportDay>(production, key));
    }
    // The sort asks whether the later element must move ahead of the earlier one. The strict
    // comparison answers no on a tie, which keeps days of equal rank in their input order; with <=
    // 0 they would change places.
    mergeSort(days,
              [&](const ProductionReportDayPtr& later, const ProductionReportDayPtr& earlier) {
                  return sortProductionReportDayByUnitSortOrder(production, *later, *earlier) < 0;
              });
    QStringList keys;
    for (const auto& day : days) {
        keys << day->key();
    }
    EXPECT_EQ(keys, (QStringList{mainDay, laterMainDay, secondDay, orphan}));
}

TEST_F(ProductionReportTest, AVersionIsApprovedOnceEveryApproverOfItsUnitsApproved) {
    // No approver in either unit: approved at once.
    EXPECT_TRUE(approved());
    const QString mainApprover = approver(QStringLiteral("Maija"), f.mainUnitUUID);
    const QString secondApprover = approver(QStringLiteral("Sami"), secondUnit);
    // One approver in both units counts once.
    f.addMembership(mainApprover, secondUnit, QString(), kUnitRoleCallSheetApprover);
    approve(mainApprover);
    // Maija's second approval makes two given rows for two approvers, so a plain count of rows
    // would already call the version approved. What has to match is the persons, and Sami's row is
    // still pending.
    approve(mainApprover);
    approve(secondApprover, false);  // pending
    EXPECT_FALSE(approved());
    // True only if the refresh succeeded and its unit of work was committed. When the refresh
    // fails, commit is not reached.
    const auto refresh = [&] {
        UnitOfWork work(f.production());
        return refreshProductionReportVersionStatus(f.production(), version, work) && work.commit();
    };
    ASSERT_TRUE(refresh());
    // Read from the file and not from the record, to show that the committed status is still 0
    // while one approver is missing.
    EXPECT_EQ(
        f.file().queryInteger("SELECT ProductionReportStatus FROM tblProductionReportVersion WHERE "
                              "ProductionReportVersionUUID = ?",
                              {version->key()}),
        0);
    // Sami now has a pending row and a given one; the given one is enough.
    approve(secondApprover);
    EXPECT_TRUE(approved());
    ASSERT_TRUE(refresh());
    // Here the status is read from the record in memory, which the refresh has to update along
    // with the file.
    EXPECT_EQ(version->productionReportStatus(), kCallSheetStatusApproved);
    // An unknown version, and a query that fails, are not approved.
    EXPECT_FALSE(isProductionReportVersionApprovedForVersionUUID(f.production(), "none"));
    // Comes last because nothing can read approvals after it. The same call returned true a few
    // steps earlier, so the false below comes from the failing query and not from a missing
    // approval.
    f.file().execute("DROP TABLE tblProductionReportVersionApproval");
    EXPECT_FALSE(approved());
}

}  // namespace
}  // namespace kestrin
