// Relocating a day on real files: the strips its entry listed ride with its block and keep their
// day, also when one of them left the day between the cut and the paste; that one is moved as
// its entry says, as is a strip of the day listed on its own as well.

#include "app/stripboard/schedule_relocation.h"
#include "app/stripboard/strip_board_schedule.h"
#include "schedule_fixture.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using test::ScheduleFixture;

TEST(ScheduleRelocation, ADaysStripStaysWithItAfterAnotherOfItsStripsLeftBeforePaste) {
    ScheduleFixture f;
    const QString board = f.boardWithoutCalendar();
    const QString day1 = f.day(board, 1, 1);
    const QString day2 = f.day(board, 2, 2);
    const QString day3 = f.day(board, 3, 3);
    const auto twelve = f.strip("12");
    const auto rig = f.strip("Rig lights", 3);
    const auto thirteen = f.strip("13");
    f.place(twelve, day1, 1);
    f.place(rig, day1, 2);
    f.place(thirteen, day1, 3);
    f.place(f.strip("15"), day2, 1);
    f.place(f.strip("16"), day3, 1);
    const auto schedule = f.open(board);
    const ScheduledEntities& rows = schedule->entities();
    ScheduleRelocation relocation(*schedule);
    // Cut day 1 with 13 picked on its own too: day 1, 12, Rig lights, 13, then 13 again.
    const QStringList cut = relocation.relocationList(
        {rows.firstDayRow(day1), rows.firstStripRow(thirteen->stripUUID())});
    ASSERT_EQ(cut.size(), 5);
    // Meanwhile 12 goes to day 2 (as a drag would take it).
    ASSERT_TRUE(relocation.insertSelectedItems(
        relocation.relocationList({rows.firstStripRow(twelve->stripUUID())}),
        rows.firstDayRow(day2)));
    ASSERT_EQ(f.linkDay(twelve->stripUUID()), day2);
    // Day 1 pasted above day 3: Rig lights, still day 1's own, rides with it; 12, gone from it,
    // and 13, listed on its own, go below day 3's row.
    ASSERT_TRUE(relocation.insertSelectedItems(cut, schedule->entities().firstDayRow(day3)));
    EXPECT_EQ(f.linkDay(rig->stripUUID()), day1);
    EXPECT_EQ(ScheduleFixture::listing(*schedule),
              (QStringList{"day 1", "15", "end 1", "day 2", "Rig lights", "end 2", "day 3", "12",
                           "13", "16", "end 3"}));
    EXPECT_EQ(f.fileListing(board), ScheduleFixture::listing(*schedule));
}

}  // namespace
}  // namespace tarvo
