// The last scheduled date on a real file: a board's own phase reaches its last shoot day, the
// calendar's other phases their whole duration; boards without a calendar or phase, inactive
// boards and phases without a start give nothing; a published file reports only after a schedule
// change was logged.

#include "kestrin/online/last_scheduled_date.h"

#include "support/files/production_file.h"
#include "support/zone_guard.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

class LastScheduledDateTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(file.isOpen()) << file.error().toStdString();
        // Calendar "cal" has the board's own phase "main" from 03/01/2021 and "extra" from
        // 03/20/2021 for 5 days; "bare" has no start date.
        file.execute(
            "INSERT INTO tblCalendarPhase (CalendarPhaseUUID, CalendarUUID, PhaseUUID, StartDate, "
            "DurationDays, DeletedFlag) VALUES "
            "('cp1', 'cal', 'main', '2021-03-01 00:00:00', 30, 0), "
            "('cp2', 'cal', 'extra', '2021-03-20 00:00:00', 5, 0), "
            "('cp3', 'cal', 'bare', '0001-01-01 00:00:00', 90, 0)");
        addBoard("board", "cal", "main", 1);
        file.execute(
            "INSERT INTO tblStripBoardDay (StripBoardDayUUID, StripBoardUUID, PhaseDayNumber, "
            "DeletedFlag) VALUES ('d1', 'board', 3, 0), ('d2', 'board', 10, 0), "
            "('d3', 'board', 7, 0)");
    }

    void addBoard(const char* board, const char* calendar, const char* phase, int active) {
        file.execute(
            "INSERT INTO tblStripBoard (StripBoardUUID, CalendarUUID, PhaseUUID, ActiveFlag, "
            "DeletedFlag) VALUES (?, ?, ?, ?, 0)",
            {QString::fromLatin1(board), QString::fromLatin1(calendar), QString::fromLatin1(phase),
             QString::number(active)});
    }

    tarvo::test::ProductionFile file;
};

TEST_F(LastScheduledDateTest, TheLatestOfTheBoardsLastDayAndTheCalendarsOtherPhases) {
    // The board's own phase gives 03/10/2021; the other phase 03/24/2021, which is later.
    EXPECT_EQ(lastScheduledDate(file.production()), QDate(2021, 3, 24));
    file.execute("UPDATE tblCalendarPhase SET DurationDays = 1 WHERE CalendarPhaseUUID = 'cp2'");
    // 03/20/2021 against the board's own 03/10/2021.
    EXPECT_EQ(lastScheduledDate(file.production()), QDate(2021, 3, 20));
    file.execute(
        "UPDATE tblCalendarPhase SET StartDate = '0001-01-01 00:00:00' WHERE "
        "CalendarPhaseUUID = 'cp2'");
    EXPECT_EQ(lastScheduledDate(file.production()), QDate(2021, 3, 10));
}

TEST_F(LastScheduledDateTest, TheDateIsTheCalendarDayInAnyTimeZone) {
    for (const char* zone : {"Pacific/Kiritimati", "Asia/Tokyo", "America/Los_Angeles"}) {
        const tarvo::test::ZoneGuard guard(zone);
        EXPECT_EQ(lastScheduledDate(file.production()), QDate(2021, 3, 24)) << zone;
    }
}

TEST_F(LastScheduledDateTest, BoardsThatGiveNoDate) {
    file.execute("DELETE FROM tblStripBoard");
    addBoard("no calendar", "", "main", 1);
    addBoard("no phase", "cal", "", 1);
    addBoard("inactive", "cal", "main", 0);
    EXPECT_EQ(lastScheduledDate(file.production()), std::nullopt);
}

TEST_F(LastScheduledDateTest, APublishedFileReportsOnlyAfterAScheduleChange) {
    ASSERT_TRUE(file.production().setPublishedDate(QStringLiteral("01/09/2020")));
    ASSERT_TRUE(file.production().save());
    file.execute("DELETE FROM tblDataChangeLog");
    file.execute(
        "INSERT INTO tblDataChangeLog (ChangeType, TableName, RecordUUID, ColumnName) VALUES "
        "('U', 'tblStrip', 's1', 'Title')");
    EXPECT_EQ(lastScheduledDate(file.production()), std::nullopt);
    file.execute(
        "INSERT INTO tblDataChangeLog (ChangeType, TableName, RecordUUID, ColumnName) VALUES "
        "('U', 'tblStripBoardDay', 'd2', 'PhaseDayNumber')");
    EXPECT_EQ(lastScheduledDate(file.production()), QDate(2021, 3, 24));
}

}  // namespace
}  // namespace kestrin
