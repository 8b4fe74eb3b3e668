// Tests of the schedule's commands on real files, where a careless version loses strips: removing
// a day break carries every strip of the day (those after its end-of-day row too) to the day above
// or, without one, to the head of the board; clearing the day breaks spares the day receiving the
// strips; shelved and deleted strips leave only their rows; a copy is placed like its original; a
// dropped item that names no record adds no row.

#include "app/stripboard/schedule_commands.h"
#include "app/stripboard/schedule_insert_commands.h"
#include "app/stripboard/schedule_receiving.h"
#include "app/stripboard/schedule_relocation.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/stripboard_pasteboard.h"
#include "kestrin/records/strip_board_day_cover_set_strip.h"
#include "schedule_fixture.h"

#include <gtest/gtest.h>
#include <QRandomGenerator>

namespace tarvo {
namespace {

using test::ScheduleFixture;

class ScheduleCommandsTest : public ::testing::Test {
protected:
    // A board without a calendar: a head strip; day 1 with A, its end-of-day row and After1; day 2
    // with B, its end-of-day row and After2.
    void SetUp() override {
        board = f.boardWithoutCalendar();
        f.place(f.strip("Head"), board, 1);
        day1 = f.day(board, 1, 1);
        day2 = f.day(board, 2, 2);
        f.place(f.strip("A"), day1, 1);
        f.place(f.strip("After1"), day1, 1, 1);
        f.place(f.strip("B"), day2, 1);
        f.place(f.strip("After2"), day2, 1, 1);
    }

    QString key(const char* title) {
        return f.file().queryText("SELECT StripUUID FROM tblStrip WHERE Title = ?",
                                  {QString::fromLatin1(title)});
    }

    ScheduleFixture f;
    QString board;
    QString day1;
    QString day2;
};

TEST_F(ScheduleCommandsTest, RemovingADayBreakCarriesEveryStripOfTheDay) {
    // A cover set of day 2 stays with its deleted day: it joins no live day.
    kestrin::StripBoardDayCoverSetStrip coverSet;
    coverSet.setStripBoardDayUUID(day2);
    coverSet.setStripUUID(key("A"));
    coverSet.setSortOrder(1);
    ASSERT_TRUE(coverSet.insertIntoDatabase(f.production(), true));
    const auto schedule = f.open(board);
    ASSERT_TRUE(ScheduleCommands(*schedule).removeDayBreak(day2));
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDayCoverSetStrip WHERE "
                      "StripBoardDayUUID = ? AND DeletedFlag = 0",
                      {day2}),
              1);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDayCoverSetStrip WHERE "
                      "StripBoardDayUUID = ?",
                      {day1}),
              0);
    for (const char* title : {"B", "After2"}) {
        EXPECT_EQ(f.linkDay(key(title)), day1) << title;
    }
    EXPECT_EQ(f.fileListing(board).count("day 1"), 1);
    EXPECT_FALSE(f.fileListing(board).contains("day 2"));
    EXPECT_EQ(ScheduleFixture::listing(*schedule).join(' ').toStdString(),
              f.fileListing(board).join(' ').toStdString());

    // The first day has no day above: its strips go to the head of the board.
    ASSERT_TRUE(ScheduleCommands(*schedule).removeDayBreak(day1));
    for (const char* title : {"A", "After1", "B", "After2"}) {
        EXPECT_EQ(f.linkDay(key(title)), board) << title;
    }
    EXPECT_EQ(ScheduleFixture::listing(*schedule).join(' ').toStdString(),
              f.fileListing(board).join(' ').toStdString());
}

// Clearing the day breaks merges every day into the first day row (not row 0: a strip heads the
// board), then takes the board's days off away, all but the receiving first day, which stays
// even when it is a day off itself.
TEST_F(ScheduleCommandsTest, ClearingTheDayBreaksSparesTheReceivingFirstDay) {
    f.file().execute(
        "UPDATE tblStripBoardDay SET AccountingDayNumber = 0 WHERE StripBoardDayUUID = ?", {day1});
    const QString offDay = f.day(board, 3, 0);
    const auto schedule = f.open(board);
    ASSERT_TRUE(ScheduleCommands(*schedule).clearDayBreaks());
    const char* deleted = "SELECT DeletedFlag FROM tblStripBoardDay WHERE StripBoardDayUUID = ?";
    EXPECT_EQ(f.count(deleted, {day1}), 0);
    EXPECT_EQ(f.count(deleted, {day2}), 1);
    EXPECT_EQ(f.count(deleted, {offDay}), 1);
    EXPECT_EQ(f.linkDay(key("Head")), board);
    for (const char* title : {"A", "After1", "B", "After2"}) {
        EXPECT_EQ(f.linkDay(key(title)), day1) << title;
    }
    EXPECT_EQ(ScheduleFixture::listing(*schedule).join(' ').toStdString(),
              f.fileListing(board).join(' ').toStdString());
}

// The selected rows become strip keys for the operations: days among them are skipped, the rows
// of the strips shelved or deleted go, and the rest stay as the file lists them.
TEST_F(ScheduleCommandsTest, ShelvedAndDeletedStripsLeaveTheRowsAsTheFileListsThem) {
    const auto schedule = f.open(board);
    const auto rowOf = [&](const char* text) {
        return static_cast<int>(ScheduleFixture::listing(*schedule).indexOf(text));
    };
    ASSERT_TRUE(ScheduleCommands(*schedule).moveStripsToBoneyard(
        {rowOf("After1"), rowOf("day 2"), rowOf("Head")}));
    EXPECT_EQ(f.linkDay(key("After1")), QString());
    EXPECT_EQ(f.count("SELECT DeletedFlag FROM tblStrip WHERE Title = 'After1'"), 0);
    EXPECT_EQ(ScheduleFixture::listing(*schedule).join(' ').toStdString(),
              f.fileListing(board).join(' ').toStdString());
    EXPECT_EQ(rowOf("Head"), -1);

    ASSERT_TRUE(ScheduleCommands(*schedule).deleteStrips({rowOf("B"), rowOf("day 1")}));
    EXPECT_EQ(f.count("SELECT DeletedFlag FROM tblStrip WHERE Title = 'B'"), 1);
    EXPECT_EQ(ScheduleFixture::listing(*schedule).join(' ').toStdString(),
              f.fileListing(board).join(' ').toStdString());
    EXPECT_TRUE(ScheduleFixture::listing(*schedule).contains("day 1"));
}

TEST_F(ScheduleCommandsTest, ACopyIsPlacedLikeItsOriginal) {
    const auto schedule = f.open(board);
    struct Case {
        const char* title;
        QString day;
        qint64 afterEndOfDay;
    };
    for (const Case& c : {Case{"Head", board, 0}, Case{"After1", day1, 1}, Case{"A", day1, 0}}) {
        const int row = schedule->entities().firstStripRow(key(c.title));
        ASSERT_GE(row, 0);
        ASSERT_TRUE(ScheduleInsertCommands(*schedule).copyStripAtIndex(row));
        const auto copy = schedule->entities().stripAt(row + 1);
        ASSERT_TRUE(copy);
        EXPECT_NE(copy->stripUUID(), key(c.title));
        EXPECT_EQ(f.linkDay(copy->stripUUID()), c.day) << c.title;
        EXPECT_EQ(f.linkAfterEndOfDay(copy->stripUUID()), c.afterEndOfDay) << c.title;
    }
    EXPECT_EQ(ScheduleFixture::listing(*schedule), f.fileListing(board));
}

TEST_F(ScheduleCommandsTest, AnItemNamingNoRecordAddsNoRow) {
    const auto schedule = f.open(board);
    const int rows = schedule->entities().size();
    const QString missing = QStringLiteral("00000000-0000-0000-0000-000000000000");
    for (const QString& text :
         {QStringLiteral("UnscheduledStripBoardStrip:%1:%2").arg(board, missing),
          QStringLiteral("UnscheduledStripBoardBanner:%1:%2").arg(board, missing),
          QStringLiteral("StandardBanner:%1:%2").arg(board, missing),
          QStringLiteral("ScheduledStrip:%1:%2:3").arg(f.boardB, missing)}) {
        ScheduleReceiving(*schedule).performInsert({text}, 2);
        EXPECT_EQ(schedule->entities().size(), rows) << text.toStdString();
    }
    EXPECT_EQ(ScheduleFixture::listing(*schedule), f.fileListing(board));
}

TEST_F(ScheduleCommandsTest, RandomCommandsLeaveTheRowsAsTheFileListsThem) {
    f.place(f.strip("Banner", 2), day1, 3);
    const auto schedule = f.open(board);
    QRandomGenerator random(26);
    for (int step = 0; step < 120; ++step) {
        const int size = schedule->entities().size();
        const int row = size > 0 ? static_cast<int>(random.bounded(size)) : -1;
        const int command = static_cast<int>(random.bounded(6));
        const std::string before = ScheduleFixture::listing(*schedule).join(' ').toStdString();
        int target = -1;
        ScheduleInsertCommands inserts(*schedule);
        switch (command) {
            case 0:
                inserts.insertDayBreak(row);
                break;
            case 1:
                inserts.insertBlankBanner(row);
                break;
            case 2:
                inserts.insertStrip(row, random.bounded(2) ? 1 : 3);
                break;
            case 3:
                inserts.copyStripAtIndex(row);
                break;
            case 4:
                if (const auto day = schedule->entities().dayAt(row)) {
                    ScheduleCommands(*schedule).removeDayBreak(day->stripBoardDayUUID());
                }
                break;
            default: {
                ScheduleRelocation relocation(*schedule);
                const QStringList entries = relocation.relocationList({row});
                target = size > 0 ? static_cast<int>(random.bounded(size)) : -1;
                if (!entries.isEmpty() && !relocation.refusesStrips(entries, target)) {
                    relocation.insertSelectedItems(entries, target);
                }
            }
        }
        // A new strip without a day is shown until the rows are read again.
        if (command == 2) {
            schedule->refreshScheduledItems();
        }
        ASSERT_EQ(ScheduleFixture::listing(*schedule).join(' ').toStdString(),
                  f.fileListing(board).join(' ').toStdString())
            << "after command " << command << " at row " << row << " (to " << target << "), step "
            << step << ", from " << before;
    }
}

}  // namespace
}  // namespace tarvo
