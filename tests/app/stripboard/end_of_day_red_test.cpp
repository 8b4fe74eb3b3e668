// The red text of an overrunning day's end-of-day row, offscreen on real files: a change of the
// work days' or the days off's colours lifts it on the rows of such days already made, not on a
// row first made afterwards; it comes back once the day's rows are refreshed (after a strip of
// the day was relocated, or every day after a relocated day), not when the rows are read again
// after the relocation.

#include "app/stripboard/schedule_relocation.h"
#include "app/stripboard/schedule_row_looks.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/strip_board_schedule_view_controller.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/settings/settings_changes.h"
#include "schedule_fixture.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QTest>
#include <memory>

namespace tarvo {
namespace {

using test::ScheduleFixture;

class EndOfDayRedTest : public ::testing::Test {
protected:
    // A calendar working every day of a phase of no days: every shoot day overruns it.
    void SetUp() override {
        period = f.unitCalendar("03/03/2025", "03/31/2025", 10.0f, 0x7F);
        const auto phase =
            kestrin::getRecordForUUID<kestrin::CalendarPhase>(f.production(), f.calendarPhaseUUID);
        ASSERT_TRUE(phase);
        phase->setDurationDays(0);
        ASSERT_TRUE(phase->save());
    }
    QString overrunDay(qint64 phaseDayNumber, const QString& title) {
        const QString day = f.day(f.boardA, phaseDayNumber, phaseDayNumber);
        f.place(f.strip(title), day, 1);
        return day;
    }
    // The view, not shown: only the looks a test asks for are made.
    void openView() {
        view = std::make_unique<StripBoardScheduleViewController>(f.production());
        view->resize(1100, 520);
        view->setStripBoard(
            kestrin::getRecordForUUID<kestrin::StripBoard>(f.production(), f.boardA));
    }
    int endOfDayRow(const QString& dayUUID) const {
        const ScheduledEntities& rows = view->schedule().entities();
        for (int row = 0; row < rows.size(); ++row) {
            if (rows.isEndOfDay(row) &&
                rows.at(row).endOfDay()->stripBoardDay()->stripBoardDayUUID() == dayUUID) {
                return row;
            }
        }
        return -1;
    }
    bool red(const QString& dayUUID) const { return view->rowLook(endOfDayRow(dayUUID)).overrun; }
    kestrin::RecordList<kestrin::StripBoardDay> days(const QStringList& keys) {
        kestrin::RecordList<kestrin::StripBoardDay> list;
        for (const QString& key : keys) {
            list.push_back(kestrin::getRecordForUUID<kestrin::StripBoardDay>(f.production(), key));
        }
        return list;
    }

    ScheduleFixture f;
    QString period;
    std::unique_ptr<StripBoardScheduleViewController> view;
};

// Each colour change lifts the red of the rows of its own kind of day already made; a row made
// afterwards is red, and a lifted one is red again once its day's rows are refreshed.
TEST_F(EndOfDayRedTest, AColourChangeLiftsTheRedOfTheRowsMadeOfItsKindOfDayUntilRefreshed) {
    f.block(period, "03/04/2025");
    const QString working = overrunDay(1, "12");
    const QString blocked = overrunDay(2, "13");
    const QString later = overrunDay(3, "14");
    auto& settings = f.production().changes<kestrin::SettingsChanges>();
    const struct {
        void (kestrin::SettingsChanges::*changed)();
        bool workingRed, blockedRed;
    } cases[] = {{&kestrin::SettingsChanges::productionDayBreakColorChanged, false, true},
                 {&kestrin::SettingsChanges::productionBlockedColorChanged, true, false}};
    for (const auto& c : cases) {
        openView();
        ASSERT_TRUE(red(working));
        ASSERT_TRUE(red(blocked));
        ASSERT_TRUE(view->rowLook(endOfDayRow(blocked)).title.startsWith("End of Day - "));
        Q_EMIT(settings.*c.changed)();
        EXPECT_EQ(red(working), c.workingRed);
        EXPECT_EQ(red(blocked), c.blockedRed);
        EXPECT_TRUE(red(later));
        // Drawn again, a lifted row stays as it is.
        Q_EMIT settings.productionBannerColorChanged();
        EXPECT_EQ(red(working), c.workingRed);
        view->refreshDayBreaksLater(days({working, blocked}), 0);
        QTest::qWait(50);
        EXPECT_TRUE(red(working));
        EXPECT_TRUE(red(blocked));
    }
}

TEST_F(EndOfDayRedTest, AnOverrunDaysRedComesBackWhenItsDayBreaksAreRefreshed) {
    const QString day1 = overrunDay(1, "13");
    openView();
    ASSERT_TRUE(red(day1));
    Q_EMIT f.production().changes<kestrin::SettingsChanges>().productionDayBreakColorChanged();
    ASSERT_FALSE(red(day1));
    // Day 1's day breaks refreshed: its end-of-day row is refreshed.
    view->refreshDayBreaksLater(days({day1}), 0);
    QTest::qWait(200);
    EXPECT_TRUE(red(day1));
}

// A relocated strip refreshes the rows of the days it left and joined, half a second later; the
// other days' rows keep their lifted red. A relocated day refreshes every day's rows.
TEST_F(EndOfDayRedTest, ARelocationRefreshesOnlyTheDaysItChanged) {
    const QString untouched = overrunDay(1, "12");
    const QString left = overrunDay(3, "14");
    const QString joined = overrunDay(4, "15");
    openView();
    for (const QString& day : {untouched, left, joined}) {
        ASSERT_TRUE(red(day));
    }
    Q_EMIT f.production().changes<kestrin::SettingsChanges>().productionDayBreakColorChanged();
    ScheduleRelocation relocation(view->schedule());
    const ScheduledEntities& rows = view->schedule().entities();
    ASSERT_TRUE(relocation.insertSelectedItems(
        relocation.relocationList({rows.firstDayRow(left) + 1}), rows.firstDayRow(joined)));
    EXPECT_FALSE(red(untouched));
    QTest::qWait(700);
    EXPECT_FALSE(red(untouched));
    EXPECT_TRUE(red(left));
    EXPECT_TRUE(red(joined));
    const test::Screenshot shot = test::saveScreenshot(
        view.get(), QStringLiteral("stripboard/end_of_day_red_after_a_strip_paste"));
    EXPECT_EQ(shot.size, view->size());

    Q_EMIT f.production().changes<kestrin::SettingsChanges>().productionDayBreakColorChanged();
    ASSERT_FALSE(red(untouched));
    ASSERT_TRUE(relocation.insertSelectedItems(
        relocation.relocationList({rows.firstDayRow(joined)}), rows.firstDayRow(left)));
    for (const QString& day : {untouched, left, joined}) {
        EXPECT_TRUE(red(day));
    }
}

}  // namespace
}  // namespace tarvo
