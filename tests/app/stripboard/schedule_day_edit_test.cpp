// The shoot-day sheet opened from a day row of the schedule: opened by the row's edit button or a
// double-click, a saved title drawn again on the day's rows, a changed non-shooting mark counting
// the board's days again and redrawing every later day, and a cancel that writes nothing; a
// double-click on a banner or a strip opens its editor or window.

#include "app/stripboard/schedule_day_edit.h"
#include "app/calendar_views/edit_day_view_controller.h"
#include "app/common/schedule_row_texts.h"
#include "app/stripboard/edit_banner_view_controller.h"
#include "app/stripboard/schedule_model.h"
#include "app/stripboard/schedule_row_delegate.h"
#include "app/stripboard/schedule_table_view.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/strip_board_schedule_view_controller.h"
#include "kestrin/records/strip_board.h"
#include "schedule_fixture.h"
#include "support/app/widget_waiting.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>
#include <set>

namespace tarvo {
namespace {

using test::ScheduleFixture;

class ScheduleDayEditTest : public ::testing::Test {
protected:
    // Board A (with a calendar working every day): a banner at the head, three working days, the
    // first with a strip before and after its end-of-day row.
    void SetUp() override {
        f.unitCalendar("03/03/2025", "03/31/2025", 10.0f, 0x7F);
        f.setEndOfDayRows(true);
        banner = f.strip("Titles", 2);
        f.place(banner, f.boardA, 1);
        day1 = f.day(f.boardA, 1, 1);
        day2 = f.day(f.boardA, 2, 2);
        day3 = f.day(f.boardA, 3, 3);
        f.place(f.strip("12"), day1, 1);
        f.place(f.strip("14"), day1, 1, 1);
        f.place(f.strip("15"), day2, 1);
        f.place(f.strip("16"), day3, 1);
    }

    std::unique_ptr<StripBoardScheduleViewController> openView() {
        auto view = std::make_unique<StripBoardScheduleViewController>(f.production());
        view->resize(1100, 520);
        view->setStripBoard(board());
        view->show();
        return view;
    }

    kestrin::StripBoardPtr board() {
        return kestrin::getRecordForUUID<kestrin::StripBoard>(f.production(), f.boardA);
    }

    // The rows the model announced as changed since the spy started.
    static std::set<int> changedRows(const QSignalSpy& spy) {
        std::set<int> rows;
        for (const QList<QVariant>& signal : spy) {
            const int first = signal.at(0).toModelIndex().row();
            const int last = signal.at(1).toModelIndex().row();
            for (int row = first; row <= last; ++row) {
                rows.insert(row);
            }
        }
        return rows;
    }

    ScheduleFixture f;
    kestrin::StripPtr banner;
    QString day1;
    QString day2;
    QString day3;
};

TEST_F(ScheduleDayEditTest, TheRowsDrawnAgainFollowWhatTheSheetChanged) {
    const auto schedule = f.open(f.boardA);
    ASSERT_EQ(ScheduleFixture::listing(*schedule),
              (QStringList{"Titles", "day 1", "12", "end 1", "14", "day 2", "15", "end 2", "day 3",
                           "16", "end 3"}));
    const auto day = kestrin::getRecordForUUID<kestrin::StripBoardDay>(f.production(), day2);
    struct Case {
        bool title;
        bool nonShooting;
        QList<int> rows;
    };
    for (const Case& c : {Case{false, false, {}}, Case{true, false, {5, 7}},
                          Case{false, true, {5, 7, 8, 10}}, Case{true, true, {5, 7, 8, 10}}}) {
        EXPECT_EQ(ScheduleDayEdit(*schedule).dayEdited(*day, c.title, c.nonShooting), c.rows)
            << c.title << c.nonShooting;
    }
    // A day the rows do not list draws nothing.
    const auto unlisted =
        kestrin::getRecordForUUID<kestrin::StripBoardDay>(f.production(), f.day(f.boardB, 1, 1));
    EXPECT_TRUE(ScheduleDayEdit(*schedule).dayEdited(*unlisted, true, false).isEmpty());
}

TEST_F(ScheduleDayEditTest, TheEditButtonOpensTheSheetAndASavedTitleIsDrawnOnTheDaysRows) {
    const auto view = openView();
    ScheduleTableView& table = *view->tableView();
    ScheduleModel& model = *view->model();
    test::waitFor([&] { return table.visualRect(model.index(5)).height() > 0; });
    QTest::mouseClick(
        table.viewport(), Qt::LeftButton, Qt::NoModifier,
        ScheduleRowDelegate::dayEditButtonRect(table.visualRect(model.index(5))).center());
    auto* sheet = view->window()->findChild<EditDayViewController*>();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->stripBoardDay());
    EXPECT_EQ(sheet->stripBoardDay()->stripBoardDayUUID(), day2);
    // On a board with a calendar a working day may be marked.
    EXPECT_TRUE(sheet->chkNonShootingDay()->isEnabled());

    const QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    sheet->titleTextChanged(QStringLiteral("Harbour"));
    ASSERT_TRUE(sheet->save());
    EXPECT_EQ(changedRows(changed), (std::set<int>{5, 7}));
    EXPECT_EQ(f.file().queryText(  // the file has the title
                  "SELECT Title FROM tblStripBoardDay WHERE StripBoardDayUUID = ?", {day2}),
              "Harbour");
    test::waitFor([&] { return !view->window()->findChild<EditDayViewController*>(); });
    EXPECT_FALSE(view->window()->findChild<EditDayViewController*>());
}

TEST_F(ScheduleDayEditTest, AMarkedNonShootingDayRecountsTheBoardAndRedrawsTheDaysAfterIt) {
    const auto view = openView();
    const auto day = kestrin::getRecordForUUID<kestrin::StripBoardDay>(f.production(), day2);
    EditDayViewController* sheet = view->editDay(day);
    ASSERT_TRUE(sheet);
    const QSignalSpy changed(view->model(), &QAbstractItemModel::dataChanged);
    sheet->chkNonShootingDay()->click();
    ASSERT_TRUE(sheet->save());
    EXPECT_EQ(f.accountingDayNumber(day1), 1);
    EXPECT_EQ(f.accountingDayNumber(day2), 0);
    EXPECT_EQ(f.accountingDayNumber(day3), 2);
    EXPECT_EQ(changedRows(changed), (std::set<int>{5, 7, 8, 10}));
    // The rows keep their places until the next rebuild, and read the new counts.
    const auto third = kestrin::getRecordForUUID<kestrin::StripBoardDay>(f.production(), day3);
    EXPECT_EQ(ScheduleRowTexts::dayRow(f.production(), *board(), *third).title, "Production Day 2");
    EXPECT_EQ(view->model()->rowCount(), 11);
}

TEST_F(ScheduleDayEditTest, DoubleClicksOpenTheDaySheetOrTheBannerEditorAndCancelWritesNothing) {
    const auto view = openView();
    ScheduleTableView& table = *view->tableView();
    ScheduleModel& model = *view->model();
    test::waitFor([&] { return table.visualRect(model.index(1)).height() > 0; });
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, Qt::NoModifier,
                       table.visualRect(model.index(1)).center());
    auto* sheet = view->window()->findChild<EditDayViewController*>();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->stripBoardDay()->stripBoardDayUUID(), day1);
    sheet->titleTextChanged(QStringLiteral("Never saved"));
    sheet->cancel();
    test::waitFor([&] { return !view->window()->findChild<EditDayViewController*>(); });
    EXPECT_FALSE(view->window()->findChild<EditDayViewController*>());
    EXPECT_EQ(f.file().queryText("SELECT Title FROM tblStripBoardDay WHERE StripBoardDayUUID = ?",
                                 {day1}),
              "");

    QTest::mouseDClick(table.viewport(), Qt::LeftButton, Qt::NoModifier,
                       table.visualRect(model.index(0)).center());
    auto* editor = view->window()->findChild<EditBannerViewController*>();
    ASSERT_TRUE(editor);
    editor->close();

    // A scene strip opens its strip window, stepping through the board's scene strips.
    QList<WindowRoute> opened;
    view->setRouteOpener([&opened](const WindowRoute& route) { opened.append(route); });
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, Qt::NoModifier,
                       table.visualRect(model.index(2)).center());
    ASSERT_EQ(opened.size(), 1);
    const WindowRoute& route = opened.front();
    const QString scene = view->schedule().entities().stripAt(2)->stripUUID();
    EXPECT_EQ(route.className, "StripWindowController");
    EXPECT_EQ(route.key, scene);
    EXPECT_EQ(route.arguments.value("title").toString(), "Stripboard: " + board()->title());
    EXPECT_EQ(route.arguments.value("sourceStripBoardUUID").toString(), f.boardA);
    QStringList sceneStrips;
    for (int row : {2, 4, 6, 9}) {
        sceneStrips.append(view->schedule().entities().stripAt(row)->stripUUID());
    }
    EXPECT_EQ(route.arguments.value("stripUUIDs").toStringList(), sceneStrips);
    // A null day opens nothing.
    EXPECT_EQ(view->editDay(nullptr), nullptr);
}

}  // namespace
}  // namespace tarvo
