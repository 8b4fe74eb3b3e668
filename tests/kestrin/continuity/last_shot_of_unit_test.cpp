// The latest shot of the current user's unit: the last row, in facing-pages order, of the last of
// the unit's days (by board title and phase day) that has a shot.

#include "kestrin/crew/last_shot_of_unit.h"

#include "continuity_rows.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

TEST(LastShotOfUnit, IsTheLastRowOfTheUnitsLastDayWithAShot) {
    tarvo::test::ContinuityFile file;
    ASSERT_TRUE(file.isOpen());
    const QString mainUnit =
        file.queryText("SELECT UnitUUID FROM tblUnit WHERE MainUnitFlag = 1 AND DeletedFlag = 0");
    ASSERT_FALSE(mainUnit.isEmpty());
    EXPECT_EQ(lastShotUUIDForCurrentUser(file.production()), QString());
    // Without a day of the unit with shots, the regular shots without a day count.
    file.shot({"no-day", "1"});
    file.filmedTake("n", "no-day", 1, "camera-a", "2026-03-01 09:00:00");
    EXPECT_EQ(lastShotUUIDForCurrentUser(file.production()), QStringLiteral("no-day"));

    file.execute(
        "INSERT INTO tblStripBoard (StripBoardUUID, UnitUUID, Title) VALUES ('board-a', ?, 'A'), "
        "('board-b', ?, 'b'), ('board-other', 'other-unit', 'Z')",
        {mainUnit, mainUnit});
    file.day("b-1", 0, "board-b");
    file.day("a-2", 0, "board-a");
    file.day("z-1", 0, "board-other");
    file.execute("UPDATE tblStripBoardDay SET PhaseDayNumber = 2 WHERE StripBoardDayUUID = 'a-2'");
    file.execute("UPDATE tblStripBoardDay SET PhaseDayNumber = 1 WHERE StripBoardDayUUID = 'b-1'");
    file.shot({"a2-late", "5", "Regular", "a-2"});
    file.shot({"a2-early", "6", "Regular", "a-2"});
    file.filmedTake("late", "a2-late", 1, "camera-a", "2026-03-02 15:00:00");
    file.filmedTake("early", "a2-early", 1, "camera-a", "2026-03-02 09:00:00");
    file.shot({"other-unit", "9", "Regular", "z-1"});
    // Board "b" sorts after "A" without regard to case, but its day has no shot yet.
    EXPECT_EQ(lastShotUUIDForCurrentUser(file.production()), QStringLiteral("a2-late"));
    file.shot({"b1-wild", "1001", "Wild Track", "b-1"});
    // A day with a wild track only is chosen, and then has no rows of regular shots.
    EXPECT_EQ(lastShotUUIDForCurrentUser(file.production()), QString());
}

}  // namespace
}  // namespace kestrin
