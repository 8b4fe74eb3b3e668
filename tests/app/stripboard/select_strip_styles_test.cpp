// Tests of the choice of a stripboard's strip styles on a real file: "Default" while the board
// names none, the board's present style chosen at first, Save offered only after the user's change,
// and the chosen styles handed over (null for "Default").

#include "app/stripboard/select_strip_styles_view_controller.h"
#include "kestrin/records/strip_board.h"
#include "schedule_fixture.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tarvo {
namespace {

TEST(SelectStripStylesTest, TheBoardsStylesAreChosenFirstAndSaveFollowsTheUser) {
    test::ScheduleFixture f;
    QStringList keys;
    for (const auto& [title, type] :
         {std::pair<QString, qint64>{"Wide", 1}, {"Compact", 1}, {"To Do", 2}}) {
        kestrin::StripStyle style;
        style.setTitle(title);
        style.setStripStyleType(type);
        ASSERT_TRUE(style.insertIntoDatabase(f.production(), true));
        keys.append(style.key());
    }
    const auto board = kestrin::getRecordForUUID<kestrin::StripBoard>(f.production(), f.boardA);
    {
        SelectStripStylesViewController sheet(f.production(), board);
        EXPECT_EQ(sheet.sceneBasedStyles()->currentText(), "Default");
        EXPECT_EQ(sheet.nonSceneBasedStyles()->currentText(), "Default");
        EXPECT_EQ(sheet.sceneBasedStyles()->itemText(1), "Compact");  // by title
        EXPECT_FALSE(sheet.saveButton()->isEnabled());
        sheet.sceneBasedStyles()->setCurrentIndex(2);
        EXPECT_TRUE(sheet.saveButton()->isEnabled());
        kestrin::StripStylePtr scene;
        kestrin::StripStylePtr nonScene;
        bool saved = false;
        QObject::connect(&sheet, &SelectStripStylesViewController::wantsToSave,
                         [&](SelectStripStylesViewController*, const kestrin::StripStylePtr& a,
                             const kestrin::StripStylePtr& b) {
                             scene = a;
                             nonScene = b;
                             saved = true;
                         });
        sheet.save();
        ASSERT_TRUE(saved);
        ASSERT_TRUE(scene);
        EXPECT_EQ(scene->stripStyleUUID(), keys[0]);
        EXPECT_FALSE(nonScene);
    }
    board->setNonSceneBasedStripStyleUUID(keys[2]);
    SelectStripStylesViewController again(f.production(), board);
    EXPECT_EQ(again.nonSceneBasedStyles()->currentText(), "To Do");
    EXPECT_FALSE(again.saveButton()->isEnabled());
}

// A box is typed into as well: a whole title chooses its style, "Default" none, and a title no
// style has (or only a part of one, or in other letters) chooses nothing, which saves as "Default".
TEST(SelectStripStylesTest, ATypedTitleChoosesTheStyleOfExactlyThatTitle) {
    test::ScheduleFixture f;
    kestrin::StripStyle wide;
    wide.setTitle(QStringLiteral("Wide"));
    wide.setStripStyleType(1);
    ASSERT_TRUE(wide.insertIntoDatabase(f.production(), true));
    const auto board = kestrin::getRecordForUUID<kestrin::StripBoard>(f.production(), f.boardA);
    SelectStripStylesViewController sheet(f.production(), board);
    sheet.show();
    QComboBox* box = sheet.sceneBasedStyles();
    ASSERT_TRUE(box->lineEdit());
    const struct {
        const char* typed;
        int index;
        bool wide;
    } cases[] = {
        {"Wide", 1, true},  {"Default", 0, false}, {"No Such Style", -1, false},
        {"Wid", -1, false}, {"wide", -1, false},
    };
    for (const auto& c : cases) {
        box->lineEdit()->clear();
        box->lineEdit()->setFocus();
        QTest::keyClicks(box->lineEdit(), QString::fromLatin1(c.typed));
        EXPECT_EQ(box->currentText(), QString::fromLatin1(c.typed));
        EXPECT_EQ(box->currentIndex(), c.index) << c.typed;
        EXPECT_EQ(sheet.chosenSceneStyle() != nullptr, c.wide) << c.typed;
    }
    // A typed change offers Save as a pick does.
    EXPECT_TRUE(sheet.saveButton()->isEnabled());
}

}  // namespace
}  // namespace tarvo
