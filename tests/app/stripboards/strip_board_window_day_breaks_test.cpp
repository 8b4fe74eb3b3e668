// The stripboard window's Day Breaks button, offscreen on real files: a board whose strips all
// have a duration is cut into days at once; otherwise the user is offered a run of days (the
// calendar phase's working days, or 30 without any calendar) and only "OK" makes them; a board
// that has days already asks whether to keep a copy before its day breaks are cleared.

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/strip_board_schedule_view_controller.h"
#include "app/stripboards/strip_board_view_controller.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "support/app/modal_alert_driver.h"
#include "support/app/widget_waiting.h"

#include "../stripboard/schedule_fixture.h"

#include <gtest/gtest.h>
#include <QPushButton>
#include <QToolButton>

namespace tarvo {
namespace {

using test::ScheduleFixture;

// Clicks the schedule's day-break button in an opened stripboard window and checks the days that
// result, both in the database and in the rows the window lists. A case first builds its board,
// strips and days in the fixture, then opens the window on that board. clickDayBreaks() hands back
// the question, or null, and the case answers it through the alert's buttons, which are numbered
// from 1. A further modal question is answered by a driver that has to be in place before the
// click that raises it.
class StripBoardWindowDayBreaksTest : public ::testing::Test {
protected:
    std::unique_ptr<StripBoardViewController> open(const QString& board) {
        auto window = std::make_unique<StripBoardViewController>(f.production());
        // The board is passed as a route argument before the window is shown, so the window comes
        // up on that board.
        window->setRouteArguments(
            QVariantMap{{StripBoardViewController::kStripBoardUUIDArgument, board}});
        window->show();
        return window;
    }
    // Clicks the button; the question it put up, or null when it asked nothing.
    static AlertViewController* clickDayBreaks(StripBoardViewController& window) {
        StripBoardScheduleViewController& schedule = *window.scheduleViewController();
        // An alert from an earlier click may still be held by the controller. Only an object other
        // than this one, and visible, counts as the answer to the present click.
        AlertViewController* before = schedule.alert();
        schedule.insertDayBreaksButton()->click();
        AlertViewController* asked = schedule.alert();
        return asked != before && asked && asked->isVisible() ? asked : nullptr;
    }
    qint64 days(const QString& board) {
        // Days taken away keep their rows with DeletedFlag set, so the count has to leave those
        // out.
        return f.count(
            "SELECT COUNT(*) FROM tblStripBoardDay WHERE StripBoardUUID = ? AND DeletedFlag = 0",
            {board});
    }
    qint64 dayOf(const kestrin::StripPtr& strip) {
        return f.phaseDayNumber(f.linkDay(strip->stripUUID()));
    }
    static QStringList rows(StripBoardViewController& window) {
        return ScheduleFixture::listing(window.scheduleViewController()->schedule());
    }

    ScheduleFixture f;
};

TEST_F(StripBoardWindowDayBreaksTest, StripsThatAllHaveADurationAreCutIntoDaysWithoutAQuestion) {
    f.setEndOfDayRows(false);
    const QString board = f.boardWithoutCalendar();
    // 2.0 hours are 120 minutes, which two strips of 60 fill exactly: S1 still belongs to day 1
    // and S2 opens day 2.
    kestrin::setSettingValueForKey(f.production(), QStringLiteral("2.0"),
                                   QString::fromLatin1(kestrin::TRDefaultStripBoardHoursPerDay));
    const QString day = f.day(board, 1, 1);
    std::vector<kestrin::StripPtr> strips;
    for (int i = 0; i < 5; ++i) {
        strips.push_back(f.strip(QStringLiteral("S%1").arg(i), 1, 60));
        f.place(strips.back(), day, i + 1);
    }
    const auto window = open(board);
    EXPECT_EQ(clickDayBreaks(*window), nullptr);
    // Two hours a day: two strips a day.
    EXPECT_EQ(days(board), 3);
    EXPECT_EQ(dayOf(strips[1]), 1);
    EXPECT_EQ(dayOf(strips[2]), 2);
    EXPECT_EQ(dayOf(strips[4]), 3);
    EXPECT_EQ(rows(*window),
              (QStringList{"day 1", "S0", "S1", "day 2", "S2", "S3", "day 3", "S4"}));
}

TEST_F(StripBoardWindowDayBreaksTest, WithoutAnyCalendarThirtyDaysAreOfferedAndOnlyOKMakesThem) {
    const QString board = f.boardWithoutCalendar();
    const auto untimed = f.strip(QStringLiteral("Untimed"));
    f.place(untimed, f.day(board, 1, 1), 1);
    // Flags every calendar of the production as deleted, so no phase is left to give a number of
    // working days.
    f.file().execute("UPDATE tblCalendar SET DeletedFlag = 1");
    const auto window = open(board);
    AlertViewController* asked = clickDayBreaks(*window);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->alertName(), QStringLiteral("insert30DayBreaksOnly"));
    EXPECT_EQ(asked->title(), QStringLiteral("Insert Day Breaks"));
    EXPECT_TRUE(asked->message().contains(QStringLiteral("a total of 30 day breaks")));
    asked->button(2)->click();  // Cancel
    // Cancel leaves the single day the board started with, and the next click asks again.
    EXPECT_EQ(days(board), 1);

    asked = clickDayBreaks(*window);
    ASSERT_TRUE(asked);
    asked->button(1)->click();  // OK
    // 30 is the total, not the number added: the day that was already there counts among them.
    EXPECT_EQ(days(board), 30);
    // The new breaks go in ahead of the strip, which moves from day 1 to the last day of the run.
    EXPECT_EQ(dayOf(untimed), 30);
    EXPECT_EQ(rows(*window).last(2), (QStringList{"Untimed", "end 30"}));
}

TEST_F(StripBoardWindowDayBreaksTest, OnACalendarTheRunLastsThePhasesWorkingDays) {
    f.unitCalendar("03/03/2025", "03/31/2025", 10.0f, 0x7F);
    // March 3 to 31 spans 29 days, but the phase's duration is set to 4. Four days in the result
    // therefore show that the run follows the phase and not the calendar's span.
    f.file().execute("UPDATE tblCalendarPhase SET DurationDays = 4");
    const auto untimed = f.strip(QStringLiteral("Untimed"));
    f.place(untimed, f.day(f.boardA, 1, 1), 1);
    const auto window = open(f.boardA);
    AlertViewController* asked = clickDayBreaks(*window);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->alertName(), QStringLiteral("insertDayBreaksOnly"));
    asked->button(1)->click();
    EXPECT_EQ(days(f.boardA), 4);
    EXPECT_EQ(dayOf(untimed), 4);
}

TEST_F(StripBoardWindowDayBreaksTest, ABoardWithDaysAsksWhetherToKeepACopyBeforeClearingThem) {
    f.setEndOfDayRows(false);
    struct Case {
        const char* name;
        qint64 button;       // of "Clear Day Breaks"
        qint64 modalAnswer;  // of "Remove Day Breaks" (asked after "No Copy" only)
        qint64 daysLeft;
        qint64 copies;
    };
    // Each board starts with two days. Cancelling, or refusing the second question, leaves both;
    // confirming it, or making a copy, leaves one. Only the copy adds a board.
    for (const Case& c : {Case{"cancel", 3, 0, 2, 0}, Case{"no copy, then no", 2, 1, 2, 0},
                          Case{"no copy, then yes", 2, 2, 1, 0}, Case{"make a copy", 1, 0, 1, 1}}) {
        SCOPED_TRACE(c.name);
        // The cases share one production, so each title is unique and the copies can be counted
        // per case by title.
        const QString title = QStringLiteral("Board %1").arg(c.name);
        const QString board = f.boardWithoutCalendar(title);
        const auto a = f.strip(QStringLiteral("A"));
        const auto b = f.strip(QStringLiteral("B"));
        f.place(a, f.day(board, 1, 1), 1);
        f.place(b, f.day(board, 2, 2), 1);
        const auto window = open(board);
        AlertViewController* asked = clickDayBreaks(*window);
        ASSERT_TRUE(asked);
        EXPECT_EQ(asked->title(), QStringLiteral("Clear Day Breaks"));
        EXPECT_EQ(asked->buttonCaption(1), QStringLiteral("Make a Copy"));
        // Created before the click because a modal question has to be answered while the click is
        // still being handled. In the cases without one the answer of 0 goes unused.
        test::ModalAlertDriver driver(c.modalAnswer);
        asked->button(c.button)->click();
        EXPECT_EQ(driver.titles(),
                  c.button == 2 ? QStringList{"Remove Day Breaks"} : QStringList());
        EXPECT_EQ(days(board), c.daysLeft);
        // Clearing removes the break and not the strips: B moves up behind A on day 1.
        const QStringList expected = c.daysLeft == 1 ? QStringList{"day 1", "A", "B"}
                                                     : QStringList{"day 1", "A", "day 2", "B"};
        EXPECT_EQ(f.fileListing(board), expected);
        EXPECT_EQ(rows(*window), expected);
        // The board under test keeps its key and is the one cleared; the copy is recognised by its
        // title with " Original" added.
        EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoard WHERE Title = ? AND DeletedFlag = 0",
                          {title + QStringLiteral(" Original")}),
                  c.copies);
    }
}

}  // namespace
}  // namespace tarvo
