// The picker of deleted strips over a real production file: its list model holds under Qt's model
// tester while deleted strips are listed, ticked and listed again.

#include "app/strip_editor/select_strip_sheet.h"

#include "support/app/model_checking.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>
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

}  // namespace
}  // namespace tarvo
