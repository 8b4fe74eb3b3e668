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
#include <memory>
#include <string>

namespace tarvo {
namespace {

// A new shot's sheet over a file whose shot looks are the given rows (key, title, order, deleted).
class ShotSheet {
public:
    explicit ShotSheet(const char* looks) {
        if (!m_file.isOpen()) {
            return;
        }
        m_file.execute("DELETE FROM tblShotLook");
        const std::string insert =
            std::string(
                "INSERT INTO tblShotLook (ShotLookUUID, Title, SortOrder, DeletedFlag) "
                "VALUES ") +
            looks;
        m_file.execute(insert.c_str());
        auto shot = std::make_shared<kestrin::SceneShot>();
        shot->setSceneUUID(QStringLiteral("scene-1"));
        m_sheet = std::make_unique<AddEditSceneShotSheet>(m_file.production(), shot);
        m_sheet->show();
    }
    bool isOpen() const { return m_sheet != nullptr; }
    AddEditSceneShotSheet& sheet() { return *m_sheet; }
    QComboBox* looks() { return m_sheet->findChild<QComboBox*>(); }

private:
    test::ProductionFile m_file;
    std::unique_ptr<AddEditSceneShotSheet> m_sheet;
};

TEST(AddEditSceneShotSheetTest, OffersTheLiveShotLooksInTheirSortOrder) {
    ShotSheet opened(
        "('cu', 'cu', 3, 0), ('wide', 'wide', 1, 0), ('gone', 'gone', 0, 1), ('med', 'med', 2, 0)");
    ASSERT_TRUE(opened.isOpen());
    AddEditSceneShotSheet& sheet = opened.sheet();
    const auto* looks = opened.looks();
    ASSERT_TRUE(looks);
    QStringList offered;
    for (int index = 0; index < looks->count(); ++index) {
        offered.append(looks->itemText(index));
    }
    EXPECT_EQ(offered, QStringList({"wide", "med", "cu"}));
    test::saveScreenshot(&sheet, QStringLiteral("strip_editor/add_edit_scene_shot_sheet"));
}

TEST(AddEditSceneShotSheetTest, ATypedTitleChoosesItsLookAndKeepsTheTypedText) {
    ShotSheet opened("('wide', 'Wide', 1, 0), ('cu', 'Close', 2, 0)");
    ASSERT_TRUE(opened.isOpen());
    auto* looks = opened.looks();
    ASSERT_TRUE(looks && looks->lineEdit());
    looks->lineEdit()->clear();
    QTest::keyClicks(looks->lineEdit(), QStringLiteral("Wide"));
    EXPECT_EQ(looks->currentIndex(), 0);
    EXPECT_EQ(looks->currentText(), QStringLiteral("Wide"));
    QTest::keyClicks(looks->lineEdit(), QStringLiteral("r"));
    EXPECT_EQ(looks->currentIndex(), -1);
    EXPECT_EQ(looks->lineEdit()->text(), QStringLiteral("Wider"));
    QPushButton* save = nullptr;
    for (QPushButton* button : opened.sheet().findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("Save")) {
            save = button;
        }
    }
    ASSERT_TRUE(save);
    EXPECT_TRUE(save->isEnabled());
}

}  // namespace
}  // namespace tarvo
