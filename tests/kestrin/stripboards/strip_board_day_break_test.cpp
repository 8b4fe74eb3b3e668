// A day break put into a board on a real file: the strips below the point move to the new day,
// numbered as the schedule showed them, the later days move one place on, at the head the new day
// goes ahead of day 1; the change is announced once after the commit, and a refused write leaves
// file and memory as they were.

#include "kestrin/stripboards/strip_board_day_break.h"

#include "board_fixture.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/stripboards/strip_board_changes.h"
#include "support/files/refused_writes.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <memory>

namespace kestrin {
namespace {

using tarvo::test::BoardFixture;
using tarvo::test::SignalRecorder;

// Board A with end-of-day rows: h1 at the head (3); day 1 holds a1, a2, a3 (1, 2, 3) and after
// its end-of-day row e1 (4); day 2 holds b1 (1).
class StripBoardDayBreakTest : public ::testing::Test {
protected:
    void SetUp() override { build(); }

    void build() {
        file = std::make_unique<BoardFixture>();
        BoardFixture& f = *file;
        setSettingValueForKey(f.production(), "Y", QString::fromLatin1(TRIncludeEndOfDayBanner));
        f.board("A");
        f.day("d1", "A", 1, 1);
        f.day("d2", "A", 2, 2);
        for (const char* strip : {"h1", "a1", "a2", "a3", "e1", "b1"}) {
            f.strip(strip, strip);
        }
        f.placement("ph1", "A", "h1", 3);
        f.placement("pa1", "d1", "a1", 1);
        f.placement("pa2", "d1", "a2", 2);
        f.placement("pa3", "d1", "a3", 3);
        f.placement("pe1", "d1", "e1", 4);
        f.placement("pb1", "d2", "b1", 1);
        f.file.execute(
            "UPDATE tblStripBoardDayStrip SET AfterEndOfDayBannerFlag = 1 WHERE StripUUID = 'e1'");
    }

    BoardFixture& f() { return *file; }

    // The live days of the board as "day#number" in their order, the new one called "new".
    QString days() {
        QString listed = f().file.queryText(
            "SELECT GROUP_CONCAT(day, ',') FROM (SELECT StripBoardDayUUID || '#' || "
            "PhaseDayNumber AS day FROM tblStripBoardDay WHERE StripBoardUUID = 'A' AND "
            "DeletedFlag = 0 ORDER BY PhaseDayNumber)");
        return made ? listed.replace(made->stripBoardDayUUID(), "new") : listed;
    }
    bool insert(const DayPosition& at) {
        UnitOfWork work(f().production());
        made = insertDayBreak(f().production(), "A", at, nullptr, work);
        if (!made || !work.commit()) {
            work.rollback();
            made = nullptr;
            return false;
        }
        return true;
    }

    std::unique_ptr<BoardFixture> file;
    StripBoardDayPtr made;
};

TEST_F(StripBoardDayBreakTest, TheStripsBelowThePointMoveToTheNewDayAndLaterDaysMoveOn) {
    const struct {
        const char* name;
        DayPosition at;
        QStringList onNew;
        QStringList onFirst;
        QStringList atHead;
        const char* days;
    } cases[] = {
        // Mid-day: a2, a3 and e1 after the end-of-day row follow the new day's.
        {"mid-day",
         {"d1", 1, false},
         {"a2:1", "a3:2", "e1:3e"},
         {"a1:1"},
         {"h1:3"},
         "d1#1,new#2,d2#3"},
        // At a day's first strip: every strip of the day moves, the day stays empty.
        {"at a day's first strip",
         {"d2", 0, false},
         {"b1:1"},
         {"a1:1", "a2:2", "a3:3", "e1:4e"},
         {"h1:3"},
         "d1#1,d2#2,new#3"},
        // After the end-of-day row: the strips there move and keep their side.
        {"after the end-of-day row",
         {"d1", 0, true},
         {"e1:1e"},
         {"a1:1", "a2:2", "a3:3"},
         {"h1:3"},
         "d1#1,new#2,d2#3"},
        // At the head: the new day goes ahead of day 1; the head keeps its strips.
        {"at the head",
         {"A", 0, false},
         {},
         {"a1:1", "a2:2", "a3:3", "e1:4e"},
         {"h1:3"},
         "new#0,d1#1,d2#2"},
    };
    for (const auto& insertion : cases) {
        SCOPED_TRACE(insertion.name);
        build();
        SignalRecorder spy(f().production().changes<StripBoardChanges>(),
                           &StripBoardChanges::stripBoardScheduleChanged);
        made = nullptr;
        ASSERT_TRUE(insert(insertion.at));
        EXPECT_EQ(f().placedOnDay(made->stripBoardDayUUID()), insertion.onNew);
        EXPECT_EQ(f().placedOnDay("d1"), insertion.onFirst);
        EXPECT_EQ(f().placedOnDay("A"), insertion.atHead);
        EXPECT_EQ(days(), insertion.days);
        EXPECT_EQ(spy.count(), 1);
    }
}

TEST_F(StripBoardDayBreakTest, ARefusedWriteLeavesTheFileAndTheRecordsAsTheyWere) {
    // The last write: the placement of e1 moving to the new day.
    const char* trigger =
        "CREATE TRIGGER refuse BEFORE UPDATE OF StripBoardDayUUID ON tblStripBoardDayStrip WHEN "
        "NEW.StripUUID = 'e1' BEGIN SELECT RAISE(ABORT, 'refused'); END";
    RetainedRecords<StripBoardDayStrip> placements(f().production());
    retainStripBoardDayStripsForStripBoardUUID(f().production(), placements.list(), "A");
    retainStripBoardDayStripsForStripBoardDayUUID(f().production(), placements.list(), "A");
    RetainedRecords<StripBoardDay> held(f().production());
    retainStripBoardDaysForStripBoardUUID(f().production(), held.list(), "A");
    const QStringList before = f().placedOnDay("d1") + f().placedOnDay("d2");
    const QString daysBefore = days();
    tarvo::test::forEachRefusedWrite(f().file, trigger, [&] {
        SignalRecorder spy(f().production().changes<StripBoardChanges>(),
                           &StripBoardChanges::stripBoardScheduleChanged);
        EXPECT_FALSE(insert({"d1", 1, false}));
        EXPECT_EQ(f().placedOnDay("d1") + f().placedOnDay("d2"), before);
        EXPECT_EQ(days(), daysBefore);
        EXPECT_EQ(spy.count(), 0);
        for (const StripBoardDayStripPtr& placement : placements) {
            EXPECT_EQ(
                placement->stripBoardDayUUID() + ":" + QString::number(placement->sortOrder()),
                f().file.queryText("SELECT StripBoardDayUUID || ':' || SortOrder FROM "
                                   "tblStripBoardDayStrip WHERE StripBoardDayStripUUID = ?",
                                   {placement->key()}));
        }
        for (const StripBoardDayPtr& day : held) {
            EXPECT_EQ(QString::number(day->phaseDayNumber()),
                      f().file.queryText(
                          "SELECT PhaseDayNumber FROM tblStripBoardDay WHERE StripBoardDayUUID = ?",
                          {day->key()}));
        }
    });
}

TEST_F(StripBoardDayBreakTest, ADayNotOnTheBoardIsRefused) {
    f().board("B");
    f().day("x1", "B", 1, 1);
    EXPECT_FALSE(insert({"x1", 0, false}));
    EXPECT_EQ(days(), "d1#1,d2#2");
}

}  // namespace
}  // namespace kestrin
