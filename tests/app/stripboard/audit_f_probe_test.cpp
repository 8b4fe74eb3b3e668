// Audit probes (audit-f), disabled: each fails on the code as it stands and shows a difference
// from its Part. Part 8.106: a relocated day keeps its strips when one of them left the day
// between Cut and Paste. Part 8.208: an end-of-day row whose red was lifted by a change of the
// day colours is red again once its day breaks are refreshed ("until the next refreshView").

#include "app/stripboard/schedule_relocation.h"
#include "app/stripboard/schedule_row_looks.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/strip_board_schedule_view_controller.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/settings/settings_changes.h"
#include "schedule_fixture.h"

#include <gtest/gtest.h>
#include <QTest>

namespace tarvo {
namespace {

using test::ScheduleFixture;

class AuditFProbe : public ::testing::Test {
protected:
    void SetUp() override {
        const QString period = f.unitCalendar("03/03/2025", "03/31/2025", 10.0f, 0x7F);
        f.block(period, "03/04/2025");
    }
    std::unique_ptr<StripBoardScheduleViewController> openView(const QString& board) {
        auto view = std::make_unique<StripBoardScheduleViewController>(f.production());
        view->resize(1100, 520);
        view->setStripBoard(kestrin::getRecordForUUID<kestrin::StripBoard>(f.production(), board));
        view->show();
        return view;
    }
    ScheduleFixture f;
};

TEST_F(AuditFProbe, DISABLED_ADaysStripStaysWithItAfterAnotherOfItsStripsLeftBeforePaste) {
    const QString board = f.boardWithoutCalendar();
    const QString day1 = f.day(board, 1, 1);
    const QString day2 = f.day(board, 2, 2);
    const QString day3 = f.day(board, 3, 3);
    const auto twelve = f.strip("12");
    const auto rig = f.strip("Rig lights", 3);
    f.place(twelve, day1, 1);
    f.place(rig, day1, 2);
    f.place(f.strip("15"), day2, 1);
    f.place(f.strip("16"), day3, 1);
    const auto view = openView(board);
    const ScheduledEntities& rows = view->schedule().entities();
    ScheduleRelocation relocation(view->schedule());
    // Cut day 1: its entry, then 12 and Rig lights.
    const QStringList cut = relocation.relocationList({rows.firstDayRow(day1)});
    ASSERT_EQ(cut.size(), 3);
    // Meanwhile 12 goes to day 2 (as a drag would take it).
    ASSERT_TRUE(relocation.insertSelectedItems(
        relocation.relocationList({rows.firstStripRow(twelve->stripUUID())}),
        rows.firstDayRow(day2)));
    ASSERT_EQ(f.linkDay(twelve->stripUUID()), day2);
    // Day 1 pasted above day 3: Rig lights, still day 1's own, rides with it.
    ASSERT_TRUE(relocation.insertSelectedItems(cut, view->schedule().entities().firstDayRow(day3)));
    EXPECT_EQ(f.linkDay(rig->stripUUID()), day1)
        << ScheduleFixture::listing(view->schedule()).join(", ").toStdString();
}

TEST_F(AuditFProbe, DISABLED_AnOverrunDaysRedComesBackWhenItsDayBreaksAreRefreshed) {
    const QString day1 = f.day(f.boardA, 1, 21);
    f.place(f.strip("13"), day1, 1);
    const auto view = openView(f.boardA);
    const auto endOfDayRow = [&] {
        const ScheduledEntities& rows = view->schedule().entities();
        for (int row = 0; row < rows.size(); ++row) {
            if (rows.isEndOfDay(row)) {
                return row;
            }
        }
        return -1;
    };
    ASSERT_GE(endOfDayRow(), 0);
    ASSERT_TRUE(view->rowLook(endOfDayRow()).overrun);
    Q_EMIT f.production().changes<kestrin::SettingsChanges>().productionDayBreakColorChanged();
    ASSERT_FALSE(view->rowLook(endOfDayRow()).overrun);
    // Day 1's day breaks refreshed: refreshView runs on its end-of-day row.
    view->refreshDayBreaksLater(
        {kestrin::getRecordForUUID<kestrin::StripBoardDay>(f.production(), day1)}, 0);
    QTest::qWait(200);
    EXPECT_TRUE(view->rowLook(endOfDayRow()).overrun);
}

}  // namespace
}  // namespace tarvo
