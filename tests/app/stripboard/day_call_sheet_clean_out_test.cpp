// The clean-out of a day's call-sheet data from its stripboard row, offscreen on a real file: a
// day whose row hides its call-sheet button (a board made inactive) loses its scheduled cast,
// actors cast as extras staying, and the change log's sharing indicators hear of it; a day that
// holds a call-sheet version, a row that offers its call sheet and a user who may not manage the
// unit's call sheets remove nothing.

#include "app/stripboard/schedule_model.h"
#include "app/stripboard/schedule_row_looks.h"
#include "app/stripboard/schedule_table_view.h"
#include "app/stripboard/strip_board_schedule_view_controller.h"
#include "kestrin/core/change_log_changes.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board.h"
#include "schedule_fixture.h"
#include "support/app/widget_waiting.h"
#include "support/event_waiting.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <QApplication>

namespace tarvo {
namespace {

using test::ScheduleFixture;

class DayCallSheetCleanOutTest : public ::testing::Test {
protected:
    // Day 1 with its cast scheduled and an actor cast as an extra; day 2 with its cast and a
    // call-sheet version.
    void SetUp() override {
        f.unitCalendar("03/03/2025", "03/31/2025", 10.0f, 0x7F);
        f.setEndOfDayRows(false);
        const QString day1 = f.day(f.boardA, 1, 1);
        const QString day2 = f.day(f.boardA, 2, 2);
        f.place(f.strip("12"), day1, 1);
        f.place(f.strip("14"), day2, 1);
        f.file().execute(
            "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, "
            "ShootDayActorType) VALUES ('cast1', ?, 1), ('asextra1', ?, 2), ('cast2', ?, 1)",
            {day1, day1, day2});
        f.file().execute(
            "INSERT INTO tblCallSheet (CallSheetUUID, StripBoardDayUUID, AttachmentUUID) "
            "VALUES ('version2', ?, '')",
            {day2});
    }
    // The board's schedule shown, its rows drawn and what they handed over run.
    std::unique_ptr<StripBoardScheduleViewController> show() {
        auto view = std::make_unique<StripBoardScheduleViewController>(f.production());
        view->resize(1100, 300);
        view->setStripBoard(
            kestrin::getRecordForUUID<kestrin::StripBoard>(f.production(), f.boardA));
        view->show();
        ScheduleTableView& table = *view->tableView();
        test::waitFor([&] { return table.visualRect(view->model()->index(3)).height() > 0; });
        test::runEventsFor(50);
        return view;
    }
    void makeBoardInactive() {
        const auto board = kestrin::getRecordForUUID<kestrin::StripBoard>(f.production(), f.boardA);
        board->setActiveFlag(0);
        ASSERT_TRUE(board->save());
    }
    QString deleted() {
        return f.file().queryText(
            "SELECT group_concat(ScheduledActorUUID || DeletedFlag, ' ') FROM (SELECT * FROM "
            "tblScheduledActor ORDER BY ScheduledActorUUID)");
    }

    ScheduleFixture f;
};

TEST_F(DayCallSheetCleanOutTest, ADayThatMayHaveNoCallSheetLosesItsScheduledCast) {
    test::SignalRecorder logged(f.production().changes<kestrin::ChangeLogChanges>(),
                                &kestrin::ChangeLogChanges::dataChangeLogged);
    {
        const auto offering = show();
        ASSERT_TRUE(offering->rowLook(0).callSheet);
        EXPECT_EQ(deleted(), QStringLiteral("asextra10 cast10 cast20"));
        EXPECT_EQ(logged.count(), 0);
    }
    makeBoardInactive();
    const auto view = show();
    ASSERT_FALSE(view->rowLook(0).callSheet);
    // Day 1's cast goes, its actor cast as an extra stays; day 2 holds a version and keeps all.
    EXPECT_EQ(deleted(), QStringLiteral("asextra10 cast11 cast20"));
    EXPECT_EQ(logged.count(), 1);
}

TEST_F(DayCallSheetCleanOutTest, AUserWhoMayNotManageTheCallSheetsRemovesNothing) {
    makeBoardInactive();
    f.signInAs(f.addParticipant(QStringLiteral("Ben"), QStringLiteral("B")));
    const auto view = show();
    ASSERT_FALSE(view->rowLook(0).callSheet);
    EXPECT_EQ(deleted(), QStringLiteral("asextra10 cast10 cast20"));
}

}  // namespace
}  // namespace tarvo
