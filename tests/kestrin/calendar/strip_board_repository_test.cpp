// Stripboards on a real file: finders through live days and placements, the board that schedules
// a strip, the counters the views ask, and the orders of boards.

#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/strips/unscheduled_strips.h"

#include "../stripboards/board_fixture.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/phase.h"
#include "kestrin/records/strip_board_approval.h"
#include "kestrin/records/strip_extra.h"
#include "kestrin/records/unit.h"
#include "support/files/record_keys.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::sortedKeysOf;

using tarvo::test::BoardFixture;

// A board holds a strip only through a chain in which both the placement and its day are live. The
// finder for all boards accepts the inactive board B, the one for active boards drops it, and C
// fails both because its day is deleted.
TEST(StripBoardRepository, BoardsOfAStripCountOnlyLiveDaysAndPlacements) {
    BoardFixture f;
    f.board("A");
    f.board("B", "unit-1", "phase-1", 0);
    f.board("C");
    f.day("a1", "A", 1);
    f.day("b1", "B", 1);
    // The day is deleted before pc is placed on it, so pc itself remains a live row and only a
    // check of the day can keep C out.
    EXPECT_TRUE(f.day("c1", "C", 1)->deleteFromDatabaseWithGroupUUID(QString()));
    f.strip("s1", "Scene 1");
    f.placement("pa", "a1", "s1", 1);
    f.placement("pb", "b1", "s1", 1);
    f.placement("pc", "c1", "s1", 1);
    f.add<StripExtra>("x", [](StripExtra& extra) {
        extra.setStripUUID("s1");
        extra.setExtraTypeUUID("crowd");
    });

    RetainedRecords<StripBoard> all(f.production());
    retainStripBoardsForStripUUID(f.production(), all.list(), "s1");
    EXPECT_EQ(sortedKeysOf(all.list()), (QStringList{"A", "B"}));
    RetainedRecords<StripBoard> active(f.production());
    retainActiveStripBoardsForStripUUID(f.production(), active.list(), "s1");
    EXPECT_EQ(sortedKeysOf(active.list()), QStringList{"A"});
    // The extra type leads to the strip, and from there the same chain of placements and days
    // leads to the boards, with inactive ones included.
    RetainedRecords<StripBoard> ofExtras(f.production());
    retainStripBoardsForExtraTypeUUID(f.production(), ofExtras.list(), "crowd");
    EXPECT_EQ(sortedKeysOf(ofExtras.list()), (QStringList{"A", "B"}));

    EXPECT_TRUE(anyStripsInStripBoardUUID(f.production(), "A"));
    // C still has a live placement row, but its day is deleted, so the board counts as having no
    // strips.
    EXPECT_FALSE(anyStripsInStripBoardUUID(f.production(), "C"));
}

// The pending board was made first and also holds s1, so the search has to pass over it and go on
// to the approved one. For s2 the pending board is the only candidate, and the result is null
// instead of a board that is not approved.
TEST(StripBoardRepository, AStripIsScheduledOnTheFirstActiveApprovedBoardHoldingIt) {
    BoardFixture f;
    f.board("pending");
    f.board("approved");
    // The approval row has no approved date, which is what makes the board pending. The other
    // board has no approval row at all, and that counts as approved.
    f.add<StripBoardApproval>("p",
                              [](StripBoardApproval& row) { row.setStripBoardUUID("pending"); });
    f.day("d-pending", "pending", 1);
    f.day("d-approved", "approved", 1);
    f.strip("s1", "Scene 1");
    f.strip("s2", "Scene 2");
    f.placement("p1", "d-pending", "s1", 1);
    f.placement("p2", "d-approved", "s1", 1);
    f.placement("p3", "d-pending", "s2", 2);

    const auto board = scheduledStripBoardForStripUUID(f.production(), "s1");
    ASSERT_TRUE(board);
    EXPECT_EQ(board->key(), "approved");
    EXPECT_EQ(scheduledStripBoardForStripUUID(f.production(), "s2"), nullptr);
}

// A strip is unscheduled until a day of the board holds it, so placing the single strip of the
// phase turns the answer from true to false.
TEST(StripBoardRepository, TheOwnerIsOfferedThePhasesSceneStripsThatNoDayHolds) {
    BoardFixture f;
    f.participant("owner", "Aino", "Owner", 1);
    // The current user is set before the first question, since the check is about what the file
    // owner is offered.
    f.production().setCurrentUser(loadRecord<Participant>(f.production(), "owner"));
    const auto board = f.board("A");
    f.day("d1", "A", 1);
    f.strip("s1", "Scene 1");
    EXPECT_TRUE(stripBoardHasUnscheduledStrips(f.production(), *board));
    f.placement("p1", "d1", "s1", 1);
    EXPECT_FALSE(stripBoardHasUnscheduledStrips(f.production(), *board));
}

// Each counter is asked once the deleted board has been given values that would change its answer,
// so a counter that forgot the deleted flag would fail here.
TEST(StripBoardRepository, CountersLeaveDeletedBoardsOut) {
    BoardFixture f;
    // With no boards in the file the first sort order is 1, not 0.
    EXPECT_EQ(newSortOrderForStripBoard(f.production()), 1);
    EXPECT_FALSE(anyStripBoards(f.production()));
    const auto a = f.board("A");
    a->setSortOrder(4);
    a->setNonSceneBasedStripStyleUUID("style-1");
    ASSERT_TRUE(a->save());
    const auto gone = f.board("gone", "unit-1", "phase-1", 0);
    // The next sort order is the highest live one plus 1. With 4 on the live board and 9 on the
    // deleted one, the answer must be 5 and not 10.
    gone->setSortOrder(9);
    gone->setSceneBasedStripStyleUUID("style-2");
    ASSERT_TRUE(gone->save());
    // This board is inactive but live, so it separates the counters that leave out deleted boards
    // from those that would also leave out inactive ones.
    f.board("inactive", "unit-1", "phase-1", 0);
    ASSERT_TRUE(gone->deleteFromDatabaseWithGroupUUID(QString()));

    EXPECT_EQ(newSortOrderForStripBoard(f.production()), 5);
    // style-1 is set on a live board as its style for strips that are not scenes, while style-2 is
    // used by the deleted board alone and is therefore free.
    EXPECT_TRUE(stripStyleInUse(f.production(), "style-1"));
    EXPECT_FALSE(stripStyleInUse(f.production(), "style-2"));
    // The count is 2 because the inactive board is counted along with A; only the deleted one is
    // left out.
    EXPECT_EQ(numberOfActiveStripBoardsForUnitUUID(f.production(), "unit-1"), 2);
    EXPECT_TRUE(anyStripBoards(f.production()));
    // The inactive board belongs to the same phase, yet the lookup answers with A. A phase without
    // boards gives null.
    EXPECT_EQ(getStripBoardForPhaseUUID(f.production(), "phase-1")->key(), "A");
    EXPECT_EQ(getStripBoardForPhaseUUID(f.production(), "phase-9"), nullptr);
}

// The second board is loaded so that its id is not simply that of the first row, and it is
// compared with SQLite's own rowid. A board that was never read from the file has row id 0.
TEST(StripBoardRepository, ABoardReadFromTheFileCarriesItsRowID) {
    BoardFixture f;
    f.board("A");
    f.board("B");
    StripBoard loaded;
    ASSERT_TRUE(loaded.loadFromPrimaryKey("B", f.production()));
    EXPECT_EQ(loaded.rowID(),
              f.count("SELECT rowid FROM tblStripBoard WHERE StripBoardUUID = 'B'"));
    EXPECT_NE(loaded.rowID(), 0);
    StripBoard made;
    EXPECT_EQ(made.rowID(), 0);
    // Where a printed report drew the board's heading: nothing until a report sets it.
    EXPECT_TRUE(loaded.reportRect().isNull());
    loaded.setReportRect(QRectF(36, 72, 540, 24));
    EXPECT_EQ(loaded.reportRect(), QRectF(36, 72, 540, 24));
}

// The order compares start date, then unit, then phase, then title, and each pair below differs
// first in the step it is meant to test.
TEST(StripBoardRepository, BoardsWithoutACalendarComeFirstThenByStartDateUnitPhaseAndTitle) {
    BoardFixture f;
    // The units' sort orders run against their keys, so a comparison by key instead of sort order
    // would give the opposite result.
    f.add<Unit>("unit-1", [](Unit& unit) { unit.setSortOrder(2); });
    f.add<Unit>("unit-2", [](Unit& unit) { unit.setSortOrder(1); });
    f.add<CalendarPhase>("early", [](CalendarPhase& phase) {
        phase.setCalendarUUID("cal-early");
        phase.setPhaseUUID("phase-1");
        phase.setStartDate("01/08/2024");
    });
    f.add<CalendarPhase>("late", [](CalendarPhase& phase) {
        phase.setCalendarUUID("cal-late");
        phase.setPhaseUUID("phase-1");
        phase.setStartDate("06/03/2024");
    });
    // The calendar is set and saved after the board is made, because the start date is found
    // through the board's calendar together with its phase.
    auto board = [&](const char* key, const char* unit, const char* calendar) {
        const auto record = f.board(key, unit);
        record->setCalendarUUID(calendar);
        EXPECT_TRUE(record->save());
        return record;
    };
    const auto none = board("none", "unit-1", "");
    const auto late = board("late", "unit-2", "cal-late");
    const auto early = board("early", "unit-1", "cal-early");
    const auto earlyOtherUnit = board("early-b", "unit-2", "cal-early");
    const auto earlyOtherTitle = board("Early-c", "unit-2", "cal-early");

    Production& p = f.production();
    // Stored dates have the month first: 06/03/2024 is 3 June. A board without a calendar has an
    // invalid date.
    EXPECT_EQ(startDate(p, *late), QDate(2024, 6, 3));
    EXPECT_FALSE(startDate(p, *none).isValid());
    EXPECT_EQ(sortByCalendarPhaseStartDateThenUnit(p, *none, *early), -1);
    // The late board belongs to unit-2, which sorts first, so the result of 1 shows that the date
    // is compared before the unit.
    EXPECT_EQ(sortByCalendarPhaseStartDateThenUnit(p, *late, *early), 1);
    // Both boards start on 8 January, so the units decide: unit-1 has sort order 2 and comes after
    // unit-2 with 1.
    EXPECT_EQ(sortByCalendarPhaseStartDateThenUnit(p, *early, *earlyOtherUnit), 1);
    // Date, unit and phase are equal here, which leaves the title. early-b goes before Early-c,
    // although a capital E (69) has a lower character code than a small e (101).
    EXPECT_EQ(sortByCalendarPhaseStartDateThenUnit(p, *earlyOtherUnit, *earlyOtherTitle), -1);
    EXPECT_EQ(sortByUnitThenPhase(p, *earlyOtherTitle, *earlyOtherTitle), 0);
}

}  // namespace
}  // namespace kestrin
