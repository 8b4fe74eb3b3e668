// A day's cover sets written on a real production file: strips put in after every row the day
// ever had, each once; the day's change announced only when a row was written; the day announced
// once it has none left; an insert refused inside SQLite leaves no row.

#include "kestrin/stripboards/cover_set_writes.h"

#include "kestrin/calendar/cover_set_strip_repository.h"
#include "kestrin/stripboards/strip_board_changes.h"
#include "support/files/strips_fixture.h"
#include "support/log_capture.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// Writes and deletes a day's cover set strips through units of work, then checks the table by SQL
// and the signals that StripBoardChanges sends. The fixture holds one day on board A and two
// strips; added() does a whole write with its commit, while rows() counts the day's live rows.
// Each recorder is set up before the write it watches, since its count is compared before and
// after the commit.
class CoverSetWritesTest : public ::testing::Test {
protected:
    // True only when both the insert and the commit succeed; after a refused insert commit() is
    // not reached and the unit of work ends without it.
    bool added(const QStringList& stripUUIDs) {
        UnitOfWork work(f.production());
        return addCoverSetStrips(f.production(), day, stripUUIDs, work) && work.commit();
    }
    qint64 rows() {
        return f.count(
            "SELECT COUNT(*) FROM tblStripBoardDayCoverSetStrip WHERE StripBoardDayUUID = ? AND "
            "DeletedFlag = 0",
            {day});
    }

    tarvo::test::StripsFixture f;
    // Members are initialised in the order they are declared, so f has to stay above the day and
    // the strips made through it.
    QString day = f.addDay(f.boardA, 1);
    QString first = f.addStrip(QStringLiteral("1"))->stripUUID();
    QString second = f.addStrip(QStringLiteral("2"))->stripUUID();
};

TEST_F(CoverSetWritesTest, StripsGoInOnceAfterEveryRowAndAnEmptiedDayIsAnnounced) {
    ASSERT_TRUE(added({first, second, first}));
    EXPECT_EQ(rows(), 2);
    // The repeated strip takes no place: three UUIDs give two rows, and second stands at 2.
    EXPECT_EQ(f.count("SELECT SortOrder FROM tblStripBoardDayCoverSetStrip WHERE StripUUID = ?",
                      {second}),
              2);

    RecordList<StripBoardDayCoverSetStrip> listed;
    retainStripBoardDayCoverSetStripsForStripBoardDayUUID(f.production(), listed, day);
    const auto stripBoardDay = getRecordForUUID<StripBoardDay>(f.production(), day);
    tarvo::test::SignalRecorder spy(f.production().changes<StripBoardChanges>(),
                                    &StripBoardChanges::allCoverSetsDeleted);
    {
        UnitOfWork work(f.production());
        ASSERT_TRUE(deleteCoverSetStrips(f.production(), stripBoardDay, {listed.front()}, work));
        ASSERT_TRUE(work.commit());
    }
    // One of the two rows is still live, so the day is not announced as emptied.
    EXPECT_EQ(spy.count(), 0);
    {
        UnitOfWork work(f.production());
        ASSERT_TRUE(deleteCoverSetStrips(f.production(), stripBoardDay, {listed.back()}, work));
        EXPECT_EQ(spy.count(), 0);
        ASSERT_TRUE(work.commit());
    }
    EXPECT_EQ(spy.firstArguments(), std::vector<QString>{day});
    EXPECT_EQ(rows(), 0);
    releaseRecords(f.production(), listed, false);

    // A removed row's place is never given again.
    ASSERT_TRUE(added({first}));
    // The two deleted rows still hold 1 and 2, so the strip put in again gets 3, not 1.
    EXPECT_EQ(f.count("SELECT MAX(SortOrder) FROM tblStripBoardDayCoverSetStrip WHERE "
                      "DeletedFlag = 0"),
              3);
}

TEST_F(CoverSetWritesTest, OnlyAWrittenRowAnnouncesTheDaysChange) {
    tarvo::test::SignalRecorder spy(f.production().changes<StripBoardChanges>(),
                                    &StripBoardChanges::coverSetsChanged);
    ASSERT_TRUE(added({}));
    EXPECT_EQ(spy.count(), 0);
    ASSERT_TRUE(added({first}));
    EXPECT_EQ(spy.firstArguments(), std::vector<QString>{day});
}

TEST_F(CoverSetWritesTest, ARefusedInsertLeavesNoRow) {
    // The trigger lets the row with order 1 in and refuses the next one, so the failure comes with
    // a row already written; the count of 0 shows that it was taken back too.
    f.file().execute(
        "CREATE TRIGGER refuseSecond BEFORE INSERT ON tblStripBoardDayCoverSetStrip "
        "WHEN NEW.SortOrder = 2 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    tarvo::test::LogCapture log;
    EXPECT_FALSE(added({first, second}));
    EXPECT_EQ(rows(), 0);
}

}  // namespace
}  // namespace kestrin
