// The lines under a shoot day's scheduled departments on real files: department items and
// additional-crew lines (new values, copies, day finders, orders), the crew who share data in a
// department, and a crew member's calls in date order.

#include "kestrin/core/merge_sort.h"
#include "kestrin/crew/scheduled_additional_crew_repository.h"
#include "kestrin/crew/scheduled_department_item_repository.h"
#include "kestrin/crew/scheduled_department_repository.h"
#include "kestrin/crew/scheduled_participant_repository.h"
#include "support/files/record_keys.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>
#include <QSet>

namespace kestrin {
namespace {

using tarvo::test::keysOf;
using tarvo::test::ProductionFile;
using tarvo::test::StripsFixture;

// Writes rows with plain SQL and then checks what the finders, copy functions, sorts and yes-or-no
// queries make of them. A line or assignment reaches its shoot day only through its scheduled
// department, so deleting a row higher up hides the rows below it from the day's reads. Each test
// opens a file of its own and shares no state with the others. Where an insert leaves DeletedFlag
// out, the row counts as live.
TEST(ScheduledDepartmentItems, NewCopiedFoundAndOrdered) {
    ProductionFile file;
    Production& production = file.production();
    const auto fresh = std::make_shared<ScheduledDepartmentItem>();
    EXPECT_EQ(fresh->quantity(), 1);
    EXPECT_EQ(fresh->maximumQuantity(), 0);
    EXPECT_FALSE(fresh->isDirty());
    // With no items in the file the highest sort order is 0, not an error.
    EXPECT_EQ(maxScheduledDepartmentItemSortOrder(production), 0);

    file.execute(
        "INSERT INTO tblScheduledDepartment (ScheduledDepartmentUUID, StripBoardDayUUID, "
        "DeletedFlag) VALUES ('live', 'day', 0), ('gone', 'day', 1), ('other', 'day2', 0)");
    // Only 'a' is live under a live department of 'day'. 'b' hangs under a deleted department, 'c'
    // under another day's, and 'd' is deleted itself while holding the highest order, 9.
    file.execute(
        "INSERT INTO tblScheduledDepartmentItem (ScheduledDepartmentItemUUID, "
        "ScheduledDepartmentUUID, SortOrder, Source, CallSheetOverrideFlag, "
        "CopiedFromScheduledDepartmentItemUUID, DeletedFlag) VALUES "
        "('a', 'live', 3, 2, 1, 'older', 0), ('b', 'gone', 5, 1, 0, '', 0), "
        "('c', 'other', 4, 1, 0, '', 0), ('d', 'live', 9, 1, 0, '', 1)");
    // The maximum runs over live items of the whole file: 3, 5 and 4 give 5. The 9 of deleted 'd'
    // is skipped, yet 'b' counts although its department is deleted.
    EXPECT_EQ(maxScheduledDepartmentItemSortOrder(production), 5);
    RetainedRecords<ScheduledDepartmentItem> ofDay(production);
    retainScheduledDepartmentItemsForStripBoardDayUUID(production, ofDay.list(),
                                                       QStringLiteral("day"));
    EXPECT_EQ(keysOf(ofDay.list()), QStringList({"a"}));

    ScheduledDepartmentItem copy;
    copyFromScheduledDepartmentItem(copy, *ofDay.front());
    EXPECT_EQ(copy.scheduledDepartmentUUID(), QStringLiteral("live"));
    EXPECT_EQ(copy.source(), 2);
    EXPECT_EQ(copy.callSheetOverrideFlag(), 1);
    // The link names the record copied from, 'a', and not the 'older' that 'a' itself was copied
    // from, so a chain of copies is followed one step at a time.
    EXPECT_EQ(copy.copiedFromScheduledDepartmentItemUUID(), QStringLiteral("a"));
    // The copy takes no key from its source; sharing one would make two objects stand for the same
    // row.
    EXPECT_TRUE(copy.key().isEmpty());
    // Equal sort orders never tie.
    EXPECT_EQ(sortBySortOrder(copy, *ofDay.front()), 1);
    // Both directions answer 1, so the argument order decides and the result is not a strict
    // ordering of the kind std::sort needs.
    EXPECT_EQ(sortBySortOrder(*ofDay.front(), copy), 1);
}

TEST(ScheduledAdditionalCrew, CopiedFoundAndOrderedByTitle) {
    ProductionFile file;
    Production& production = file.production();
    // 'grip' and 'key' share sort order 2 to force a tie, and 'no-title', used by a line below,
    // has no row here.
    file.execute(
        "INSERT INTO tblDepartmentParticipantTitle (DepartmentParticipantTitleUUID, Title, "
        "SortOrder) VALUES ('grip', 'Grip', 2), ('best-boy', 'Best Boy', 1), ('key', 'Key', 2)");
    file.execute(
        "INSERT INTO tblScheduledDepartment (ScheduledDepartmentUUID, StripBoardDayUUID, "
        "DeletedFlag) VALUES ('live', 'day', 0), ('gone', 'day', 1)");
    file.execute(
        "INSERT INTO tblScheduledDepartmentAdditionalCrew (ScheduledDepartmentAdditionalCrewUUID, "
        "ScheduledDepartmentUUID, DepartmentParticipantTitleUUID, Quantity, MaximumQuantity, "
        "Source, CallSheetTimeType) VALUES ('l-grip', 'live', 'grip', 3, 2, 2, 4), "
        "('l-none', 'live', 'no-title', 1, 1, 2, 0), ('l-best', 'live', 'best-boy', 1, 1, 1, 0), "
        "('l-key', 'live', 'key', 1, 1, 1, 0), ('l-gone', 'gone', 'grip', 1, 1, 1, 0)");
    RetainedRecords<ScheduledDepartmentAdditionalCrew> lines(production);
    retainScheduledDepartmentAdditionalCrewsForStripBoardDayUUID(production, lines.list(),
                                                                 QStringLiteral("day"));
    // Order 1 puts l-best first, the two lines of order 2 follow, and l-none goes last because its
    // title cannot be found.
    sortScheduledDepartmentAdditionalCrewsByTitle(production, lines.list());
    EXPECT_EQ(keysOf(lines.list()), QStringList({"l-best", "l-grip", "l-key", "l-none"}));
    // A tie answers 0 even though the texts 'Grip' and 'Key' differ, so the title text is no
    // tie-break.
    EXPECT_EQ(sortScheduledDepartmentAdditionalCrewByTitle(production, *lines[1], *lines[2]), 0);

    ScheduledDepartmentAdditionalCrew copy;
    copyFromSchedledDepartmentAdditionalCrew(copy, *lines[1]);
    EXPECT_EQ(copy.departmentParticipantTitleUUID(), QStringLiteral("grip"));
    // Packs both numbers into one check: 3 and 2 give 32, while swapped fields would give 23.
    EXPECT_EQ(copy.quantity() * 10 + copy.maximumQuantity(), 32);
    EXPECT_EQ(copy.source(), kSourceByHand);
    EXPECT_EQ(copy.copiedFromScheduledDepartmentAdditionalCrewUUID(), QStringLiteral("l-grip"));
    // Unlike a copied department item, this copy belongs to no department until the caller sets
    // one.
    EXPECT_TRUE(copy.scheduledDepartmentUUID().isEmpty());
    // The source line holds 4 here; the call sheet time type is not carried over.
    EXPECT_EQ(copy.callSheetTimeType(), 0);
}

TEST(ScheduledDepartments, OnlyLiveCrewWhoShareDataCount) {
    ProductionFile file;
    Production& production = file.production();
    file.execute(
        "INSERT INTO tblParticipant (ParticipantUUID, DataSharingStatus) VALUES ('invited', 2), "
        "('pending', 1), ('again', 5), ('accepted', 99)");
    // The person with status 99 has a call on the day from the start but no assignment yet, which
    // is not enough to make a department count as sharing.
    file.execute(
        "INSERT INTO tblScheduledParticipant (ScheduledParticipantUUID, ParticipantUUID, "
        "StripBoardDayUUID) VALUES ('c-invited', 'invited', 'day'), ('c-pending', 'pending', "
        "'day'), ('c-again', 'again', 'day'), ('c-accepted', 'accepted', 'day')");
    // Statuses 2, 1 and 5 are assigned to 'sd'. The department therefore has crew, but none who
    // share data.
    file.execute(
        "INSERT INTO tblScheduledDepartmentParticipant (ScheduledDepartmentParticipantUUID, "
        "ScheduledDepartmentUUID, ScheduledParticipantUUID, AdditionalCrewFlag) VALUES "
        "('a1', 'sd', 'c-invited', 1), ('a2', 'sd', 'c-pending', 0), ('a3', 'sd', 'c-again', 0)");
    // The day's read answers as the department's own test, for each department of the day.
    file.execute(
        "INSERT INTO tblScheduledDepartment (ScheduledDepartmentUUID, StripBoardDayUUID) VALUES "
        "('sd', 'day'), ('quiet', 'day')");
    // Queries again at each call, so the result follows the updates made between the checks.
    const auto sharingOfDay = [&production] {
        return dataSharingScheduledDepartmentUUIDsForStripBoardDayUUID(production,
                                                                       QStringLiteral("day"));
    };
    const QString department = QStringLiteral("sd");
    EXPECT_TRUE(
        anyScheduledDepartmentParticipantsForScheduledDepartmentUUID(production, department));
    EXPECT_TRUE(sharingOfDay().isEmpty());
    EXPECT_FALSE(anyDataSharingScheduledDepartmentParticipantsForScheduledDepartmentUUID(
        production, department));
    file.execute(
        "INSERT INTO tblScheduledDepartmentParticipant (ScheduledDepartmentParticipantUUID, "
        "ScheduledDepartmentUUID, ScheduledParticipantUUID) VALUES ('a4', 'sd', 'c-accepted')");
    EXPECT_TRUE(anyDataSharingScheduledDepartmentParticipantsForScheduledDepartmentUUID(
        production, department));
    // 'quiet' is a department of the same day without assignments and must stay out of the set.
    EXPECT_EQ(sharingOfDay(), QSet<QString>{department});
    // Each statement deletes a different link of the chain from person to call to assignment.
    // Breaking any one of the three must stop 'sd' from counting.
    for (const char* gone :
         {"UPDATE tblParticipant SET DeletedFlag = 1 WHERE ParticipantUUID = 'accepted'",
          "UPDATE tblScheduledParticipant SET DeletedFlag = 1 WHERE ParticipantUUID = 'accepted'",
          "UPDATE tblScheduledDepartmentParticipant SET DeletedFlag = 1 WHERE "
          "ScheduledDepartmentParticipantUUID = 'a4'"}) {
        SCOPED_TRACE(gone);
        file.execute(gone);
        EXPECT_FALSE(anyDataSharingScheduledDepartmentParticipantsForScheduledDepartmentUUID(
            production, department));
        EXPECT_TRUE(sharingOfDay().isEmpty());
        // Brings the links back to life before the next pass; otherwise a later statement would be
        // checked with an earlier link still broken, and its false answer would prove nothing.
        file.execute("UPDATE tblParticipant SET DeletedFlag = 0");
        file.execute("UPDATE tblScheduledParticipant SET DeletedFlag = 0");
        file.execute("UPDATE tblScheduledDepartmentParticipant SET DeletedFlag = 0");
    }
    // With a1 to a4 all deleted, even the test that ignores data sharing finds nobody.
    file.execute("UPDATE tblScheduledDepartmentParticipant SET DeletedFlag = 1");
    EXPECT_FALSE(
        anyScheduledDepartmentParticipantsForScheduledDepartmentUUID(production, department));
}

TEST(ScheduledCrewCalls, OneCrewMembersCallsListByTheDatesOfTheirDays) {
    StripsFixture fixture;
    Production& production = fixture.production();
    // Gives the main unit a weekday calendar from Monday 3 March 2025, so that the board's days
    // can be given dates. The phase key is taken from the file's own tblCalendarPhase.
    fixture.file().execute(
        "INSERT INTO tblUnitCalendar (UnitCalendarUUID, UnitUUID, CalendarPhaseUUID, FromDate, "
        "ToDate, MondayFlag, TuesdayFlag, WednesdayFlag, ThursdayFlag, FridayFlag, "
        "MainUnitCalendarFlag) SELECT 'weekdays', ?, CalendarPhaseUUID, '2025-03-03 00:00:00', "
        "'2025-03-31 00:00:00', 1, 1, 1, 1, 1, 1 FROM tblCalendarPhase",
        {fixture.mainUnitUUID});
    // The third day is added before the first, and its call is inserted first too, so the expected
    // order cannot come from insertion order.
    const QString third = fixture.addDay(fixture.boardA, 3);
    const QString first = fixture.addDay(fixture.boardA, 1);
    fixture.file().execute(
        "INSERT INTO tblScheduledParticipant (ScheduledParticipantUUID, StripBoardDayUUID, "
        "ParticipantUUID) VALUES ('on-third', ?, ?), ('nowhere', 'no-day', ?), "
        "('on-first', ?, ?)",
        {third, fixture.owner->key(), fixture.owner->key(), first, fixture.owner->key()});
    RetainedRecords<ScheduledParticipant> calls(production);
    retainScheduledParticipantsForParticipantUUID(production, calls.list(), fixture.owner->key());
    // The predicate is true only when the later call must move ahead of the earlier one; with < 0,
    // calls that compare equal stay as they are.
    mergeSort(calls.list(),
              [&](const ScheduledParticipantPtr& later, const ScheduledParticipantPtr& earlier) {
                  // The calls belong to one person, so the names tie and the date decides; the
                  // call on 'no-day' has no date to find and goes last.
                  return sortByLastNameFirstNameDate(production, *later, *earlier) < 0;
              });
    EXPECT_EQ(keysOf(calls.list()), QStringList({"on-first", "on-third", "nowhere"}));
}

}  // namespace
}  // namespace kestrin
