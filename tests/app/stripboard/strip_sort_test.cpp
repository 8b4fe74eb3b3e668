// The multi-level sort of a stripboard's strips on a real file: a table of level choices over five
// strips of one day (sets, day or night, scene order), the first level that is off ending the
// refinement, every sorted rebuild storing the order it shows; the sort sheet's choice stored as
// the strips' sort orders, each part of a day around its end-of-day row numbered from 1, a strip
// dragged into a sorted day put back in its place at the next rebuild, and the last sorted order
// kept when the sort is switched off.

#include "app/stripboard/strip_sort.h"
#include "app/stripboard/schedule_drag_session.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/strip_board_schedule_view_controller.h"
#include "app/stripboard/strip_sort_view_controller.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/scene_location.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "schedule_fixture.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <tuple>
#include <vector>

namespace tarvo {
namespace {

using test::ScheduleFixture;

class StripSortTest : public ::testing::Test {
protected:
    void SetUp() override {
        board = f.boardWithoutCalendar();
        day = f.day(board, 1, 1);
        const QString attic = record<kestrin::SceneLocation>("Attic");
        const QString barn = record<kestrin::SceneLocation>("Barn");
        const QString dayTime = record<kestrin::DayNight>("DAY");
        const QString night = record<kestrin::DayNight>("NIGHT");
        // Title, set, day or night, script order of the strip's scene; stored in this order.
        const std::vector<std::tuple<QString, QString, QString, qint64>> strips{
            {"A", barn, dayTime, 3},
            {"B", attic, night, 1},
            {"C", barn, night, 2},
            {"D", attic, dayTime, 4},
            {"E", barn, dayTime, 5}};
        qint64 sortOrder = 0;
        for (const auto& [title, set, dayNight, sceneOrder] : strips) {
            const kestrin::StripPtr strip = f.strip(title);
            strip->setDayNightUUID(dayNight);
            ASSERT_TRUE(strip->save());
            f.linkScene(strip->stripUUID(), f.addScene(title, sceneOrder, set), 1);
            f.place(strip, day, ++sortOrder);
        }
    }

    template <class R>
    QString record(const char* title) {
        R row;
        row.setTitle(QString::fromLatin1(title));
        EXPECT_TRUE(row.insertIntoDatabase(f.production(), true));
        return row.key();
    }

    static StripSortLevels levels(std::initializer_list<int> codes) {
        StripSortLevels chosen;
        int level = 0;
        for (int code : codes) {
            chosen.setLevel(++level, code);
        }
        return chosen;
    }

    // The titles of the day's strips in the order the file numbers them.
    QStringList storedOrder() {
        return f.file()
            .queryText(
                "SELECT group_concat(Title, ',') FROM (SELECT s.Title FROM "
                "tblStripBoardDayStrip l JOIN tblStrip s ON s.StripUUID = l.StripUUID "
                "WHERE l.StripBoardDayUUID = ? AND l.DeletedFlag = 0 ORDER BY l.SortOrder)",
                {day})
            .split(QLatin1Char(','));
    }
    qint64 sortOrderOf(const char* title) {
        return f.file().queryInteger(
            "SELECT l.SortOrder FROM tblStripBoardDayStrip l JOIN tblStrip s ON s.StripUUID = "
            "l.StripUUID WHERE s.Title = ? AND l.DeletedFlag = 0",
            {QString::fromLatin1(title)});
    }

    ScheduleFixture f;
    QString board;
    QString day;
};

TEST_F(StripSortTest, EachLevelOrdersTheRunsTheLevelsBeforeItLeaveEqual) {
    using L = StripSortLevels;
    const struct {
        StripSortLevels levels;
        QStringList rows;
    } cases[] = {
        // All off: the stored order.
        {levels({}), {"A", "B", "C", "D", "E"}},
        // Day or night alone; a tie keeps the stored order.
        {levels({L::kDayNight}), {"A", "D", "E", "B", "C"}},
        // By set; within one set by the first scene's script order.
        {levels({L::kSet}), {"B", "D", "C", "A", "E"}},
        // Set, then day or night; the same set and entry go by script order.
        {levels({L::kSet, L::kDayNight}), {"D", "B", "A", "E", "C"}},
        // The third level is off: the location after it has no effect.
        {levels({L::kSet, L::kDayNight, L::kNone, L::kLocation}), {"D", "B", "A", "E", "C"}},
        {levels({L::kScene}), {"B", "C", "A", "D", "E"}},
        // A first level off switches the sort off, whatever follows.
        {levels({L::kNone, L::kScene}), {"A", "B", "C", "D", "E"}},
    };
    const auto schedule = f.open(board);
    for (const auto& c : cases) {
        // Each case starts from the order the strips were placed in.
        f.file().execute(
            "UPDATE tblStripBoardDayStrip SET SortOrder = (SELECT instr('ABCDE', s.Title) FROM "
            "tblStrip s WHERE s.StripUUID = tblStripBoardDayStrip.StripUUID)");
        schedule->setSortLevels(c.levels);
        schedule->refreshScheduledItems();
        EXPECT_EQ(ScheduleFixture::listing(*schedule),
                  QStringList{"day 1"} + c.rows + QStringList{"end 1"})
            << c.rows.join(',').toStdString();
        // The file holds the order the board shows: a sorted one is stored as it is shown.
        EXPECT_EQ(storedOrder(), c.rows) << c.rows.join(',').toStdString();
    }
}

TEST_F(StripSortTest, TheChosenSortIsStoredPartByPartAndKeptWhenSwitchedOff) {
    f.setEndOfDayRows(true);
    // "E" follows the day's end-of-day row.
    f.file().execute(
        "UPDATE tblStripBoardDayStrip SET AfterEndOfDayBannerFlag = 1 WHERE StripUUID = "
        "(SELECT StripUUID FROM tblStrip WHERE Title = 'E')");
    StripBoardScheduleViewController view(f.production());
    view.setStripBoard(kestrin::getRecordForUUID<kestrin::StripBoard>(f.production(), board));
    StripSortViewController* sheet = view.openSortSheet();
    sheet->chooseRow(1, StripSortLevels::kScene);
    Q_EMIT sheet->wantsToSort(sheet);
    EXPECT_EQ(ScheduleFixture::listing(view.schedule()),
              (QStringList{"day 1", "B", "C", "A", "D", "end 1", "E"}));
    // The strip after the end-of-day row is numbered from 1 on its own.
    EXPECT_EQ((std::vector<qint64>{sortOrderOf("B"), sortOrderOf("C"), sortOrderOf("A"),
                                   sortOrderOf("D"), sortOrderOf("E")}),
              (std::vector<qint64>{1, 2, 3, 4, 1}));

    // "D" dragged to the top of the day shows there, and is stored there, until the rows are read
    // again; then it falls back into its sorted place, in the file too, where a board that only
    // showed the sort left the file in the dragged order for the printed board and call sheets.
    ScheduleDragSession& session = view.dragSession();
    ASSERT_TRUE(session.acceptDrop(session.begin({4}).strings, 1, true));
    session.end();
    EXPECT_EQ(ScheduleFixture::listing(view.schedule()),
              (QStringList{"day 1", "D", "B", "C", "A", "end 1", "E"}));
    EXPECT_EQ(sortOrderOf("D"), 1);
    view.refreshScheduledItems();
    EXPECT_EQ(ScheduleFixture::listing(view.schedule()),
              (QStringList{"day 1", "B", "C", "A", "D", "end 1", "E"}));
    EXPECT_EQ((std::vector<qint64>{sortOrderOf("B"), sortOrderOf("C"), sortOrderOf("A"),
                                   sortOrderOf("D"), sortOrderOf("E")}),
              (std::vector<qint64>{1, 2, 3, 4, 1}));

    // Dragged again and the sort switched off: the board keeps the last sorted order.
    ASSERT_TRUE(session.acceptDrop(session.begin({4}).strings, 1, true));
    session.end();
    sheet = view.openSortSheet();
    sheet->chooseRow(1, StripSortLevels::kNone);
    Q_EMIT sheet->wantsToSort(sheet);
    EXPECT_FALSE(view.schedule().sortLevels().isOn());
    EXPECT_EQ(ScheduleFixture::listing(view.schedule()),
              (QStringList{"day 1", "B", "C", "A", "D", "end 1", "E"}));
}

}  // namespace
}  // namespace tarvo
