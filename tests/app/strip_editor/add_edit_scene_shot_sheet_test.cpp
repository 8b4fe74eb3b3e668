// The planned shot's sheet offers the production's live shot looks in their sort order; a look's
// title typed into its box chooses that look, any other text none, and the text stays as typed.

#include "app/strip_editor/add_edit_scene_shot_sheet.h"

#include "support/files/production_file.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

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

TEST(AddEditSceneShotSheetTest, ATypedTitleChoosesItsLookAndKeepsTheTypedText) {
    test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    file.execute("DELETE FROM tblShotLook");
    file.execute(
        "INSERT INTO tblShotLook (ShotLookUUID, Title, SortOrder, DeletedFlag) VALUES "
        "('wide', 'Wide', 1, 0), ('cu', 'Close', 2, 0)");
    auto shot = std::make_shared<kestrin::SceneShot>();
    shot->setSceneUUID(QStringLiteral("scene-1"));
    AddEditSceneShotSheet sheet(file.production(), shot);
    sheet.show();
    auto* looks = sheet.findChild<QComboBox*>();
    ASSERT_TRUE(looks && looks->lineEdit());
    looks->lineEdit()->clear();
    QTest::keyClicks(looks->lineEdit(), QStringLiteral("Wide"));
    EXPECT_EQ(looks->currentIndex(), 0);
    EXPECT_EQ(looks->currentText(), QStringLiteral("Wide"));
    QTest::keyClicks(looks->lineEdit(), QStringLiteral("r"));
    EXPECT_EQ(looks->currentIndex(), -1);
    EXPECT_EQ(looks->lineEdit()->text(), QStringLiteral("Wider"));
    QPushButton* save = nullptr;
    for (QPushButton* button : sheet.findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("Save")) {
            save = button;
        }
    }
    ASSERT_TRUE(save);
    EXPECT_TRUE(save->isEnabled());
}

}  // namespace
}  // namespace tarvo
