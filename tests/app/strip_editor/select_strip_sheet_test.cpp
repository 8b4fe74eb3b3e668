// The strip picker over a real production file: its list model holds under Qt's model tester while
// deleted strips are listed, ticked and listed again; its same-set mode says what it offers and
// shows strips without titles by the heading of their first scene.

#include "app/strip_editor/select_strip_sheet.h"

#include "kestrin/scenes/script_element_repository.h"
#include "support/app/model_checking.h"
#include "support/files/script_rows.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QLabel>
#include <QListView>

namespace tarvo {
namespace {

TEST(SelectStripSheetTest, ItsModelHoldsThroughTicksAndARefreshWithAnotherDeletedStrip) {
    test::StripsFixture f;
    const auto kept = f.addStrip(QStringLiteral("Kept"));
    const auto first = f.addStrip(QStringLiteral("Attic"));
    const auto second = f.addStrip(QStringLiteral("Cellar"));
    f.file().execute("UPDATE tblStrip SET DeletedFlag = 1 WHERE StripUUID = ?",
                     {first->stripUUID()});
    SelectStripSheet sheet(f.production());
    sheet.refreshView();
    QAbstractItemModel* model = sheet.tvStrips()->model();
    ASSERT_EQ(model->rowCount(), 1);
    test::checkModelThrough(model, [&] {
        sheet.toggleRow(0);
        EXPECT_TRUE(sheet.strips().front()->selected());
        f.file().execute("UPDATE tblStrip SET DeletedFlag = 1 WHERE StripUUID = ?",
                         {second->stripUUID()});
        sheet.refreshView();
    });
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->index(0, 0).data().toString(), QStringLiteral("Attic"));
    EXPECT_NE(sheet.strips().front()->stripUUID(), kept->stripUUID());
}

// Scenes imported without numbers make strips without titles, as in the walk that found the
// offer of a new extra to the strips of the same set titled "Recover Deleted Strips".
TEST(SelectStripSheetTest, TheSameSetModeSaysWhatItOffersAndShowsEachStripsHeading) {
    test::StripsFixture f;
    const QString own = f.addScene(QString(), 1, QStringLiteral("set-1"));
    const QString other = f.addScene(QString(), 2, QStringLiteral("set-1"));
    f.file().execute("UPDATE tblScene SET HasHeadingFlag = 0");
    test::insertScriptPart(f.file(), QStringLiteral("heading"), other, 1,
                           kestrin::kPartSceneHeading, QStringLiteral("EXT. MILL - NIGHT"));
    const auto shown = f.addStrip(QString());
    const auto offered = f.addStrip(QString());
    f.linkScene(shown->stripUUID(), own, 1);
    f.linkScene(offered->stripUUID(), other, 1);
    SelectStripSheet sheet(f.production());
    const QString recovering = sheet.windowTitle();
    sheet.setSameSet(shown->stripUUID(), QStringLiteral("diners"));
    sheet.refreshView();
    EXPECT_NE(sheet.windowTitle(), recovering);
    EXPECT_FALSE(sheet.lblPrompt()->text().contains(QStringLiteral("deleted")));
    QAbstractItemModel* model = sheet.tvStrips()->model();
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->index(0, 0).data(DeletedStripsModel::HeadingRole).toString(),
              QStringLiteral("EXT. MILL - NIGHT"));
    EXPECT_TRUE(model->index(0, 0).data(DeletedStripsModel::TickedRole).toBool());
}

// A deleted strip's row shows it as an actor's strip rows do: in its pair's colours, with its
// description and the heading of the first scene it carried; its title stands alone, as it has no
// live scenes left to count.
TEST(SelectStripSheetTest, ADeletedStripShowsInItsColoursWithItsDescriptionAndHeading) {
    test::StripsFixture f;
    f.file().execute(
        "INSERT INTO tblStripStripColor (StripStripColorUUID, IntExtUUID, DayNightUUID, Red, "
        "Green, Blue, Alpha, DeletedFlag) VALUES ('c1', 'int', 'day', 200, 100, 50, 255, 0)");
    const auto strip = f.addStrip(QStringLiteral("Attic"));
    strip->setIntExtUUID(QStringLiteral("int"));
    strip->setDayNightUUID(QStringLiteral("day"));
    strip->setDescription(QStringLiteral("Storm outside"));
    ASSERT_TRUE(strip->save());
    const QString scene = f.addScene(QStringLiteral("4"), 4);
    test::insertScriptPart(f.file(), QStringLiteral("heading"), scene, 1,
                           kestrin::kPartSceneHeading, QStringLiteral("INT. ATTIC - DAY"));
    f.file().execute("UPDATE tblScene SET HasHeadingFlag = 0");
    f.linkScene(strip->stripUUID(), scene, 1);
    f.file().execute("UPDATE tblStrip SET DeletedFlag = 1 WHERE StripUUID = ?",
                     {strip->stripUUID()});
    f.file().execute("UPDATE tblStripScene SET DeletedFlag = 1 WHERE StripUUID = ?",
                     {strip->stripUUID()});
    SelectStripSheet sheet(f.production());
    sheet.refreshView();
    sheet.resize(460, 380);
    sheet.show();
    QAbstractItemModel* model = sheet.tvStrips()->model();
    ASSERT_EQ(model->rowCount(), 1);
    const QModelIndex row = model->index(0, 0);
    EXPECT_EQ(row.data().toString(), QStringLiteral("Attic"));
    EXPECT_EQ(row.data(DeletedStripsModel::DescriptionRole).toString(),
              QStringLiteral("Storm outside"));
    EXPECT_EQ(row.data(DeletedStripsModel::HeadingRole).toString(),
              QStringLiteral("INT. ATTIC - DAY"));
    EXPECT_EQ(row.data(DeletedStripsModel::FillRole).value<QColor>(), QColor(200, 100, 50));
    const QRect drawn = sheet.tvStrips()->visualRect(row);
    EXPECT_EQ(drawn.height(), DeletedStripDelegate::kRowHeight);
    EXPECT_EQ(sheet.tvStrips()->viewport()->grab().toImage().pixelColor(drawn.right() - 10,
                                                                        drawn.bottom() - 8),
              QColor(200, 100, 50));
}

}  // namespace
}  // namespace tarvo
