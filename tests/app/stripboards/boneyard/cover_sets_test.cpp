// Tests of the cover-sets sheet on real production files: a reorder moves the dragged row and
// numbers every row again, drops inside or right after the dragged block are refused, the last
// removal announces the day, strips of a department stay unselectable for a file owner without
// that department's role, and the strip window is titled after the day (screenshot).

#include "app/stripboards/boneyard/cover_sets_view_controller.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_cover_set_strip.h"
#include "kestrin/stripboards/strip_board_changes.h"
#include "support/app/model_checking.h"
#include "support/app/temporary_home.h"
#include "support/app/widget_waiting.h"
#include "support/files/strips_fixture.h"
#include "support/screenshot.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <QListView>

namespace tarvo {
namespace {

class CoverSetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dayUUID = f.addDay(f.boardA, 1);
        for (int i = 0; i < 3; ++i) {
            addCoverSet(f.addStrip(QStringLiteral("S%1").arg(i)), i + 1);
        }
    }
    void addCoverSet(const kestrin::StripPtr& strip, qint64 sortOrder) {
        kestrin::StripBoardDayCoverSetStrip record;
        record.setStripBoardDayUUID(dayUUID);
        record.setStripUUID(strip->stripUUID());
        record.setSortOrder(sortOrder);
        ASSERT_TRUE(record.insertIntoDatabase(f.production(), true));
    }
    std::unique_ptr<CoverSetsViewController> open() {
        auto sheet = std::make_unique<CoverSetsViewController>(
            f.production(),
            kestrin::getRecordForUUID<kestrin::StripBoard>(f.production(), f.boardA));
        sheet->setStripBoardDay(
            kestrin::getRecordForUUID<kestrin::StripBoardDay>(f.production(), dayUUID));
        sheet->show();
        return sheet;
    }
    QStringList titles(CoverSetList& list) {
        QStringList rows;
        for (int row = 0; row < list.count(); ++row) {
            rows.append(list.stripAt(row)->title());
        }
        return rows;
    }

    test::TemporaryHome home;
    test::StripsFixture f;
    QString dayUUID;
};

TEST_F(CoverSetsTest, ARowDraggedBelowTheThirdLandsThirdAndEveryRowIsNumberedAgain) {
    auto sheet = open();
    CoverSetList& list = sheet->list();
    EXPECT_EQ(titles(list), (QStringList{"S0", "S1", "S2"}));
    const QString dragged = list.dragString(0);
    ASSERT_TRUE(dragged.startsWith(QStringLiteral("CoverStrip:")));
    EXPECT_TRUE(dragged.endsWith(QStringLiteral(":0")));
    ASSERT_TRUE(list.reorder({dragged}, 3));
    EXPECT_EQ(titles(list), (QStringList{"S1", "S2", "S0"}));
    EXPECT_EQ(f.count("SELECT SortOrder FROM tblStripBoardDayCoverSetStrip WHERE StripUUID = ?",
                      {list.stripAt(2)->stripUUID()}),
              3);
    const test::Screenshot shot =
        test::saveScreenshot(sheet.get(), QStringLiteral("stripboards/cover_sets_sheet"));
    EXPECT_TRUE(shot.shows(sheet->model()->index(2, 0).data().toString()));
}

TEST_F(CoverSetsTest, DropsInsideOrRightAfterTheDraggedBlockAreRefused) {
    const struct {
        int first, last, drop;
        bool accepted;
    } cases[] = {{0, 0, 0, false}, {0, 0, 1, false}, {0, 0, 2, true}, {1, 2, 0, true},
                 {1, 2, 2, false}, {1, 2, 3, false}, {1, 1, 0, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(CoverSetList::canDrop(c.first, c.last, c.drop), c.accepted)
            << c.first << "-" << c.last << " at " << c.drop;
    }
}

TEST_F(CoverSetsTest, OnlyTheLastRemovalAnnouncesTheDay) {
    auto sheet = open();
    test::SignalRecorder posts(f.production().changes<kestrin::StripBoardChanges>(),
                               &kestrin::StripBoardChanges::allCoverSetsDeleted);
    QListView* view = sheet->tableView();
    view->selectionModel()->select(sheet->model()->index(0), QItemSelectionModel::Select);
    view->selectionModel()->select(sheet->model()->index(1), QItemSelectionModel::Select);
    sheet->deleteCoverSetStrips();
    ASSERT_TRUE(sheet->alert());
    sheet->alert()->alertPanelButtonClicked(1);
    EXPECT_EQ(sheet->list().count(), 1);
    EXPECT_EQ(posts.count(), 0);
    view->selectionModel()->select(sheet->model()->index(0), QItemSelectionModel::Select);
    sheet->deleteCoverSetStrips();
    sheet->alert()->alertPanelButtonClicked(1);
    EXPECT_EQ(sheet->list().count(), 0);
    EXPECT_EQ(posts.count(), 1);
    EXPECT_EQ(posts.firstArguments(), std::vector<QString>{dayUUID});
}

TEST_F(CoverSetsTest, ADepartmentStripIsLetGoForAFileOwnerWithoutItsRole) {
    const QString department = f.addDepartment(QStringLiteral("Art"), 1);
    addCoverSet(f.addStrip(QStringLiteral("Art strip"), 1, department), 4);
    f.file().execute("UPDATE tblStrip SET StripOwnerUUID = '' WHERE Title = 'Art strip'");
    auto sheet = open();
    ASSERT_EQ(sheet->list().count(), 4);
    EXPECT_TRUE(sheet->list().mayWorkOn(0));
    EXPECT_FALSE(sheet->list().mayWorkOn(3));
    EXPECT_TRUE(sheet->list().dragString(3).isEmpty());
    sheet->tableView()->selectionModel()->select(sheet->model()->index(3),
                                                 QItemSelectionModel::Select);
    EXPECT_FALSE(sheet->tableView()->selectionModel()->hasSelection());
}

TEST_F(CoverSetsTest, TheStripWindowIsTitledAfterTheDay) {
    f.file().execute(
        "UPDATE tblStripBoardDay SET AccountingDayNumber = 0 WHERE StripBoardDayUUID = ?",
        {dayUUID});
    auto sheet = open();
    QString title;
    QStringList opened;
    sheet->setOpenStrip([&](const QString&, const QStringList& list, const QString& t) {
        opened = list;
        title = t;
    });
    sheet->editStrip(1);
    EXPECT_EQ(opened.size(), 3);
    EXPECT_TRUE(title.startsWith(QStringLiteral("A - Non-")));
    EXPECT_TRUE(title.endsWith(QStringLiteral(" Day - Cover Sets")));
}

TEST_F(CoverSetsTest, ItsModelHoldsThroughAReorderADeleteAndAnotherDay) {
    auto sheet = open();
    QAbstractItemModel* model = sheet->model();
    ASSERT_EQ(model->rowCount(), 3);
    test::checkModelThrough(model, [&] {
        CoverSetList& list = sheet->list();
        ASSERT_TRUE(list.reorder({list.dragString(0)}, 3));
        sheet->tableView()->selectionModel()->select(model->index(0, 0),
                                                     QItemSelectionModel::Select);
        sheet->deleteCoverSetStrips();
        ASSERT_TRUE(sheet->alert());
        sheet->alert()->alertPanelButtonClicked(1);
        EXPECT_EQ(model->rowCount(), 2);
        sheet->setStripBoardDay(kestrin::getRecordForUUID<kestrin::StripBoardDay>(
            f.production(), f.addDay(f.boardA, 2)));
    });
    EXPECT_EQ(model->rowCount(), 0);
}

}  // namespace
}  // namespace tarvo
