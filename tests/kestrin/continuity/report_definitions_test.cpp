// The continuity report definitions on real files: the built-in reports, groups and links written
// from their data, the report order, the copies of master rows into a production, the finders,
// and the delete of a group with its links under one delete group in one unit of work.

#include "kestrin/continuity/continuity_built_in_entries.h"
#include "kestrin/continuity/oskelar_report_group_repository.h"
#include "kestrin/continuity/oskelar_report_repository.h"
#include "kestrin/continuity/oskelar_report_style_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/repository.h"

#include "continuity_rows.h"
#include "support/files/master_file.h"
#include "support/files/refused_writes.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::ContinuityFile;
using tarvo::test::keysOf;

// The built-in definitions, groups and links, written into the production under their keys.
void writeBuiltIns(Production& production) {
    for (const auto& entry : continuity_data::oskelarReports()) {
        auto report = std::make_shared<OskelarReport>();
        report->setOskelarReportUUID(QString::fromLatin1(entry.key));
        report->setReportTitle(QString::fromLatin1(entry.reportTitle));
        report->setUserTitle(QString::fromLatin1(entry.userTitle));
        // Section, report type and sort order are what the report sort below goes by, so the
        // expected positions in the list rest on these three.
        report->setSection(entry.section);
        report->setReportType(entry.reportType);
        report->setSortOrder(entry.sortOrder);
        report->setAllowLayoutForReportType(entry.allowLayoutForReportType);
        ASSERT_TRUE(report->insertIntoDatabase(production, false));
    }
    for (const auto& entry : continuity_data::oskelarReportGroups()) {
        auto group = std::make_shared<OskelarReportGroup>();
        group->setOskelarReportGroupUUID(QString::fromLatin1(entry.key));
        group->setTitle(QString::fromLatin1(entry.title));
        group->setReportGroupType(entry.reportGroupType);
        group->setReportSection(entry.reportSection);
        ASSERT_TRUE(group->insertIntoDatabase(production, false));
    }
    // Links come last, once the groups and reports they name by key have been written.
    for (const auto& entry : continuity_data::oskelarReportGroupReports()) {
        auto link = std::make_shared<OskelarReportGroupReport>();
        link->setOskelarReportGroupReportUUID(QString::fromLatin1(entry.key));
        link->setOskelarReportGroupUUID(QString::fromLatin1(entry.groupKey));
        link->setOskelarReportUUID(QString::fromLatin1(entry.reportKey));
        ASSERT_TRUE(link->insertIntoDatabase(production, false));
    }
}

// The built-in group that the tests delete and look up. The counts below rest on it having six
// report links in the built-in data.
constexpr char kEndOfDayReports[] = "OSKELAR0-0000-1004-0000-4d5f896b19e9";

// Each test gets a new file with all the built-in rows and none deleted. The totals in the tests
// are counts over that data and change when an entry is added or removed.
class ReportDefinitions : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(file.isOpen());
        writeBuiltIns(file.production());
    }
    Production& production() { return file.production(); }
    ContinuityFile file;
};

TEST_F(ReportDefinitions, DeletingAGroupDeletesItsLinksUnderOneGroupAndNoDefinition) {
    // p1 is a participant of the group to be deleted; p2 is the same person in another group and
    // must be left alone.
    file.execute(
        "INSERT INTO tblOskelarReportGroupParticipant (OskelarReportGroupParticipantUUID, "
        "OskelarReportGroupUUID, ParticipantUUID) VALUES ('p1', ?, 'person'), ('p2', 'other', "
        "'person')",
        {QString::fromLatin1(kEndOfDayReports)});
    production().setPublishedDate(QStringLiteral("01/09/2020"));
    EXPECT_TRUE(deleteOskelarReportGroupUUID(production(), QString::fromLatin1(kEndOfDayReports),
                                             QStringLiteral("delete-group")));
    // Six links go with the group, while the reports they lead to stay live: a report may stand in
    // other groups too.
    EXPECT_EQ(file.queryInteger("SELECT TOTAL(DeletedFlag) FROM tblOskelarReportGroupReport"), 6);
    EXPECT_EQ(file.queryInteger("SELECT TOTAL(DeletedFlag) FROM tblOskelarReportGroup"), 1);
    EXPECT_EQ(file.queryInteger("SELECT TOTAL(DeletedFlag) FROM tblOskelarReport"), 0);
    // group_concat joins the values of all deleted rows. Had p2 been deleted as well, the text
    // would be 'person,person', so this single name shows that only p1 went.
    EXPECT_EQ(file.queryText("SELECT group_concat(ParticipantUUID) FROM "
                             "tblOskelarReportGroupParticipant WHERE DeletedFlag = 1"),
              QStringLiteral("person"));
    // Six links, one participant and the group itself make 8 log rows, all under the group key
    // that was passed in.
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D' "
                                "AND DeleteGroupUUID = 'delete-group'"),
              8);
    // The row is still in the table with its flag set, but the lookup by key no longer gives a
    // record.
    EXPECT_FALSE(
        recordForUUID<OskelarReportGroup>(production(), QString::fromLatin1(kEndOfDayReports)));
}

TEST_F(ReportDefinitions, AnUnknownGroupKeyStillDeletesTheLiveLinksNamingIt) {
    // No group row has the key 'unknown'; only this link names it. The delete finds links by the
    // group key they hold, so it doesn't need the group to exist, and it answers true.
    file.execute(
        "INSERT INTO tblOskelarReportGroupReport (OskelarReportGroupReportUUID, "
        "OskelarReportGroupUUID, OskelarReportUUID) VALUES ('stray', 'unknown', 'report')");
    EXPECT_TRUE(deleteOskelarReportGroupUUID(production(), QStringLiteral("unknown"),
                                             QStringLiteral("delete-group")));
    // The total covers the whole table, so 1 also shows that no built-in link was touched.
    EXPECT_EQ(file.queryInteger("SELECT TOTAL(DeletedFlag) FROM tblOskelarReportGroupReport"), 1);
}

TEST_F(ReportDefinitions, ARefusedGroupDeleteLeavesGroupAndLinksAsTheyWere) {
    // Rows are deleted by an UPDATE of their flag, so a trigger on UPDATE can refuse it. This one
    // refuses a single link of the group, which makes the delete fail at one row among several and
    // not at the start.
    tarvo::test::forEachRefusedWrite(
        file,
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblOskelarReportGroupReport WHEN "
        "OLD.OskelarReportGroupReportUUID = 'OSKELAR0-0000-1004-0004-4d5f896b19e9' BEGIN SELECT "
        "RAISE(ABORT, 'refused'); END",
        [&] {
            EXPECT_FALSE(deleteOskelarReportGroupUUID(
                production(), QString::fromLatin1(kEndOfDayReports), QStringLiteral("g")));
            // Nothing may be left half done: the group and the links that could have been marked
            // are live again too, because all of them are written in one unit of work. Deleting
            // row by row outside such a unit would leave some flags at 1 here.
            EXPECT_EQ(file.queryInteger("SELECT TOTAL(DeletedFlag) FROM tblOskelarReportGroup"), 0);
            EXPECT_EQ(
                file.queryInteger("SELECT TOTAL(DeletedFlag) FROM tblOskelarReportGroupReport"), 0);
        });
}

TEST_F(ReportDefinitions, TheReportListSortsBySectionTypeAndOrderAndItsFindersSelect) {
    RetainedRecords<OskelarReport> reports(production());
    retainRecordsAll(production(), reports.list());
    ASSERT_EQ(reports.size(), 52u);
    // The list is sorted in place, so the positions checked next are those after the sort.
    sortWithComparison(reports.list(), &sortBySectionReportTypeSortOrder);
    EXPECT_EQ(reports.front()->reportTitle(), QStringLiteral("Short Form Breakdown"));
    EXPECT_EQ(reports.front()->reportType(), 2);
    // Index 11 is the twelfth report. With the first and the last it pins the order at three
    // points without listing all 52.
    EXPECT_EQ(reports[11]->reportTitle(), QStringLiteral("First Shot Notification"));
    EXPECT_EQ(reports.list().back()->reportTitle(), QStringLiteral("Wild Tracks"));
    // A report compared with itself gives 1, not 0, so the function doesn't signal equality. It
    // suits sortWithComparison but not std::sort, whose predicate must be false for equal
    // elements.
    EXPECT_EQ(sortBySectionReportTypeSortOrder(*reports.front(), *reports.front()), 1);

    RetainedRecords<OskelarReport> notifications(production());
    retainNotificationOskelarReports(production(), notifications.list());
    EXPECT_EQ(notifications.size(), 3u);
    RetainedRecords<OskelarReport> others(production());
    retainNonNotificationOskelarReports(production(), others.list());
    // The two finders split the list: 3 notifications and 49 others make up the 52, so no report
    // is in both or in neither.
    EXPECT_EQ(others.size(), 49u);
    RetainedRecords<OskelarReport> layouts(production());
    retainOskelarReportsForAllowLayoutForReportType(production(), layouts.list(), 1);
    EXPECT_EQ(layouts.size(), 5u);

    RetainedRecords<OskelarReportGroup> groups(production());
    // Asks for group type 2 in section 2. The result is then sorted by title, so the expected
    // order of the two keys doesn't depend on how the finder returns its rows.
    retainOskelarReportGroupsForReportGroupTypeForReportSection(production(), groups.list(), 2, 2);
    sortWithComparison(groups.list(), &sortByTitle);
    EXPECT_EQ(keysOf(groups.list()),
              (QStringList{QString::fromLatin1(kEndOfDayReports),
                           QStringLiteral("OSKELAR0-0000-1003-0000-4d5f896b19e9")}));
}

TEST_F(ReportDefinitions, AReportReachesTheParticipantsOfItsLiveGroupsOnceALink) {
    // Three participants: 'end-of-day' and 'lunch' are one person in two groups, and 'gone' is a
    // deleted row in the first of these groups.
    file.execute(
        "INSERT INTO tblOskelarReportGroupParticipant (OskelarReportGroupParticipantUUID, "
        "OskelarReportGroupUUID, ParticipantUUID, DeletedFlag) VALUES ('end-of-day', ?, "
        "'person', 0), ('lunch', 'OSKELAR0-0000-1003-0000-4d5f896b19e9', 'person', 0), "
        "('gone', ?, 'other', 1)",
        {QString::fromLatin1(kEndOfDayReports), QString::fromLatin1(kEndOfDayReports)});
    RetainedRecords<OskelarReportGroupParticipant> recipients(production());
    // The path runs from the report through its links to the groups and on to their participants.
    // The report asked for reaches the end-of-day group, so 'end-of-day' is found once. 'lunch' is
    // left out because its group isn't reached, 'gone' because it is deleted.
    retainOskelarReportGroupParticipantsForOskelarReportUUID(
        production(), recipients.list(), QStringLiteral("OSKELAR0-0000-0116-94c3-4d5f896b19e9"));
    EXPECT_EQ(keysOf(recipients.list()), QStringList{QStringLiteral("end-of-day")});
    RetainedRecords<OskelarReportGroupParticipant> ofPerson(production());
    retainOskelarReportGroupParticipantsForParticipantUUID(production(), ofPerson.list(),
                                                           QStringLiteral("person"));
    // Asked by person, the groups play no part in the choice, so both live rows count.
    EXPECT_EQ(ofPerson.size(), 2u);
}

TEST(ReportDefinitionCopies, MasterRowsBecomeProductionRowsUnderTheirKeys) {
    tarvo::test::MasterFile master;
    // Short keys tie the four master rows together: link 'l' joins group 'g' to report 'r', and
    // the report names 'style'. The copies below must carry these same keys over.
    master.execute(
        "INSERT INTO tblMasterOskelarReportGroup (MasterOskelarReportGroupUUID, "
        "TarvoSystemUserUUID, Title, ReportGroupType, ReportSection) VALUES ('g', 'user', 'Wrap', "
        "1, 2)");
    master.execute(
        "INSERT INTO tblMasterOskelarReportGroupReport (MasterOskelarReportGroupReportUUID, "
        "MasterOskelarReportGroupUUID, MasterOskelarReportUUID) VALUES ('l', 'g', 'r')");
    master.execute(
        "INSERT INTO tblMasterOskelarReport (MasterOskelarReportUUID, ReportTitle, Section, "
        "MasterOskelarReportStyleUUID) VALUES ('r', 'Wrap Report', 2, 'style')");
    master.execute(
        "INSERT INTO tblMasterOskelarReportStyle (MasterOskelarReportStyleUUID, Title, "
        "ReportStyleType, Width, LockedFlag) VALUES ('style', 'Daily Log', 3, 600, 1)");
    MasterData& masterData = master.masterData();
    EXPECT_TRUE(anyMasterOskelarReports(masterData));
    EXPECT_TRUE(anyMasterOskelarReportGroups(masterData));
    const auto masterGroup = loadRecord<MasterOskelarReportGroup>(masterData, QStringLiteral("g"));
    const auto masterLink =
        loadRecord<MasterOskelarReportGroupReport>(masterData, QStringLiteral("l"));
    const auto masterReport = loadRecord<MasterOskelarReport>(masterData, QStringLiteral("r"));
    const auto masterStyle =
        loadRecord<MasterOskelarReportStyle>(masterData, QStringLiteral("style"));

    // The targets are plain local records that were never inserted, so the checks see just what
    // the copy functions set.
    OskelarReportGroup group;
    copyFromMasterOskelarReportGroup(group, *masterGroup);
    OskelarReportGroupReport link;
    copyFromMasterOskelarReportGroupReport(link, *masterLink);
    // Copies of a group and of a link come out clean, while the copy of a report below has its
    // section marked as changed. Code that decides by the dirty state whether to write must not
    // treat the two kinds alike.
    EXPECT_FALSE(group.isDirty());
    EXPECT_FALSE(link.isDirty());
    EXPECT_EQ(group.key(), QStringLiteral("g"));
    EXPECT_EQ(group.title(), QStringLiteral("Wrap"));
    // The copy leaves the production key empty; a caller that needs one has to set it.
    EXPECT_EQ(group.productionUUID(), QString());
    EXPECT_EQ(link.oskelarReportGroupUUID(), QStringLiteral("g"));
    EXPECT_EQ(link.oskelarReportUUID(), QStringLiteral("r"));

    OskelarReport report;
    copyFromMasterOskelarReport(report, *masterReport);
    EXPECT_EQ(report.key(), QStringLiteral("r"));
    EXPECT_EQ(report.oskelarReportStyleUUID(), QStringLiteral("style"));
    EXPECT_TRUE(report.sectionIsDirty());
    OskelarReportStyle style;
    copyFromMasterOskelarReportStyle(style, *masterStyle);
    EXPECT_EQ(style.width(), 600);
    // The master style has LockedFlag 1 and the copy 0, so the lock isn't carried over, although
    // the width of 600 is.
    EXPECT_EQ(style.lockedFlag(), 0);

    RecordList<MasterOskelarReportStyle> styles;
    // The title must match in case as well: 'daily log' finds nothing where 'Daily Log' finds the
    // style. The list is checked for empty in between, so the 1 counted afterwards comes from the
    // second call alone.
    retainMasterOskelarReportStylesForTitleForReportStyleType(masterData, styles,
                                                              QStringLiteral("daily log"), 3);
    EXPECT_TRUE(styles.empty());
    retainMasterOskelarReportStylesForTitleForReportStyleType(masterData, styles,
                                                              QStringLiteral("Daily Log"), 3);
    EXPECT_EQ(styles.size(), 1u);
    // A plain RecordList was filled here, so its record is handed back explicitly.
    releaseRecords(masterData, styles, false);

    EXPECT_TRUE(
        deleteMasterOskelarReportGroupUUID(masterData, QStringLiteral("g"), QStringLiteral("dg")));
    // The deleted group is still a row in the table, so the answer false shows that only live
    // groups count.
    EXPECT_FALSE(anyMasterOskelarReportGroups(masterData));
    // The master delete takes the links along as the production one does: 'l' is the table's only
    // row, and its flag is now 1.
    EXPECT_EQ(master.queryInteger("SELECT DeletedFlag FROM tblMasterOskelarReportGroupReport"), 1);
}

}  // namespace
}  // namespace kestrin
