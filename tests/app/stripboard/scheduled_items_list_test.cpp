// Tests of the schedule's row list on real files: the order of head, days, strips and end-of-day
// rows, the end-of-day setting, the two day filters and who sees which strip.

#include "app/stripboard/strip_board_schedule.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "schedule_fixture.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using test::ScheduleFixture;

// Builds a small board in a real file and compares the schedule's rows, as text, with an expected
// order. SetUp fills boardA before each test and places nothing on boardB, so a test only adds
// what it varies. The schedule is built for the user signed in when the board is opened, so the
// visibility tests sign in first and open the board anew after each change. On a schedule that is
// already open, the filters are set first and refreshScheduledItems is called before the rows are
// read again.
class ScheduledItemsListTest : public ::testing::Test {
protected:
    // Two head strips; day 1 with two strips before its end-of-day row and one after; day 2 a
    // non-working day holding one strip.
    void SetUp() override {
        board = f.boardA;
        head1 = f.strip("H1");
        head2 = f.strip("H2");
        // H2 is placed before H1, and B before A below, so the expected lists come out right only
        // by sort order, not by order of insertion.
        f.place(head2, board, 2);
        f.place(head1, board, 1);
        day1 = f.day(board, 1, 1);
        day2 = f.day(board, 2, 0);
        const auto a = f.strip("A");
        const auto b = f.strip("B");
        const auto after = f.strip("C");
        const auto onDayOff = f.strip("D");
        f.place(b, day1, 2);
        f.place(a, day1, 1);
        // The last argument puts the strip behind the end-of-day row. C has sort order 1 like A,
        // yet is listed after B with its 2 as long as that row is shown.
        f.place(after, day1, 1, 1);
        f.place(onDayOff, day2, 1);
    }

    ScheduleFixture f;
    QString board;
    QString day1;
    QString day2;
    kestrin::StripPtr head1;
    kestrin::StripPtr head2;
};

TEST_F(ScheduledItemsListTest, ListsHeadDaysStripsAndEndOfDayRowsInOrder) {
    const auto schedule = f.open(board);
    EXPECT_EQ(ScheduleFixture::listing(*schedule),
              (QStringList{"H1", "H2", "day 1", "A", "B", "end 1", "C", "day 2", "D", "end 2"}));
}

TEST_F(ScheduledItemsListTest, WithoutEndOfDayRowsEveryLinkOfADayFollowsIt) {
    // Without the row the two parts of day 1 merge and sort order alone decides: A and C have 1, B
    // has 2, which gives A, C, B.
    f.setEndOfDayRows(false);
    const auto schedule = f.open(board);
    const QStringList rows = ScheduleFixture::listing(*schedule);
    EXPECT_FALSE(rows.contains("end 1"));
    // Equal sort orders keep the order the links were read in.
    EXPECT_EQ(rows, (QStringList{"H1", "H2", "day 1", "A", "C", "B", "day 2", "D"}));
}

TEST_F(ScheduledItemsListTest, FutureFilterWithNonWorkingDaysHiddenHidesTheDayOff) {
    const auto schedule = f.open(board);
    // Day 1 falls on 3 March and so is kept. Day 2 goes because it is a non-working day, and takes
    // strip D and its end row with it.
    schedule->setToday(QDate(2025, 3, 1));
    schedule->setShowingFutureDays(true);
    schedule->refreshScheduledItems();
    EXPECT_EQ(ScheduleFixture::listing(*schedule),
              (QStringList{"H1", "H2", "day 1", "A", "B", "end 1", "C"}));
    schedule->setShowingNonWorkingDays(true);
    schedule->refreshScheduledItems();
    EXPECT_TRUE(ScheduleFixture::listing(*schedule).contains("day 2"));
}

TEST_F(ScheduledItemsListTest, FutureFilterHidesDaysBeforeToday) {
    const auto schedule = f.open(board);
    schedule->setToday(QDate(2025, 3, 4));  // day 1 fell on 03/03/2025
    schedule->setShowingFutureDays(true);
    // With non-working days hidden, day 2 would be missing as well, and the list could not show
    // that only the date removed day 1.
    schedule->setShowingNonWorkingDays(true);
    schedule->refreshScheduledItems();
    EXPECT_EQ(ScheduleFixture::listing(*schedule),
              (QStringList{"H1", "H2", "day 2", "D", "end 2"}));
    // Today is still 4 March here, so day 1 returns only because the filter is off.
    schedule->setShowingFutureDays(false);
    schedule->refreshScheduledItems();
    EXPECT_TRUE(ScheduleFixture::listing(*schedule).contains("day 1"));
}

TEST_F(ScheduledItemsListTest, AnotherDepartmentsStripIsListedOnlyForItsDepartmentAndOwner) {
    const QString props = f.addDepartment("Props", 1);
    const QString wardrobe = f.addDepartment("Wardrobe", 2);
    const auto theirs = f.strip("Theirs", 3, 0, 0, props);
    const QString propMaster = f.addParticipant("Pekka", "Props", props);
    theirs->setStripOwnerUUID(propMaster);
    ASSERT_TRUE(theirs->save());
    f.place(theirs, day1, 3);
    const QString dresser = f.addParticipant("Dana", "Dresser", wardrobe);
    f.addMembership(dresser, f.mainUnitUUID, wardrobe, 1);
    f.signInAs(dresser);
    // The department is set on the current user's record, so the sign-in has to come before it.
    f.production().currentUser()->setPermissionsDepartmentUUID(wardrobe);
    EXPECT_FALSE(ScheduleFixture::listing(*f.open(board)).contains("Theirs"));

    // This user doesn't own the strip; sharing its department is enough to see it.
    const QString propAssistant = f.addParticipant("Aku", "Props", props);
    f.signInAs(propAssistant);
    f.production().currentUser()->setPermissionsDepartmentUUID(props);
    EXPECT_TRUE(ScheduleFixture::listing(*f.open(board)).contains("Theirs"));
    f.signInAs(propMaster);
    // The owner is given the other department on purpose, so that ownership alone has to make the
    // strip visible.
    f.production().currentUser()->setPermissionsDepartmentUUID(wardrobe);
    EXPECT_TRUE(ScheduleFixture::listing(*f.open(board)).contains("Theirs"));

    // The file owner of another department doesn't see it either.
    f.signInAs(f.owner->participantUUID());
    f.owner->setPermissionsDepartmentUUID(wardrobe);
    EXPECT_FALSE(ScheduleFixture::listing(*f.open(board)).contains("Theirs"));
}

TEST_F(ScheduledItemsListTest, MainStripsShowForOthersOnlyOnDaysWithACallSheet) {
    const QString crew = f.addParticipant("Ville", "Crew");
    f.signInAs(crew);
    // Head strips, day rows and end-of-day rows are listed for this user without a call sheet;
    // only the strips A, B, C and D inside the days are held back.
    EXPECT_EQ(ScheduleFixture::listing(*f.open(board)),
              (QStringList{"H1", "H2", "day 1", "end 1", "day 2", "end 2"}));
    f.file().execute(
        "INSERT INTO tblCallSheet (CallSheetUUID, StripBoardDayUUID, DeletedFlag) VALUES "
        "('sheet-1', ?, 0)",
        {day1});
    // The sheet belongs to day 1, so A, B and C appear, the one after the end-of-day row included,
    // while D on day 2 stays hidden.
    EXPECT_EQ(ScheduleFixture::listing(*f.open(board)),
              (QStringList{"H1", "H2", "day 1", "A", "B", "end 1", "C", "day 2", "end 2"}));
}

TEST_F(ScheduledItemsListTest, LinkOfAStripThatIsGoneIsDeletedByTheRebuild) {
    const auto gone = f.strip("Gone");
    const QString link = f.place(gone, day1, 3);
    f.file().execute("UPDATE tblStrip SET DeletedFlag = 1 WHERE StripUUID = ?", {gone->key()});
    const auto schedule = f.open(board);
    EXPECT_FALSE(ScheduleFixture::listing(*schedule).contains("Gone"));
    // The link's row is still in the table after the rebuild; deleting it means setting its flag
    // to 1.
    EXPECT_EQ(f.file().queryInteger(
                  "SELECT DeletedFlag FROM tblStripBoardDayStrip WHERE StripBoardDayStripUUID = ?",
                  {link}),
              1);
}

TEST_F(ScheduledItemsListTest, EmptyBoardAndHeadOnlyBoard) {
    EXPECT_TRUE(ScheduleFixture::listing(*f.open(f.boardB)).isEmpty());
    const auto alone = f.strip("Alone");
    // A strip is placed on the board itself or on a day, depending on the UUID passed; on the
    // board it becomes a head strip and needs no day.
    f.place(alone, f.boardB, 1);
    EXPECT_EQ(ScheduleFixture::listing(*f.open(f.boardB)), (QStringList{"Alone"}));
}

TEST_F(ScheduledItemsListTest, EveryListedRecordHoldsOneUseUntilCleanHouse) {
    const auto schedule = f.open(board);
    const auto strip = schedule->entities().stripAt(0);
    ASSERT_TRUE(strip);
    const qint64 uses = strip->userCount();
    EXPECT_GE(uses, 1);
    schedule->cleanHouseSchedule();
    EXPECT_TRUE(schedule->entities().isEmpty());
    // The pointer taken from the list is still held here, so its key can be read, but the
    // production no longer finds a record under that key.
    EXPECT_EQ(kestrin::recordForUUID<kestrin::Strip>(f.production(), strip->key()), nullptr);
}

}  // namespace
}  // namespace tarvo
