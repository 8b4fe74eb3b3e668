// Tests of the cover-sets sheet on real production files: a reorder moves the dragged row and
// numbers every row again, drops inside or right after the dragged block are refused, the last
// removal announces the day, strips of a department stay unselectable for a file owner without
// that department's role, a department head works on the strips of its permissions department (no
// department included), rows are strip rows whose open button opens the strip and whose chosen
// ones carry a paper clip, and the strip window is titled after the day (screenshots).

#include "app/stripboards/boneyard/cover_set_row_delegate.h"
#include "app/stripboards/boneyard/cover_sets_view_controller.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/participant.h"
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
#include <QImage>
#include <QListView>
#include <QTest>

namespace tarvo {
namespace {

// Works on one day of a board with three cover-set strips and shows them in a
// CoverSetsViewController. The sheet's CoverSetList holds the order, the drag strings and the
// question of who may work on a row, while the controller adds selection, deletion behind an alert
// and the opening of strips. Tests write further strips, owners and the signed-in user first and
// call open() last, since the sheet reads the day at that point. They then check the list, the
// table rows and the drawn picture.
class CoverSetsTest : public ::testing::Test {
protected:
    // Gives strips S0, S1 and S2 the sort orders 1, 2 and 3, so a row's index is its sort order
    // less one. Tests adding strips go on from 4. The day must exist first, because addCoverSet
    // writes its UUID into each record.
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
    // The sheet belongs to the calling test and is destroyed before the fixture's production that
    // it was built on. It is shown because row rectangles, clicks and screenshots need a laid-out
    // view.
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

    // Declared before the strips fixture, so the temporary home is in place before the production
    // is made and goes only after it is gone.
    test::TemporaryHome home;
    test::StripsFixture f;
    QString dayUUID;
};

TEST_F(CoverSetsTest, ARowDraggedBelowTheThirdLandsThirdAndEveryRowIsNumberedAgain) {
    auto sheet = open();
    CoverSetList& list = sheet->list();
    EXPECT_EQ(titles(list), (QStringList{"S0", "S1", "S2"}));
    // The string ends with the row's index at the time of the drag, here 0.
    const QString dragged = list.dragString(0);
    ASSERT_TRUE(dragged.startsWith(QStringLiteral("CoverStrip:")));
    EXPECT_TRUE(dragged.endsWith(QStringLiteral(":0")));
    // The target is a gap between rows, counted while the dragged row is still in place: 3 is the
    // gap below the third row. With S0 taken out, the row lands at index 2.
    ASSERT_TRUE(list.reorder({dragged}, 3));
    EXPECT_EQ(titles(list), (QStringList{"S1", "S2", "S0"}));
    // Sort orders are numbered from 1, so the row at index 2 is stored as 3.
    EXPECT_EQ(f.count("SELECT SortOrder FROM tblStripBoardDayCoverSetStrip WHERE StripUUID = ?",
                      {list.stripAt(2)->stripUUID()}),
              3);
    const test::Screenshot shot =
        test::saveScreenshot(sheet.get(), QStringLiteral("stripboards/cover_sets_sheet"));
    EXPECT_TRUE(shot.shows(sheet->model()->index(2, 0).data().toString()));
}

TEST_F(CoverSetsTest, DropsInsideOrRightAfterTheDraggedBlockAreRefused) {
    // The first two numbers are the dragged block, the third is the gap it is dropped into. Gaps
    // from first to last + 1 would leave the order as it is and are refused: for rows 1 to 2 these
    // are 1, 2 and 3. Row 0 dropped into gap 2 passes row 1, so that is a real move.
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
    // The recorder is connected before the first removal, so a signal sent too early would be
    // counted.
    test::SignalRecorder posts(f.production().changes<kestrin::StripBoardChanges>(),
                               &kestrin::StripBoardChanges::allCoverSetsDeleted);
    QListView* view = sheet->tableView();
    view->selectionModel()->select(sheet->model()->index(0), QItemSelectionModel::Select);
    view->selectionModel()->select(sheet->model()->index(1), QItemSelectionModel::Select);
    sheet->deleteCoverSetStrips();
    // deleteCoverSetStrips only puts up the alert. The rows go when button 1 is clicked, and the
    // pointer is checked because the next line uses it.
    ASSERT_TRUE(sheet->alert());
    sheet->alert()->alertPanelButtonClicked(1);
    EXPECT_EQ(sheet->list().count(), 1);
    EXPECT_EQ(posts.count(), 0);
    // The one strip left is now row 0 and has to be selected anew.
    view->selectionModel()->select(sheet->model()->index(0), QItemSelectionModel::Select);
    sheet->deleteCoverSetStrips();
    sheet->alert()->alertPanelButtonClicked(1);
    EXPECT_EQ(sheet->list().count(), 0);
    EXPECT_EQ(posts.count(), 1);
    // The signal carries the day's UUID, which tells listeners which day has lost its cover sets.
    EXPECT_EQ(posts.firstArguments(), std::vector<QString>{dayUUID});
}

TEST_F(CoverSetsTest, ADepartmentStripIsLetGoForAFileOwnerWithoutItsRole) {
    const QString department = f.addDepartment(QStringLiteral("Art"), 1);
    addCoverSet(f.addStrip(QStringLiteral("Art strip"), 1, department), 4);
    // With the owner emptied, the signed-in user cannot reach the strip by owning it, and its
    // department alone decides.
    f.file().execute("UPDATE tblStrip SET StripOwnerUUID = '' WHERE Title = 'Art strip'");
    auto sheet = open();
    ASSERT_EQ(sheet->list().count(), 4);
    EXPECT_TRUE(sheet->list().mayWorkOn(0));
    EXPECT_FALSE(sheet->list().mayWorkOn(3));
    // A row the user may not work on gives an empty drag string, so it cannot start a drag either.
    EXPECT_TRUE(sheet->list().dragString(3).isEmpty());
    // The selection is made in code, past any check on mouse clicks, and the sheet still has to
    // let it go.
    sheet->tableView()->selectionModel()->select(sheet->model()->index(3),
                                                 QItemSelectionModel::Select);
    EXPECT_FALSE(sheet->tableView()->selectionModel()->hasSelection());
}

TEST_F(CoverSetsTest, ADepartmentHeadWorksOnTheStripsOfItsPermissionsDepartmentEvenNone) {
    const QString art = f.addDepartment(QStringLiteral("Art"), 1);
    const QString props = f.addDepartment(QStringLiteral("Props"), 2);
    addCoverSet(f.addStrip(QStringLiteral("Art strip"), 1, art), 4);
    addCoverSet(f.addStrip(QStringLiteral("Props strip"), 1, props), 5);
    // An owner that matches none of the users below, so ownership lets nobody in and the role and
    // department decide.
    f.file().execute("UPDATE tblStrip SET StripOwnerUUID = 'somebody'");
    struct Case {
        const char* what;
        QString department;
        qint64 role;
        bool noDepartment, artStrip, propsStrip;
    };
    // A head's rights follow an exact match of departments, with none matching none: the head of
    // Art may not work on strips without a department. The crew case has the same empty department
    // as the first one but no head's role, which shows that two empty departments are not enough
    // by themselves.
    const Case cases[] = {
        {"head without a department", QString(), kestrin::kUnitRoleDepartmentHead, true, false,
         false},
        {"head of Art", art, kestrin::kUnitRoleDepartmentHead, false, true, false},
        {"crew without a department", QString(), 0, false, false, false},
    };
    for (const Case& c : cases) {
        const QString user =
            f.addParticipant(QString::fromLatin1(c.what), QStringLiteral("X"), c.department);
        f.addMembership(user, f.mainUnitUUID, c.department, c.role);
        f.signInAs(user);
        // Set after signInAs, because it is written to the user who is current at that moment.
        f.production().currentUser()->setPermissionsDepartmentUUID(c.department);
        // A new sheet for each user, opened once the sign-in and the department are in place.
        auto sheet = open();
        ASSERT_EQ(sheet->list().count(), 5) << c.what;
        EXPECT_EQ(sheet->list().mayWorkOn(0), c.noDepartment) << c.what;
        EXPECT_EQ(sheet->list().mayWorkOn(3), c.artStrip) << c.what;
        EXPECT_EQ(sheet->list().mayWorkOn(4), c.propsStrip) << c.what;
    }
}

TEST_F(CoverSetsTest, TheStripWindowIsTitledAfterTheDay) {
    // Day number 0 gives the title its "Non-" form. It is written before open(), which fetches the
    // day's record.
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
    // The callback receives the strips of the whole day, not just the one at row 1, so the strip
    // window has the full list.
    EXPECT_EQ(opened.size(), 3);
    EXPECT_TRUE(title.startsWith(QStringLiteral("A - Non-")));
    EXPECT_TRUE(title.endsWith(QStringLiteral(" Day - Cover Sets")));
}

TEST_F(CoverSetsTest, RowsAreStripRowsWithAnOpenButtonAndAPaperClipWhenChosen) {
    auto sheet = open();
    QListView* view = sheet->tableView();
    const auto rowRect = [&](int row) { return view->visualRect(sheet->model()->index(row)); };
    // visualRect stays invalid until the view has laid out its rows. Waiting for the last row
    // covers the earlier ones too.
    ASSERT_TRUE(test::waitFor([&] { return rowRect(2).isValid(); }));
    // Each row is a scene strip row at least 36 high, offering the strip's open button.
    const ScheduleRowLook look = sheet->rowDelegate()->rowLook(1);
    EXPECT_EQ(look.title, QStringLiteral("S1"));
    EXPECT_TRUE(look.openButton);
    EXPECT_TRUE(look.skinny.has_value());
    EXPECT_GE(rowRect(1).height(), 36);

    QString openedStrip;
    QStringList opened;
    sheet->setOpenStrip([&](const QString& strip, const QStringList& list, const QString&) {
        openedStrip = strip;
        opened = list;
    });
    // The click goes to the viewport because visualRect answers in the viewport's coordinates. The
    // button's place is worked out from the row's rectangle by the delegate's own function.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      CoverSetRowDelegate::openButtonRect(rowRect(2)).center());
    EXPECT_EQ(openedStrip, sheet->list().stripAt(2)->stripUUID());
    EXPECT_EQ(opened.size(), 3);
    // The click may have left its row chosen. Clearing the selection gives the pictures below an
    // unmarked start.
    view->clearSelection();

    // A chosen row shows the paper clip in its margin and keeps its strip's colours.
    const auto marked = [&](int row) {
        const QImage picture = view->viewport()->grab().toImage();
        const QRect clip = CoverSetRowDelegate::paperClipRect(rowRect(row));
        // Two pixels left of the clip's place lies plain margin, and its colour is the measure:
        // each pixel in the clip's rectangle that differs from it counts as drawn. An unmarked row
        // therefore gives 0.
        const QColor margin = picture.pixelColor(clip.left() - 2, clip.top());
        int differing = 0;
        for (int y = clip.top(); y <= clip.bottom(); ++y) {
            for (int x = clip.left(); x <= clip.right(); ++x) {
                differing += picture.pixelColor(x, y) != margin ? 1 : 0;
            }
        }
        return differing;
    };
    EXPECT_EQ(marked(0), 0);
    view->selectionModel()->select(sheet->model()->index(0), QItemSelectionModel::Select);
    // More than 10 differing pixels is enough to show that a clip is there without fixing its
    // exact shape. The neighbouring row must stay at 0.
    EXPECT_GT(marked(0), 10);
    EXPECT_EQ(marked(1), 0);
    const test::Screenshot shot =
        test::saveScreenshot(sheet.get(), QStringLiteral("stripboards/cover_sets_chosen"));
    EXPECT_TRUE(shot.shows(QStringLiteral("S0")));
}

TEST_F(CoverSetsTest, ItsModelHoldsThroughAReorderADeleteAndAnotherDay) {
    auto sheet = open();
    QAbstractItemModel* model = sheet->model();
    ASSERT_EQ(model->rowCount(), 3);
    // The changes run inside the model check, so a row moved, removed or replaced without the
    // proper model signals can be noticed. An ASSERT in here leaves the lambda only, and the last
    // row count is therefore checked outside it.
    test::checkModelThrough(model, [&] {
        CoverSetList& list = sheet->list();
        ASSERT_TRUE(list.reorder({list.dragString(0)}, 3));
        sheet->tableView()->selectionModel()->select(model->index(0, 0),
                                                     QItemSelectionModel::Select);
        sheet->deleteCoverSetStrips();
        ASSERT_TRUE(sheet->alert());
        sheet->alert()->alertPanelButtonClicked(1);
        EXPECT_EQ(model->rowCount(), 2);
        // The new day has no cover sets, so the same sheet and model must drop the two remaining
        // rows and end at 0.
        sheet->setStripBoardDay(kestrin::getRecordForUUID<kestrin::StripBoardDay>(
            f.production(), f.addDay(f.boardA, 2)));
    });
    EXPECT_EQ(model->rowCount(), 0);
}

}  // namespace
}  // namespace tarvo
