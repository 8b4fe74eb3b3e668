// Tests of the strip colours editor on real production and master files: a pair without records
// shows the default colours, a chosen colour is stored as one record and announced once (in the
// production only), and an empty INT/EXT list gives no colour cells (screenshot of the editor).

#include "app/stripboards/styles/strip_colors_view_controller.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/records/master_day_night.h"
#include "kestrin/stripboards/strip_strip_color_repository.h"
#include "kestrin/stripboards/strip_style_changes.h"
#include "support/app/model_checking.h"
#include "support/app/temporary_home.h"
#include "support/app/widget_waiting.h"
#include "support/files/master_file.h"
#include "support/files/strips_fixture.h"
#include "support/screenshot.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <QTableView>

namespace tarvo {
namespace {

using Kind = StripColorGrid::Kind;

// Drives the strip colours editor against a production file and a master file, and compares the
// window's grid with the stored rows and the change signal. DAY/NIGHT entries form the grid's rows
// and INT/EXT entries its columns, and the tests call refreshView after inserting entries so that
// the grid takes them in. The window is a local of each test and is given pointers to the
// fixture's files, so it is destroyed before them.
class StripColorsTest : public ::testing::Test {
protected:
    // A new pair at the end of both lists.
    void addPair() {
        // The sort order 999 puts the pair last, which is why the tests look for it at rowCount()
        // - 1 and columnCount() - 1. A failed ASSERT in here ends only this helper, and the
        // calling test carries on.
        kestrin::IntExt intExt;
        intExt.setTitle(QStringLiteral("TEST"));
        intExt.setSortOrder(999);
        ASSERT_TRUE(intExt.insertIntoDatabase(f.production(), true));
        kestrin::DayNight dayNight;
        dayNight.setTitle(QStringLiteral("DUSK"));
        dayNight.setSortOrder(999);
        ASSERT_TRUE(dayNight.insertIntoDatabase(f.production(), true));
    }
    int posts(const std::function<void()>& action) {
        // The recorder exists before the action runs and only for this call, so signals of earlier
        // steps are not counted. It listens to the fixture's production even if the window was
        // given none, so a count of 0 there means that the production stayed silent.
        test::SignalRecorder announced(f.production().changes<kestrin::StripStyleChanges>(),
                                       &kestrin::StripStyleChanges::productionStripColorsChanged);
        action();
        return announced.count();
    }

    // Members are built in this order and destroyed in reverse, so the temporary home is in place
    // before both files and outlasts them.
    test::TemporaryHome home;
    test::StripsFixture f;
    test::MasterFile master;
};

TEST_F(StripColorsTest, APairWithoutRecordsShowsWhiteGreyAndBlack) {
    addPair();
    StripColorsViewController window(&f.production(), &master.masterData());
    window.refreshView();
    StripColorGrid& grid = window.grid();
    const int row = grid.rowCount() - 1;
    const int column = grid.columnCount() - 1;
    ASSERT_GE(row, 0);
    EXPECT_EQ(grid.rowTitles().last(), "DUSK");
    EXPECT_EQ(grid.columnTitles().last(), "TEST");
    EXPECT_EQ(grid.color(Kind::Background, row, column), QColor(255, 255, 255, 255));
    EXPECT_EQ(grid.color(Kind::Border, row, column), QColor(193, 193, 193, 255));
    EXPECT_EQ(grid.color(Kind::Text, row, column), QColor(0, 0, 0, 255));
}

TEST_F(StripColorsTest, ChoosingStoresOneRecordAndPostsOnce) {
    addPair();
    StripColorsViewController window(&f.production(), &master.masterData());
    window.refreshView();
    const int row = window.grid().rowCount() - 1;
    const int column = window.grid().columnCount() - 1;
    // Only the growth of the table is checked, so the test does not depend on how many colour
    // records the fixture starts with.
    const qint64 before = f.count("SELECT COUNT(*) FROM tblStripStripColor");
    EXPECT_EQ(posts([&] {
                  EXPECT_TRUE(
                      window.chooseColor(Kind::Background, row, column, QColor(10, 200, 30, 255)));
              }),
              1);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripStripColor"), before + 1);
    EXPECT_EQ(window.grid().color(Kind::Background, row, column), QColor(10, 200, 30, 255));
    // Choosing again changes that record only; the other kinds stay unstored.
    EXPECT_EQ(
        posts([&] { window.chooseColor(Kind::Background, row, column, QColor(11, 12, 13, 255)); }),
        1);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripStripColor"), before + 1);
    // The row count alone would not show whether the second choice reached the record; the new Red
    // and Green values do.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripStripColor WHERE Red = 11 AND Green = 12"), 1);
    const test::Screenshot shot =
        test::saveScreenshot(&window, QStringLiteral("stripboards/strip_colors_editor"));
    EXPECT_EQ(shot.size, window.size());
    EXPECT_FALSE(shot.texts.isEmpty());
}

TEST_F(StripColorsTest, DefaultColoursAreStoredInTheMasterFileWithoutAnnouncement) {
    // With no production the same editor works on the lists and colours of the master file.
    StripColorsViewController window(nullptr, &master.masterData());
    // A DAY/NIGHT entry without any INT/EXT entry: no colour cells at all.
    kestrin::MasterDayNight dayNight;
    dayNight.setTitle(QStringLiteral("DAY"));
    ASSERT_TRUE(dayNight.insertIntoDatabase(master.masterData(), true));
    window.refreshView();
    EXPECT_EQ(window.grid().rowCount(), 1);
    EXPECT_EQ(window.grid().columnCount(), 0);
    // Without a column there is no cell 0, 0, so the grid answers with an invalid QColor and not
    // with a default such as white.
    EXPECT_FALSE(window.grid().color(Kind::Background, 0, 0).isValid());
    EXPECT_EQ(window.table(Kind::Background)->model()->columnCount(), 0);
    // A choice for a missing cell is refused with false and posts nothing.
    EXPECT_EQ(posts([&] { EXPECT_FALSE(window.chooseColor(Kind::Text, 0, 0, Qt::red)); }), 0);

    kestrin::MasterIntExt intExt;
    intExt.setTitle(QStringLiteral("INT"));
    ASSERT_TRUE(intExt.insertIntoDatabase(master.masterData(), true));
    // After this refresh the one row meets one column, so the choice refused above now succeeds
    // for the same cell.
    window.refreshView();
    EXPECT_EQ(posts([&] { EXPECT_TRUE(window.chooseColor(Kind::Text, 0, 0, Qt::red)); }), 0);
    EXPECT_EQ(master.queryInteger("SELECT COUNT(*) FROM tblMasterStripTextColor WHERE Red = 255"),
              1);
}

TEST_F(StripColorsTest, TheGridModelsHoldThroughAChosenColourAndANewPair) {
    StripColorsViewController window(&f.production(), &master.masterData());
    window.refreshView();
    ASSERT_GT(window.grid().rowCount(), 0);
    // The models are taken before the action, so they are watched through a colour change in an
    // existing cell and then through growth by one row and one column.
    test::checkModelsThrough(
        {window.table(Kind::Background)->model(), window.table(Kind::Border)->model(),
         window.table(Kind::Text)->model()},
        [&] {
            window.chooseColor(Kind::Background, 0, 0, QColor(1, 2, 3, 255));
            addPair();
            window.refreshView();
        });
    EXPECT_EQ(window.table(Kind::Background)->model()->rowCount(), window.grid().rowCount());
    EXPECT_EQ(window.grid().rowTitles().last(), "DUSK");
}

}  // namespace
}  // namespace tarvo
