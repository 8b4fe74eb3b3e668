// Tests of the add-strips rows on real production files: the new-strip row's lists filled once
// per production with the default group chosen, the banner row's duration as hours and minutes,
// and the day row coloured from the day-break settings while it is in its list.

#include "app/stripboards/boneyard/add_strips_day_cell_view.h"
#include "app/stripboards/boneyard/add_strips_new_banner_cell_view.h"
#include "app/stripboards/boneyard/add_strips_new_strip_cell_view.h"
#include "app/stripboards/boneyard/mini_strip_cell_view.h"
#include "kestrin/records/department_group.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/settings/settings_changes.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>

namespace tarvo {
namespace {

// Checks three kinds of add-strips row without a window around them: each test builds a cell
// itself, hands it a production through setProduction, and reads the result back from the cell's
// own combo boxes, line edit or fill colour. Settings and records are written before the cell gets
// the production, because that call is where the cell reads them. GoogleTest builds a new fixture
// for each test, so groups and settings written by one test do not reach the next.
class AddStripsCellsTest : public ::testing::Test {
protected:
    // Uses EXPECT rather than ASSERT because a GoogleTest ASSERT needs a function returning void,
    // and this one returns the new group's key.
    QString addGroup(const QString& title) {
        kestrin::DepartmentGroup group;
        group.setTitle(title);
        EXPECT_TRUE(group.insertIntoDatabase(f.production(), true));
        return group.key();
    }

    test::StripsFixture f;
};

TEST_F(AddStripsCellsTest, TheNewStripRowFillsItsListsOncePerProduction) {
    const QString zulu = addGroup(QStringLiteral("Zulu group"));
    f.addScene(QStringLiteral("2"), 2);
    f.addScene(QStringLiteral("1"), 1);
    // The setting holds the group's key, not its title, and is compared below with the UUID of the
    // chosen row.
    kestrin::setSettingValueForKey(f.production(), zulu,
                                   QString::fromLatin1(kestrin::TRDefaultDepartmentGroup));
    AddStripsNewStripCellView cell;
    cell.setProduction(&f.production());
    const int groups = cell.groupBox()->count();
    const int scenes = cell.sceneBox()->count();
    EXPECT_GE(groups, 1);
    EXPECT_EQ(scenes, 2);
    EXPECT_EQ(cell.selectedDepartmentGroupUUID(), zulu);
    EXPECT_EQ(cell.indexOfGroup(QStringLiteral("No such group")), -1);
    // The same production again must not append to the lists: a second fill without clearing would
    // show 4 scenes instead of 2.
    cell.setProduction(&f.production());
    EXPECT_EQ(cell.groupBox()->count(), groups);
    EXPECT_EQ(cell.sceneBox()->count(), scenes);
    cell.sceneBox()->setCurrentIndex(0);
    EXPECT_FALSE(cell.selectedSceneUUID().isEmpty());
    // Index -1 is how QComboBox says that no row is chosen, so the UUID must turn empty and not
    // stay that of row 0.
    cell.sceneBox()->setCurrentIndex(-1);
    EXPECT_TRUE(cell.selectedSceneUUID().isEmpty());
}

TEST_F(AddStripsCellsTest, AGoneDefaultGroupLeavesNoChoice) {
    addGroup(QStringLiteral("Camera"));
    // The stored key matches no group. Camera exists, so falling back to the first row would be
    // noticed.
    kestrin::setSettingValueForKey(f.production(), QStringLiteral("gone"),
                                   QString::fromLatin1(kestrin::TRDefaultDepartmentGroup));
    AddStripsNewStripCellView cell;
    cell.setProduction(&f.production());
    EXPECT_EQ(cell.groupBox()->currentIndex(), -1);
    EXPECT_TRUE(cell.selectedDepartmentGroupUUID().isEmpty());
}

TEST_F(AddStripsCellsTest, TheBannerRowShowsItsDurationAsHoursAndMinutes) {
    AddStripsNewBannerCellView cell;
    const struct {
        const char* typed;
        // The typed text counts minutes: 90 is 1 * 60 + 30 and shows as 1:30. Hours carry no
        // leading zero, and text that is no number counts as 0 minutes.
        const char* shown;
    } cases[] = {{"45", "0:45"}, {"90", "1:30"}, {"600", "10:00"}, {"lunch", "0:00"}};
    for (const auto& c : cases) {
        cell.durationField()->setText(QString::fromLatin1(c.typed));
        // QLineEdit::setText does not emit editingFinished, so the end of editing is called by
        // hand.
        cell.durationEditingEnded();
        EXPECT_EQ(cell.durationField()->text(), QString::fromLatin1(c.shown)) << c.typed;
    }
}

TEST_F(AddStripsCellsTest, TheDayRowFollowsTheDayBreakColoursWhileInItsList) {
    QWidget list;
    auto* cell = new AddStripsDayCellView(&list);
    const QColor untouched = cell->fillColor();
    cell->setProduction(nullptr);
    EXPECT_EQ(cell->fillColor(), untouched);
    kestrin::setSettingValueForKey(f.production(), QStringLiteral("128.0"),
                                   QString::fromLatin1(kestrin::TRDayBreakBackgroundColorRed));
    cell->setProduction(&f.production());
    EXPECT_EQ(cell->fillColor().red(), 128);
    kestrin::setSettingValueForKey(f.production(), QStringLiteral("64.0"),
                                   QString::fromLatin1(kestrin::TRDayBreakBackgroundColorRed));
    // The new red value is stored before the signal goes out, so a cell that reads the settings on
    // the signal finds 64.
    Q_EMIT f.production().changes<kestrin::SettingsChanges>().productionDayBreakColorChanged();
    EXPECT_EQ(cell->fillColor().red(), 64);
    // Leaving the list ends the cell's observing. It also ends the parent's ownership, which is
    // why the test deletes the cell itself.
    cell->setParent(nullptr);
    EXPECT_FALSE(cell->isObserving());
    delete cell;
    MiniStripCellView mini;
    EXPECT_FALSE(mini.isVisible());
}

}  // namespace
}  // namespace tarvo
