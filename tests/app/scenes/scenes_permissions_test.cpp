// The menu items the scenes window enables for a user, the update timer's interval, and the step
// buttons of the script comparison window.

#include "app/scenes/scenes_permissions.h"

#include "app/scenes/script_comparison.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Calls the rules behind the menus, timer and buttons as plain functions, with no window or file
// open. Menu rules read a ScenesMenuFacts, which the first test changes between calls, so its
// checks depend on their order. Menu and timer answers are optional, and an empty one differs from
// a disabled item or a zero interval.
TEST(ScenesPermissions, MenuItemsFollowTheUsersRights) {
    ScenesMenuFacts owner;
    owner.fileOwnerFlag = 1;
    owner.productionType = 2;
    owner.totalEpisodes = 2;
    ScenesMenuFacts crew;
    crew.productionType = 1;
    crew.totalEpisodes = 1;
    crew.sceneShown = true;
    EXPECT_EQ(scenesMenuItemEnabled(QStringLiteral("menuNewEpisode"), owner), true);
    EXPECT_EQ(scenesMenuItemEnabled(QStringLiteral("menuNewEpisode"), crew), false);
    EXPECT_EQ(scenesMenuItemEnabled(QStringLiteral("mnuEDeleteEpisode"), owner), true);
    // The same owner with one episode left may no longer delete it.
    owner.totalEpisodes = 1;
    EXPECT_EQ(scenesMenuItemEnabled(QStringLiteral("mnuEDeleteEpisode"), owner), false);
    EXPECT_EQ(scenesMenuItemEnabled(QStringLiteral("menuModifyScene"), crew), false);
    // This flag is the only fact changed between the two menuModifyScene checks, so it alone turns
    // the answer from false to true.
    crew.scriptManagerFlag = 1;
    EXPECT_EQ(scenesMenuItemEnabled(QStringLiteral("menuModifyScene"), crew), true);
    EXPECT_EQ(scenesMenuItemEnabled(QStringLiteral("menuScenesForCommercial"), crew), true);
    // The creator may cancel sharing only while the production is published.
    ScenesMenuFacts creator;
    creator.fileCreatorFlag = 1;
    EXPECT_EQ(scenesMenuItemEnabled(QStringLiteral("mnuPResetForPublication"), creator), false);
    creator.published = true;
    EXPECT_EQ(scenesMenuItemEnabled(QStringLiteral("mnuPResetForPublication"), creator), true);
    // For this name the function gives no answer at all, which callers must not read as disabled.
    EXPECT_FALSE(scenesMenuItemEnabled(QStringLiteral("menuStripboards"), crew).has_value());
}

TEST(ScenesPermissions, UpdateTimerIntervals) {
    EXPECT_EQ(updateTimerInterval(QStringLiteral("0"), true), 60);
    EXPECT_EQ(updateTimerInterval(QStringLiteral("1"), true), 600);
    EXPECT_EQ(updateTimerInterval(QStringLiteral("2"), true), 1800);
    EXPECT_FALSE(updateTimerInterval(QStringLiteral("3"), true).has_value());
    // The choice "1" gives 600 above; with the second argument false it gives no interval.
    EXPECT_FALSE(updateTimerInterval(QStringLiteral("1"), false).has_value());
}

TEST(ScriptComparison, StepButtons) {
    const QStringList three{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    EXPECT_EQ(comparisonButtons({QStringLiteral("a")}, QStringLiteral("a")),
              (ComparisonButtons{false, false}));
    // The first flag stands for a step towards the start of the list, the second for one towards
    // its end: "a" has only "b" and "c" after it.
    EXPECT_EQ(comparisonButtons(three, QStringLiteral("a")), (ComparisonButtons{false, true}));
    EXPECT_EQ(comparisonButtons(three, QStringLiteral("b")), (ComparisonButtons{true, true}));
    EXPECT_EQ(comparisonButtons(three, QStringLiteral("c")), (ComparisonButtons{true, false}));
    // An entry that is not in the list has no neighbours, so both buttons are off even though the
    // list holds three.
    EXPECT_EQ(comparisonButtons(three, QStringLiteral("x")), (ComparisonButtons{false, false}));
    EXPECT_EQ(comparisonWindowTitle(QStringLiteral("Night Shift")),
              QStringLiteral("Night Shift - Script Changes"));
}

}  // namespace
}  // namespace tarvo
