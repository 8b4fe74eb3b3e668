// The strip picker over a real production file: its list model holds under Qt's model tester while
// deleted strips are listed, ticked and listed again; its same-set mode says what it offers and
// shows strips without titles by the heading of their first scene.

#include "app/strip_editor/select_strip_sheet.h"

#include "kestrin/scenes/script_element_repository.h"
#include "support/app/model_checking.h"
#include "support/files/script_rows.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>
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

}  // namespace
}  // namespace tarvo
