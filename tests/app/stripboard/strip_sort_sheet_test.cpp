// Tests of the strip sort sheet's consistency while the user chooses: none on a level empties and
// disables the levels below, a key enables the next level, and a key taken above is disabled below
// on the next turn of the event loop, a lower level that had chosen it falling back to none.

#include "app/stripboard/strip_sort_view_controller.h"

#include <gtest/gtest.h>
#include <QCoreApplication>

namespace tarvo {
namespace {

constexpr int kNone = 0;
constexpr int kSet = 1;
constexpr int kDayNight = 2;
constexpr int kLocation = 3;
constexpr int kScene = 5;

// The user's click on a level, with the turn of the event loop that follows it.
void click(StripSortViewController& sheet, int level, int row) {
    sheet.sortLevelChanged(level, row);
    QCoreApplication::processEvents();
}

// Chooses the keys on levels 1, 2, ... in order.
void chooseKeys(StripSortViewController& sheet, std::initializer_list<int> keys) {
    int level = 0;
    for (int key : keys) {
        click(sheet, ++level, key);
    }
}

TEST(StripSortSheetTest, NoneOnALevelEmptiesAndDisablesTheLevelsBelow) {
    StripSortViewController sheet;
    chooseKeys(sheet, {kSet, kDayNight, kLocation});
    click(sheet, 2, kNone);
    EXPECT_TRUE(sheet.levelEnabled(2));
    for (int level = 3; level <= 5; ++level) {
        EXPECT_EQ(sheet.chosenRow(level), kNone) << level;
        EXPECT_FALSE(sheet.levelEnabled(level)) << level;
    }
    // A key on level 2 enables level 3 again, all but the keys taken above.
    click(sheet, 2, kScene);
    EXPECT_TRUE(sheet.levelEnabled(3));
    EXPECT_FALSE(sheet.cellEnabled(3, kSet));
    EXPECT_FALSE(sheet.cellEnabled(3, kScene));
    EXPECT_TRUE(sheet.cellEnabled(3, kLocation));
    EXPECT_FALSE(sheet.levelEnabled(4));
}

TEST(StripSortSheetTest, AKeyTakenAboveResetsTheLevelThatHadItAndThoseBelow) {
    StripSortViewController sheet;
    chooseKeys(sheet, {kSet, kDayNight, kLocation, kScene});
    EXPECT_TRUE(sheet.levelEnabled(5));
    // Level 1 takes level 3's key: levels 3 to 5 fall back to none, 4 and 5 are disabled.
    sheet.sortLevelChanged(1, kLocation);
    EXPECT_EQ(sheet.chosenRow(3), kLocation);  // not before the next turn
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet.chosenRow(1), kLocation);
    EXPECT_EQ(sheet.chosenRow(2), kDayNight);
    for (int level = 3; level <= 5; ++level) {
        EXPECT_EQ(sheet.chosenRow(level), kNone) << level;
    }
    EXPECT_TRUE(sheet.levelEnabled(3));
    EXPECT_FALSE(sheet.cellEnabled(3, kLocation));
    EXPECT_FALSE(sheet.levelEnabled(4));
    EXPECT_FALSE(sheet.levelEnabled(5));
    EXPECT_FALSE(sheet.cellEnabled(2, kLocation));
    // Level 1 moves to another key: the location cells of the enabled levels come back.
    click(sheet, 1, kScene);
    EXPECT_TRUE(sheet.cellEnabled(2, kLocation));
    EXPECT_TRUE(sheet.cellEnabled(3, kLocation));
    EXPECT_FALSE(sheet.cellEnabled(2, kScene));
}

TEST(StripSortSheetTest, AChoiceOnLevelFiveChangesNothingElse) {
    StripSortViewController sheet;
    chooseKeys(sheet, {kSet, kDayNight, kLocation, kScene, 4});
    const int rows[] = {kSet, kDayNight, kLocation, kScene, 4};
    for (int level = 1; level <= 5; ++level) {
        EXPECT_EQ(sheet.chosenRow(level), rows[level - 1]) << level;
        EXPECT_TRUE(sheet.levelEnabled(level)) << level;
    }
    StripSortLevels none;
    const StripSortLevels chosen = sheet.chosenLevels(none);
    EXPECT_EQ(chosen.level(5), 4);
}

}  // namespace
}  // namespace tarvo
