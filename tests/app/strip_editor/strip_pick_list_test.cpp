// The pick-list sheet on real production files: scenes to add leave out the strip's own, scenes
// to remove keep one on the strip, the single-choice strip list waits for a row, and the strip
// window takes the chosen scenes off the strip; with a screenshot of the sheet.

#include "app/strip_editor/strip_pick_list_sheet.h"

#include "app/strip_editor/strip_window.h"
#include "kestrin/records/department.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/strip_department_element.h"
#include "support/files/strips_fixture.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QListView>
#include <QPushButton>

namespace tarvo {
namespace {

// Checks which records the pick-list sheet offers and what it hands on when saved. The fixture
// makes four scenes and links the first three to one strip, so there is one scene to add and three
// to remove. Two tests give a sheet this recording delegate, while the last goes through the strip
// window and reads the outcome from the file.
class RecordingPickListOpener : public StripPickListDelegate {
public:
    void stripPickListWantsToCancel(StripPickListSheet*) override { ++cancels; }
    void stripPickListWantsToSave(StripPickListSheet*,
                                  const kestrin::RecordList<kestrin::Record>& records) override {
        ++saves;
        chosen = records;
    }
    int saves = 0;
    int cancels = 0;
    kestrin::RecordList<kestrin::Record> chosen;
};

class StripPickListTest : public ::testing::Test {
protected:
    // scenes[n - 1] is the key of scene n. Scene 4 is left unlinked on purpose, as the only one
    // that can be added.
    void SetUp() override {
        for (int number = 1; number <= 4; ++number) {
            scenes.append(f.addScene(QString::number(number), number));
        }
        strip = f.addStrip(QStringLiteral("1, 2, 3"));
        for (int index = 0; index < 3; ++index) {
            f.linkScene(strip->stripUUID(), scenes[index], 1);
        }
    }

    StripPickList::Inputs inputs() {
        StripPickList::Inputs in;
        in.strip = strip;
        return in;
    }

    test::StripsFixture f;
    QStringList scenes;
    kestrin::StripPtr strip;
};

TEST_F(StripPickListTest, ScenesToAddLeaveOutTheStripsOwn) {
    StripPickListSheet sheet(f.production(), StripPickList::ScenesToAdd, inputs());
    EXPECT_EQ(sheet.lblHeading()->text(), QStringLiteral("Select Scenes for Strip 1, 2, 3"));
    ASSERT_EQ(sheet.list().items().size(), 1u);
    EXPECT_EQ(sheet.list().items().front()->key(), scenes[3]);
}

TEST_F(StripPickListTest, RemovingEverySceneIsRefusedAndSendsNothing) {
    StripPickListSheet sheet(f.production(), StripPickList::ScenesToRemove, inputs());
    RecordingPickListOpener opener;
    sheet.setDelegate(&opener);
    ASSERT_EQ(sheet.list().items().size(), 3u);
    // Choosing all three rows would leave the strip without a scene, so save() shows a message and
    // the delegate is not called.
    sheet.chooseRows({0, 1, 2});
    sheet.save();
    EXPECT_EQ(opener.saves, 0);
    ASSERT_TRUE(sheet.message());
    EXPECT_EQ(sheet.message()->message(),
              QStringLiteral("You must have at least one scene linked to this strip."));
    // Replaces the earlier choice and leaves scene 2 on the strip, so the save goes through. The
    // rows are given as 2, 0 but the records arrive in list order: scene 1, then scene 3.
    sheet.chooseRows({2, 0});
    sheet.save();
    EXPECT_EQ(opener.saves, 1);
    ASSERT_EQ(opener.chosen.size(), 2u);
    EXPECT_EQ(opener.chosen[0]->key(), scenes[0]);
    EXPECT_EQ(opener.chosen[1]->key(), scenes[2]);

    const test::Screenshot shot =
        test::saveScreenshot(&sheet, QStringLiteral("strip_editor/pick_list_remove_scenes"));
    EXPECT_TRUE(shot.shows(sheet.tvParticipants()->model()->index(0, 0).data().toString()));
}

TEST_F(StripPickListTest, TheSingleChoiceListWaitsForARow) {
    const auto other = f.addStrip(QStringLiteral("Other"));
    const QString camera = f.addDepartment(QStringLiteral("Camera"), 1);
    // Gives the other strip a department with one element, so that there is a strip with content
    // to copy from.
    kestrin::StripDepartmentElement element;
    element.setStripDepartmentUUID(f.addStripDepartment(other->stripUUID(), camera));
    element.setElementUUID(QStringLiteral("lens"));
    ASSERT_TRUE(element.insertIntoDatabase(f.production(), true));

    StripPickListSheet sheet(f.production(), StripPickList::StripToCopy, inputs());
    RecordingPickListOpener opener;
    sheet.setDelegate(&opener);
    EXPECT_FALSE(sheet.cmdSave()->isEnabled());
    // Called directly, past the disabled button: save() itself has to send nothing while no row is
    // chosen.
    sheet.save();
    EXPECT_EQ(opener.saves, 0);
    ASSERT_FALSE(sheet.list().items().empty());
    sheet.chooseRows({0});
    EXPECT_TRUE(sheet.cmdSave()->isEnabled());
    sheet.save();
    EXPECT_EQ(opener.saves, 1);
    EXPECT_EQ(opener.chosen.size(), 1u);
}

TEST_F(StripPickListTest, TheWindowTakesTheChosenScenesOff) {
    StripWindow window(f.production(), nullptr);
    window.setStripUUID(strip->stripUUID());
    // The window is never shown here, so isVisible() would be false in any case; isHidden() tells
    // whether the button itself was hidden.
    EXPECT_FALSE(window.cmdRemoveScene()->isHidden());
    window.selectScenesToRemove();
    ASSERT_TRUE(window.openPickList());
    window.openPickList()->chooseRows({1});
    window.openPickList()->save();
    // Only links not marked deleted count: three less the chosen one leaves two.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripScene WHERE StripUUID = ? AND DeletedFlag = 0",
                      {strip->stripUUID()}),
              2);
    // The stored title keeps its text although scene 2 is no longer on the strip.
    EXPECT_EQ(
        f.file().queryText("SELECT Title FROM tblStrip WHERE StripUUID = ?", {strip->stripUUID()}),
        QStringLiteral("1, 2, 3"));
}

}  // namespace
}  // namespace tarvo
