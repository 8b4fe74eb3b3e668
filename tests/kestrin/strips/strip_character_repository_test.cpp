// The cast of strips on a real file: the finders, the removal of a character from a strip, and the
// order of rows by where their strips stand in the schedule.

#include "kestrin/strips/strip_character_repository.h"

#include "../stripboards/board_fixture.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/phase.h"
#include "kestrin/records/strip.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::BoardFixture;

StripCharacterPtr addRow(BoardFixture& f, const QString& key, const QString& strip,
                         const QString& character = "c1") {
    return f.add<StripCharacter>(key, [&](StripCharacter& row) {
        row.setStripUUID(strip);
        row.setCharacterUUID(character);
    });
}

TEST(StripCharacters, RemovingACharacterTakesEveryRowOfItOnTheStrip) {
    BoardFixture f;
    f.strip("s1", "Scene 1");
    addRow(f, "r1", "s1");
    addRow(f, "r2", "s1");
    addRow(f, "r3", "s1", "c2");
    ASSERT_TRUE(deleteCharacterUUIDFromStrip(f.production(), "c1", "s1"));

    RetainedRecords<StripCharacter> live(f.production());
    retainStripCharactersForStripUUID(f.production(), live.list(), "s1");
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0]->key(), "r3");
    RetainedRecords<StripCharacter> deleted(f.production());
    retainDeletedStripCharactersForStripUUID(f.production(), deleted.list(), "s1");
    EXPECT_EQ(deleted.size(), 2u);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblDataChangeLog"), 0);  // not published
}

TEST(StripCharacters, ACharactersRowsOnABoardComeOnceWhateverTheDays) {
    BoardFixture f;
    f.board("A");
    f.day("d1", "A", 1);
    f.day("d2", "A", 2);
    f.strip("s1", "Scene 1");
    f.strip("s2", "Scene 2");
    addRow(f, "r1", "s1");
    addRow(f, "r2", "s2");
    f.placement("p1", "d1", "s1", 1);
    f.placement("p2", "d2", "s1", 1);
    RetainedRecords<StripCharacter> rows(f.production());
    retainStripCharactersForCharacterUUIDInStripBoardUUID(f.production(), rows.list(), "c1", "A");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->key(), "r1");
}

// Scene strips of phase 1 and 2; on board A (active, approved, on a calendar) s1 on day 2, s2 and
// s3 on day 1 in that order; s4 on no board.
TEST(StripCharacters, ThePhaseScheduleOrdersByPhaseThenBoardDayAndPlace) {
    BoardFixture f;
    f.add<Phase>("phase-1", [](Phase& phase) { phase.setSortOrder(1); });
    f.add<Phase>("phase-2", [](Phase& phase) { phase.setSortOrder(2); });
    const auto board = f.board("A");
    board->setCalendarUUID("cal");
    ASSERT_TRUE(board->save());
    f.add<CalendarPhase>("cp", [](CalendarPhase& phase) {
        phase.setCalendarUUID("cal");
        phase.setPhaseUUID("phase-1");
        phase.setStartDate("03/04/2024");
    });
    f.day("d1", "A", 1);
    f.day("d2", "A", 2);
    for (const char* strip : {"s1", "s2", "s3", "s4"}) {
        f.strip(strip, strip);
    }
    f.strip("late", "late", QString(), "phase-2");
    f.placement("p1", "d2", "s1", 1);
    f.placement("p2", "d1", "s2", 1);
    f.placement("p3", "d1", "s3", 2);
    const auto r1 = addRow(f, "r1", "s1");
    const auto r2 = addRow(f, "r2", "s2");
    const auto r3 = addRow(f, "r3", "s3");
    const auto r4 = addRow(f, "r4", "s4");
    const auto later = addRow(f, "r5", "late");

    Production& p = f.production();
    EXPECT_EQ(sortByPhaseSchedule(p, *later, *r4), 1);  // phase first, whatever the schedule
    EXPECT_EQ(sortByPhaseSchedule(p, *r4, *r1), -1);    // no board before a board
    EXPECT_EQ(sortByPhaseSchedule(p, *r2, *r3), -1);    // same day: the place on it
    EXPECT_EQ(sortByPhaseSchedule(p, *r3, *r2), 1);
    EXPECT_EQ(sortByPhaseSchedule(p, *r1, *r2), 1);  // other days of the board: by date
    EXPECT_EQ(sortByPhaseSchedule(p, *r2, *r1), -1);
}

}  // namespace
}  // namespace kestrin
