// The stripboard window's schedule through the real application, offscreen: a day's cover sets
// open as one sheet that Done takes away, and only a day that has some is marked and opens them;
// relocating a day through the Production menu shows its "Recalculating..." sheet and lands the day
// just above the row chosen; a strip copied from its strip window lands right after its original
// while the board's window is open, and off the board once it is closed; a closed board leaves no
// rows behind.

#include "app/shell/app_controller.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/main_menu.h"
#include "app/strip_editor/strip_window.h"
#include "app/stripboard/schedule_model.h"
#include "app/stripboard/schedule_row_delegate.h"
#include "app/stripboard/schedule_row_looks.h"
#include "app/stripboard/schedule_table_view.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/strip_board_schedule_view_controller.h"
#include "app/stripboards/boneyard/cover_sets_view_controller.h"
#include "app/stripboards/strip_board_view_controller.h"
#include "board_window_fixture.h"
#include "kestrin/calendar/cover_set_strip_repository.h"
#include "kestrin/core/finder_text.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_cover_set_strip.h"
#include "kestrin/stripboards/cover_set_writes.h"
#include "support/app/document_windows.h"
#include "support/app/progress_watcher.h"
#include "support/app/widget_waiting.h"
#include "support/screenshot.h"

#include "../stripboard/schedule_fixture.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace tarvo {
namespace {

const kestrin::FinderText kLivePlacementsOfStrip(
    "SELECT COUNT(*) FROM tblStripBoardDayStrip WHERE StripUUID = ? AND DeletedFlag = 0");

// The visible dialogs of the application.
QList<QDialog*> visibleDialogs() {
    QList<QDialog*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) {
            shown.append(dialog);
        }
    }
    return shown;
}

// The menu item, validated and chosen on the board's window as the menu bar does.
bool chooseOnBoard(test::BoardWindowFixture& fixture, const char* outlet) {
    fixture.openActiveBoard();
    QAction* item = fixture.shell().app().mainMenu().item(QString::fromLatin1(outlet));
    if (!item || !fixture.shell().app().validateMenuItem(item)) {
        return false;
    }
    item->trigger();
    return true;
}

class StripBoardWindowScheduleTest : public ::testing::Test {
protected:
    StripBoardScheduleViewController& schedule() { return *window->scheduleViewController(); }
    ScheduleTableView& table() { return *schedule().tableView(); }
    // The strip becomes a cover set of the day.
    void addCoverSet(const QString& dayUUID, const kestrin::StripPtr& strip) {
        kestrin::StripBoardDayCoverSetStrip record;
        record.setStripBoardDayUUID(dayUUID);
        record.setStripUUID(strip->stripUUID());
        record.setSortOrder(1);
        ASSERT_TRUE(record.insertIntoDatabase(f.production(), true));
    }
    QRect rowRect(int row) { return table().visualRect(schedule().model()->index(row)); }
    void openWindow() {
        window = f.openActiveBoard();
        ASSERT_TRUE(window);
        ASSERT_TRUE(test::waitFor([this] { return rowRect(0).height() > 0; }));
    }

    test::BoardWindowFixture f;
    StripBoardViewController* window = nullptr;
};

// While the production can't be written (its file still being checked, a job writing) a strip
// pulled on the board starts no drag that its drop could only refuse: the refusal is told at once,
// with why, and the strip stays where it was.
TEST_F(StripBoardWindowScheduleTest, AStripPulledWhileTheProductionCantBeWrittenIsRefusedAtOnce) {
    openWindow();
    const QString note = QStringLiteral("A job is writing to this production.");
    f.document().beginWritingJob(note);
    bool told = false;
    QObject::connect(&schedule(), &StripBoardScheduleViewController::dropRefusalShown,
                     [&told] { told = true; });
    // Were a drag started after all, the release ends it.
    QTimer release;
    release.setSingleShot(true);
    QObject::connect(&release, &QTimer::timeout,
                     [this] { QTest::mouseRelease(table().viewport(), Qt::LeftButton); });
    release.start(2000);
    // Pulled as a selected row is: pressed, then moved twice (the first move readies the drag).
    table().selectionModel()->select(schedule().model()->index(1),
                                     QItemSelectionModel::ClearAndSelect);
    const QPoint start = rowRect(1).center();
    QTest::mousePress(table().viewport(), Qt::LeftButton, {}, start);
    QTest::mouseMove(table().viewport(), start + QPoint(0, rowRect(1).height()));
    QTest::mouseMove(table().viewport(), start + QPoint(0, 3 * rowRect(1).height()));
    ASSERT_TRUE(test::waitFor([&] { return told; }));
    ASSERT_NE(schedule().alert(), nullptr);
    EXPECT_TRUE(schedule().alert()->message().contains(note))
        << schedule().alert()->message().toStdString();
    QTest::mouseRelease(table().viewport(), Qt::LeftButton, {}, start);
    EXPECT_EQ(f.placementsOf(f.first->stripUUID()), QStringList{QStringLiteral("1:1")});
    schedule().alert()->alertPanelButtonClicked(1);
    f.document().endWritingJob();
}

TEST_F(StripBoardWindowScheduleTest, CoverSetsOpenAsOneSheetThatDoneTakesAway) {
    f.giveBoardACalendar();
    addCoverSet(f.day1, f.third);
    openWindow();
    ASSERT_EQ(schedule().model()->index(0).data(ScheduleModel::DayButtonRole).toInt(),
              static_cast<int>(ScheduleModel::DayButton::CoverSets));
    QTest::mouseClick(table().viewport(), Qt::LeftButton, Qt::NoModifier,
                      ScheduleRowDelegate::dayButtonRect(rowRect(0)).center());
    ASSERT_TRUE(test::waitFor([] { return !visibleDialogs().isEmpty(); }));
    const QList<QDialog*> shown = visibleDialogs();
    ASSERT_EQ(shown.size(), 1);
    auto* sheet = qobject_cast<CoverSetsViewController*>(shown.front());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(QApplication::activeModalWidget(), sheet);
    EXPECT_EQ(sheet->parentWidget(), window);
    const test::Screenshot shot =
        test::saveScreenshot(sheet, QStringLiteral("stripboards/cover_sets_sheet"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Done")));

    auto* done = sheet->findChild<QPushButton*>(QStringLiteral("cmdDone"));
    ASSERT_TRUE(done);
    done->click();
    EXPECT_TRUE(test::waitFor([] { return visibleDialogs().isEmpty(); }));
    // Nothing modal is left over the board.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(chooseOnBoard(f, "mnuVShowBoneyard"));
}

// Only a day with cover sets carries the mark and opens them: the button of a day without any
// does nothing, and the day whose last cover set goes loses its mark.
TEST_F(StripBoardWindowScheduleTest, OnlyADayWithCoverSetsIsMarkedAndOpensThem) {
    f.giveBoardACalendar();
    addCoverSet(f.day1, f.third);
    openWindow();
    const int marked = schedule().schedule().entities().firstDayRow(f.day1);
    const int plain = schedule().schedule().entities().firstDayRow(f.day2);
    ASSERT_GE(marked, 0);
    ASSERT_GT(plain, marked);
    EXPECT_TRUE(schedule().rowLook(marked).coverSets);
    EXPECT_FALSE(schedule().rowLook(plain).coverSets);
    const test::Screenshot shot =
        test::saveScreenshot(window, QStringLiteral("stripboards/day_cover_sets_mark"));
    EXPECT_FALSE(shot.path.isEmpty());
    EXPECT_EQ(schedule().model()->index(plain).data(ScheduleModel::DayButtonRole).toInt(),
              static_cast<int>(ScheduleModel::DayButton::CoverSets));
    QTest::mouseClick(table().viewport(), Qt::LeftButton, Qt::NoModifier,
                      ScheduleRowDelegate::dayButtonRect(rowRect(plain)).center());
    EXPECT_FALSE(test::waitFor([] { return !visibleDialogs().isEmpty(); }, 300));

    // The day's cover sets are all removed: its row loses the mark.
    const auto day = kestrin::getRecordForUUID<kestrin::StripBoardDay>(f.production(), f.day1);
    kestrin::RetainedRecords<kestrin::StripBoardDayCoverSetStrip> rows(f.production());
    kestrin::retainStripBoardDayCoverSetStripsForStripBoardDayUUID(f.production(), rows.list(),
                                                                   f.day1);
    ASSERT_EQ(rows.list().size(), 1u);
    kestrin::UnitOfWork work(f.production());
    ASSERT_TRUE(kestrin::deleteCoverSetStrips(f.production(), day, rows.list(), work));
    ASSERT_TRUE(work.commit());
    EXPECT_FALSE(schedule().rowLook(marked).coverSets);
}

// A placement of a strip gone from the file, on a day or at the board's head, goes when the board
// opens; the board's own strips keep theirs and show.
TEST_F(StripBoardWindowScheduleTest, PlacementsOfAStripGoneFromTheFileGoWhenTheBoardOpens) {
    auto gone = std::make_shared<kestrin::Strip>();
    gone->setStripUUID(QStringLiteral("no-such-strip"));
    f.place(gone, f.day1, 3);
    f.place(gone, f.board, 1);
    ASSERT_EQ(f.placementsOf(gone->stripUUID()), QStringList{QStringLiteral("1:3")});
    openWindow();
    EXPECT_TRUE(f.placementsOf(gone->stripUUID()).isEmpty());
    EXPECT_EQ(kestrin::integerForQuery(f.production(), kLivePlacementsOfStrip, {gone->stripUUID()}),
              std::optional<qint64>(0));
    EXPECT_EQ(f.placementsOf(f.first->stripUUID()), QStringList{QStringLiteral("1:1")});
    int strips = 0;
    for (int row = 0; row < schedule().model()->rowCount(); ++row) {
        strips += schedule().schedule().entities().stripAt(row) ? 1 : 0;
    }
    EXPECT_EQ(strips, 3);
}

// Closing the board gives its rows back at once, not when the next board opens; opened again it
// shows them all.
TEST_F(StripBoardWindowScheduleTest, AClosedBoardLeavesNoRowsAndOpensAgainWhole) {
    openWindow();
    const kestrin::StripBoardPtr board = schedule().stripBoard();
    ASSERT_TRUE(board);
    const int rows = schedule().model()->rowCount();
    ASSERT_GT(rows, 3);
    window->setStripBoard(nullptr);
    EXPECT_EQ(schedule().model()->rowCount(), 0);
    EXPECT_FALSE(schedule().stripBoard());
    window->setStripBoard(board);
    EXPECT_EQ(schedule().model()->rowCount(), rows);
}

// A relocated day takes its strips along, the block moved as one: moved one by one after the
// day, as a step-by-step move of each listed strip would, the first would land above the moved
// day's row and the others on the day above, strips torn off their day.
TEST(StripBoardWindowRelocationTest,
     ItShowsItsSheetAndADayLandsJustAboveTheChosenRowWithItsStrips) {
    struct Case {
        const char* name;
        const char* day;       // the day relocated: "day1" or "day2"
        const char* selected;  // the row chosen: a strip's title or a day
        QStringList rows;      // as the window shows them afterwards, the file alike
    };
    // Before: day 1, Harbour, Lighthouse, end 1, day 2, Ferry, end 2.
    const Case cases[] = {
        // Up above a strip of the day before: that strip follows the day's own strips.
        {"up onto a strip",
         "day2",
         "Lighthouse",
         {"day 1", "Harbour", "end 1", "day 2", "Ferry", "end 2", "Lighthouse"}},
        // Down above the other day's strip: the day goes after it and takes the strip.
        {"down onto a strip",
         "day1",
         "Ferry",
         {"day 1", "end 1", "day 2", "Harbour", "Lighthouse", "end 2", "Ferry"}},
        // Above a day row: just before that day.
        {"onto a day",
         "day2",
         "day1",
         {"day 1", "Ferry", "end 1", "day 2", "Harbour", "Lighthouse", "end 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::BoardWindowFixture fresh;
        StripBoardViewController* board = fresh.openActiveBoard();
        ASSERT_TRUE(board);
        StripBoardScheduleViewController& view = *board->scheduleViewController();
        StripBoardSchedule& rows = view.schedule();
        ASSERT_EQ(
            test::ScheduleFixture::listing(rows),
            (QStringList{"day 1", "Harbour", "Lighthouse", "end 1", "day 2", "Ferry", "end 2"}));
        const auto rowOf = [&](const QString& text) {
            if (text == QLatin1String("day1") || text == QLatin1String("day2")) {
                return rows.entities().firstDayRow(text == QLatin1String("day1") ? fresh.day1
                                                                                 : fresh.day2);
            }
            for (int row = 0; row < rows.entities().size(); ++row) {
                if (rows.entities().isStrip(row) && rows.entities().stripAt(row)->title() == text) {
                    return row;
                }
            }
            return -1;
        };
        const auto selectRow = [&](int row) {
            view.tableView()->selectionModel()->select(view.model()->index(row),
                                                       QItemSelectionModel::ClearAndSelect);
        };
        selectRow(rowOf(QString::fromLatin1(c.day)));
        ASSERT_TRUE(chooseOnBoard(fresh, "mnuSSRelocateSelecteditems"));
        selectRow(rowOf(QString::fromLatin1(c.selected)));
        test::ProgressWatcher watcher;
        ASSERT_TRUE(chooseOnBoard(fresh, "mnuSSInsertSelectedItems"));
        EXPECT_EQ(watcher.shown, QStringList{"Updating Stripboard|Recalculating..."});
        // Taken down once the paste has returned to the event loop.
        EXPECT_TRUE(test::waitFor([&] { return !board->findChild<ProgressViewController*>(); }));
        EXPECT_EQ(test::ScheduleFixture::listing(rows), c.rows);
        // The file holds what the window shows.
        rows.refreshScheduledItems();
        EXPECT_EQ(test::ScheduleFixture::listing(rows), c.rows);
        EXPECT_TRUE(view.cutAndPasteItems().isEmpty());
    }
}

TEST_F(StripBoardWindowScheduleTest, ACopyLandsAfterItsOriginalWhileTheBoardIsOpenElseNoneIsMade) {
    openWindow();
    // The strip window of Harbour, opened from the board.
    const int harbour = schedule().schedule().entities().firstStripRow(f.first->stripUUID());
    QTest::mouseDClick(table().viewport(), Qt::LeftButton, Qt::NoModifier,
                       rowRect(harbour).center());
    const auto strips = test::openWindowsOf<StripWindow>(f.document());
    ASSERT_EQ(strips.size(), 1u);
    StripWindow* strip = strips.front();
    ASSERT_EQ(strip->stripUUID(), f.first->stripUUID());
    const auto copy = [strip] {
        strip->cmdCopyStrip()->click();
        ASSERT_TRUE(strip->openQuestion());
        EXPECT_EQ(strip->openQuestion()->alertName(), QStringLiteral("copyStrip"));
        strip->openQuestion()->button(1)->click();  // Yes
    };

    const qint64 before = f.liveStripCount();
    copy();
    // The copy stands right after Harbour on day 1 and in the strip window's list; the window
    // keeps showing Harbour.
    EXPECT_EQ(f.liveStripCount(), before + 1);
    EXPECT_EQ(strip->stripUUID(), f.first->stripUUID());
    const QStringList listed = strip->stripsList().uuids();
    const QString onBoard = listed.value(listed.indexOf(f.first->stripUUID()) + 1);
    ASSERT_FALSE(onBoard.isEmpty());
    ASSERT_NE(onBoard, f.second->stripUUID());
    EXPECT_EQ(f.placementsOf(onBoard), QStringList{"1:2"});
    EXPECT_EQ(f.placementsOf(f.second->stripUUID()), QStringList{"1:3"});
    const ScheduledEntities& rows = schedule().schedule().entities();
    ASSERT_EQ(rows.stripAt(harbour)->stripUUID(), f.first->stripUUID());
    ASSERT_TRUE(rows.stripAt(harbour + 1));
    EXPECT_EQ(rows.stripAt(harbour + 1)->stripUUID(), onBoard);
    EXPECT_EQ(rows.stripAt(harbour + 2)->stripUUID(), f.second->stripUUID());
    EXPECT_EQ(test::openWindowCount<StripWindow>(f.document()), 1);

    // With the board's window closed nothing is copied: the window opened from that board keeps
    // its strip and its list.
    window->close();
    ASSERT_TRUE(test::waitFor(
        [this] { return test::openWindowCount<StripBoardViewController>(f.document()) == 0; }));
    copy();
    EXPECT_EQ(f.liveStripCount(), before + 1);
    EXPECT_EQ(strip->stripUUID(), f.first->stripUUID());
    EXPECT_EQ(strip->stripsList().uuids(), listed);
    EXPECT_EQ(f.placementsOf(onBoard), QStringList{"1:2"});
}

}  // namespace
}  // namespace tarvo
