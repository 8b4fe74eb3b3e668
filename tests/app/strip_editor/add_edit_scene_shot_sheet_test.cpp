// The planned shot's sheet offers the production's live shot looks in their sort order.

#include "app/strip_editor/add_edit_scene_shot_sheet.h"

#include "support/files/production_file.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QComboBox>

namespace tarvo {
namespace {

TEST(AddEditSceneShotSheetTest, OffersTheLiveShotLooksInTheirSortOrder) {
    test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    file.execute("DELETE FROM tblShotLook");
    file.execute(
        "INSERT INTO tblShotLook (ShotLookUUID, Title, SortOrder, DeletedFlag) VALUES "
        "('cu', 'cu', 3, 0), ('wide', 'wide', 1, 0), ('gone', 'gone', 0, 1), ('med', 'med', 2, 0)");
    auto shot = std::make_shared<kestrin::SceneShot>();
    shot->setSceneUUID(QStringLiteral("scene-1"));
    AddEditSceneShotSheet sheet(file.production(), shot);
    sheet.show();
    const auto* looks = sheet.findChild<QComboBox*>();
    ASSERT_TRUE(looks);
    QStringList offered;
    for (int index = 0; index < looks->count(); ++index) {
        offered.append(looks->itemText(index));
    }
    EXPECT_EQ(offered, QStringList({"wide", "med", "cu"}));
    test::saveScreenshot(&sheet, QStringLiteral("strip_editor/add_edit_scene_shot_sheet"));
}

}  // namespace
}  // namespace tarvo
