// Tests of the stripboard window and the strip sort sheet, offscreen on real files: the window
// opened through its route shows its board, a later board still follows strip changes, the sort
// of a board with several days asks first and, answered, leaves one day sorted by scene; the
// sheet keeps a level's code when nothing is chosen in it; a board is prepared under the "Open
// Stripboard" sheet, gone once the board is shown.

#include "app/calendar_views/edit_day_view_controller.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/progress_view_controller.h"
#include "app/stripboard/boneyard_route.h"
#include "app/stripboard/schedule_model.h"
#include "app/stripboard/select_strip_styles_view_controller.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/strip_board_schedule_view_controller.h"
#include "app/stripboard/strip_sort_view_controller.h"
#include "app/stripboards/boneyard/unscheduled_view_controller.h"
#include "app/stripboards/strip_board_view_controller.h"
#include "app/stripboards/strip_boards_list.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_style.h"
#include "kestrin/records/strip_style_field.h"
#include "kestrin/stripboards/strip_style_changes.h"
#include "kestrin/strips/strip_changes.h"
#include "support/app/progress_watcher.h"
#include "support/app/temporary_home.h"
#include "support/app/widget_waiting.h"
#include "support/files/strips_fixture.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QSignalSpy>
#include <QToolButton>

namespace tarvo {
namespace {

// Each test gets its own fixture object, so the days, strips and styles it adds are not seen by
// the next one. Windows and views are locals of the test body and are therefore destroyed before
// the fixture's production, which they are built on.
class StripBoardWindowTest : public ::testing::Test {
protected:
    // Reads the rows the schedule holds in memory, not the file. A strip gives its title and a day
    // row the word "day"; a row of another kind, such as a day's end, is left out, so a listing
    // here is shorter than the schedule's own row count.
    QStringList titles(const StripBoardSchedule& schedule) {
        QStringList rows;
        for (const auto& entity : schedule.entities().rows()) {
            if (entity.isStrip()) {
                rows.append(entity.strip()->title());
            } else if (entity.isDay()) {
                rows.append(QStringLiteral("day"));
            }
        }
        return rows;
    }

    // Declared ahead of the files fixture because members are built in order and destroyed in
    // reverse: the temporary home is there before the files are made and goes after them.
    test::TemporaryHome home;
    test::StripsFixture f;
};

// One window is taken from its route's board to another one, then told of a strip change, which
// shows that the model's link to strip changes survives a change of board.
TEST_F(StripBoardWindowTest, TheRouteOpensTheBoardAndALaterBoardFollowsStripChanges) {
    const QString dayA = f.addDay(f.boardA, 1);
    const QString dayB = f.addDay(f.boardB, 1);
    const auto onA = f.addStrip(QStringLiteral("On A"));
    const auto onB = f.addStrip(QStringLiteral("On B"));
    f.place(onA->stripUUID(), dayA, 1);
    f.place(onB->stripUUID(), dayB, 1);
    StripBoardViewController window(f.production());
    window.setRouteArguments(
        QVariantMap{{StripBoardViewController::kStripBoardUUIDArgument, f.boardA}});
    ASSERT_TRUE(window.stripBoard());
    EXPECT_TRUE(titles(window.scheduleViewController()->schedule()).contains("On A"));

    window.setStripBoard(kestrin::getRecordForUUID<kestrin::StripBoard>(f.production(), f.boardB));
    StripBoardScheduleViewController& schedule = *window.scheduleViewController();
    // Row 0 is the day's own row, so the day's only strip stands at row 1.
    const auto listed = schedule.schedule().entities().stripAt(1);
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->title(), "On B");
    // The spy is attached only after board B is loaded, so what it counts comes from the strip
    // signal below and not from the loading.
    QSignalSpy changed(schedule.model(), &QAbstractItemModel::dataChanged);
    // The signal is sent by hand and nothing is written to the strip: the announcement alone must
    // make the model report changed rows. How many reports it makes is left open, hence at least
    // one.
    Q_EMIT f.production().changes<kestrin::StripChanges>().stripChanged(listed->stripUUID());
    EXPECT_GE(changed.count(), 1);
}

// Opened from the list of boards, the window keeps its board in the cache after the list lets it
// go, so the board's boneyard shares its record and follows its new styles.
TEST_F(StripBoardWindowTest, TheWindowHoldsItsBoardSoItsBoneyardSharesTheRecord) {
    auto list = std::make_unique<StripBoardsList>(f.production());
    list->refreshView();
    const kestrin::StripBoardPtr listed = list->listedStripBoard(f.boardA);
    ASSERT_TRUE(listed);
    StripBoardViewController window(f.production());
    window.setRouteArguments(
        QVariantMap{{StripBoardViewController::kStripBoardUUIDArgument, f.boardA}});
    // Records are compared as pointers here, so this asks for the very object the list holds, not
    // for another one with equal values.
    EXPECT_EQ(window.stripBoard(), listed);
    list.reset();
    EXPECT_EQ(kestrin::recordForUUID<kestrin::StripBoard>(f.production(), f.boardA), listed);
    UnscheduledViewController boneyard(f.production());
    boneyard.setRouteArguments({{kBoneyardRouteStripBoardUUIDKey, f.boardA}});
    EXPECT_EQ(boneyard.stripBoard(), window.stripBoard());
}

TEST_F(StripBoardWindowTest, ABoardIsPreparedUnderTheOpenStripboardSheet) {
    StripBoardViewController window(f.production());
    window.show();
    {
        // The watcher lives only in this block, so the one made further down starts with an empty
        // record. Comparing the whole list also means that exactly one sheet, with this title and
        // message, was shown.
        test::ProgressWatcher watcher;
        window.setStripBoard(
            kestrin::getRecordForUUID<kestrin::StripBoard>(f.production(), f.boardA));
        EXPECT_EQ(watcher.shown, QStringList{"Open Stripboard|Preparing Stripboard..."});
    }
    // Checked without waiting: the sheet must be gone by the time setStripBoard has returned,
    // since no events are run in between.
    EXPECT_FALSE(window.findChild<ProgressViewController*>());
    EXPECT_FALSE(QApplication::activeModalWidget());
    // Giving the window no board shows no sheet.
    test::ProgressWatcher watcher;
    window.setStripBoard(nullptr);
    EXPECT_TRUE(watcher.shown.isEmpty());
}

// Runs once for a board with a calendar and once for one without, with a new window and a new day
// each time, as the sheet has to learn from the window's schedule which of the two it is editing.
TEST_F(StripBoardWindowTest, TheWindowEditsADayWithItsScheduleAsTheSheetsDelegate) {
    const QString plain = f.addBoard(QStringLiteral("Plain"), f.mainUnitUUID, QString());
    for (const QString& board : {f.boardA, plain}) {
        const QString dayUUID = f.addDay(board, 1);
        StripBoardViewController window(f.production());
        window.setRouteArguments(
            QVariantMap{{StripBoardViewController::kStripBoardUUIDArgument, board}});
        window.show();
        const auto day = kestrin::getRecordForUUID<kestrin::StripBoardDay>(f.production(), dayUUID);
        EditDayViewController* sheet = window.editDay(day);
        ASSERT_TRUE(sheet);
        // The non-shooting mark only changes on a board with a calendar.
        EXPECT_EQ(sheet->stripBoardHasCalendar(), board == f.boardA);
        sheet->titleTextChanged(QStringLiteral("Harbour"));
        ASSERT_TRUE(sheet->save());
        // Asked of the file itself, so a title changed only in the record in memory would not
        // pass.
        EXPECT_EQ(f.file().queryText(
                      "SELECT Title FROM tblStripBoardDay WHERE StripBoardDayUUID = ?", {dayUUID}),
                  "Harbour");
        // The sheet leaves the window's children only once events have run. The result of the wait
        // is not used because the next line makes the same check and fails if the time ran out.
        test::waitFor([&] { return !window.findChild<EditDayViewController*>(); });
        EXPECT_FALSE(window.findChild<EditDayViewController*>());
    }
}

TEST_F(StripBoardWindowTest, SortingABoardOfSeveralDaysAsksThenSortsOneDayByScene) {
    const QString day1 = f.addDay(f.boardA, 1);
    const QString day2 = f.addDay(f.boardA, 2);
    // Each strip is its scene; placed against the script order.
    const QStringList order{"3", "2", "1"};
    // Strips "3" and "2" go on day 1 at places 1 and 2 and strip "1" on day 2 at place 3, so the
    // board reads day, 3, 2, day, 1. Each scene's order is its number, which makes 1, 2, 3 the
    // order a sort by scene must give.
    for (int i = 0; i < order.size(); ++i) {
        const auto strip = f.addStrip(order[i]);
        f.linkScene(strip->stripUUID(), f.addScene(order[i], order[i].toInt()), 1);
        f.place(strip->stripUUID(), i == 2 ? day2 : day1, i + 1);
    }
    StripBoardScheduleViewController view(f.production());
    view.setStripBoard(kestrin::getRecordForUUID<kestrin::StripBoard>(f.production(), f.boardA));
    view.sortStrips();
    ASSERT_TRUE(view.alert());
    EXPECT_EQ(view.alert()->alertName(), "sortStrips");

    // The answer is handed straight to the view instead of clicking the alert. It joins the days
    // before any sorting: one day is left already when the sort sheet opens.
    view.sortQuestionAnswered(AlertAnswer::Second);
    EXPECT_EQ(view.schedule().entities().dayCount(), 1);
    StripSortViewController* sheet = view.findChild<StripSortViewController*>();
    ASSERT_TRUE(sheet);
    sheet->chooseRow(1, StripSortLevels::kScene);
    // Stands for the sheet's own request to sort. The view sorts within the signal, so the rows
    // can be read on the next line.
    Q_EMIT sheet->wantsToSort(sheet);
    EXPECT_EQ(titles(view.schedule()), (QStringList{"day", "1", "2", "3"}));
    // The file must agree with the rows shown. Only days not flagged as deleted are counted, so a
    // day that was merely marked as deleted does not matter.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripBoardDay WHERE StripBoardUUID = ? AND "
                      "DeletedFlag = 0",
                      {f.boardA}),
              1);
}

TEST_F(StripBoardWindowTest, ChosenStripStylesAreSavedAndTheScheduleReadsThem) {
    kestrin::StripStyle style;
    style.setTitle(QStringLiteral("Wide"));
    style.setStripStyleType(1);
    ASSERT_TRUE(style.insertIntoDatabase(f.production(), true));
    kestrin::StripStyleField field;
    field.setStripStyleUUID(style.key());
    field.setFieldType(1);
    // Left edge 696 plus width 300 puts the field's right edge at 996, the figure the window
    // widths below follow from.
    field.setPositionLeft(996 - 300);
    field.setPositionTop(4);
    field.setWidth(300);
    ASSERT_TRUE(field.insertIntoDatabase(f.production(), true));
    StripBoardViewController window(f.production());
    window.setStripBoard(kestrin::getRecordForUUID<kestrin::StripBoard>(f.production(), f.boardA));
    // The width while no style is chosen for the board, to compare with the one after the choice.
    EXPECT_EQ(window.scheduleViewController()->minimumWindowWidth(), 1100);
    // The schedule's Strip Styles button opens the choice.
    window.scheduleViewController()->stripStylesButton()->click();
    auto* sheet = window.findChild<SelectStripStylesViewController*>();
    ASSERT_TRUE(sheet);
    // Index 1 is the style inserted above, as the key read back from the file confirms.
    sheet->sceneBasedStyles()->setCurrentIndex(1);
    sheet->save();
    EXPECT_EQ(f.file().queryText("SELECT SceneBasedStripStyleUUID FROM tblStripBoard WHERE "
                                 "StripBoardUUID = ?",
                                 {f.boardA}),
              style.key());
    // The field ends at 996: the window needs 1159.
    EXPECT_EQ(window.scheduleViewController()->minimumWindowWidth(), 1159);
    EXPECT_EQ(window.minimumWindowWidth(), 1159);
    // Only the height can be changed.
    EXPECT_EQ(window.minimumWidth(), 1159);
    EXPECT_EQ(window.maximumWidth(), 1159);
    // The field grows 100 points: a change of another style leaves the board as it was, a change
    // of its own style widens it.
    f.file().execute("UPDATE tblStripStyleField SET Width = 400 WHERE StripStyleFieldUUID = ?",
                     {field.key()});
    auto& styles = f.production().changes<kestrin::StripStyleChanges>();
    // The field was widened by plain SQL, which announces nothing, so the file already holds 400
    // while the schedule still uses 300. A signal for another style must leave it so.
    Q_EMIT styles.stripStyleChanged(QStringLiteral("another-style"));
    EXPECT_EQ(window.scheduleViewController()->minimumWindowWidth(), 1159);
    Q_EMIT styles.stripStyleChanged(style.key());
    // The right edge is now 696 + 400 = 1096. The window stays 163 wider than that edge, as it was
    // with 996 and 1159, which gives 1259.
    EXPECT_EQ(window.scheduleViewController()->minimumWindowWidth(), 1259);
}

TEST_F(StripBoardWindowTest, ALevelWithNothingChosenKeepsItsCode) {
    StripSortViewController sheet;
    StripSortLevels before;
    before.setLevel(1, StripSortLevels::kSet);
    before.setLevel(2, StripSortLevels::kDayNight);
    sheet.setLevels(before);
    sheet.chooseRow(1, StripSortLevels::kLocation);
    // Row -1 leaves the level's list with nothing selected. The code then comes from the levels
    // passed to chosenLevels, so level 2 stays at day/night while level 1 takes the newly chosen
    // location.
    sheet.chooseRow(2, -1);
    const StripSortLevels chosen = sheet.chosenLevels(before);
    EXPECT_EQ(chosen.level(1), StripSortLevels::kLocation);
    EXPECT_EQ(chosen.level(2), StripSortLevels::kDayNight);
    // Level 3 was neither set beforehand nor chosen in the sheet, so it comes back as none.
    EXPECT_EQ(chosen.level(3), StripSortLevels::kNone);
    const test::Screenshot shot =
        test::saveScreenshot(&sheet, QStringLiteral("stripboards/sort_sheet"));
    EXPECT_EQ(shot.size, sheet.size());
    EXPECT_FALSE(shot.texts.isEmpty());
}

}  // namespace
}  // namespace tarvo
