// Tests of the sort-scenes choice: the rules of each level, the rows closed below a chosen key,
// an invariant kept over random clicks, and the sheet's recomputing one event-loop turn later.

#include "app/shell/dialogs/sort_scenes_selection.h"
#include "app/shell/dialogs/sort_scenes_view_controller.h"
#include "app/shell/dialogs/sort_scenes_view_delegate.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QRadioButton>
#include <random>

namespace tarvo {
namespace {

using S = SortScenesSelection;

// A click as the sheet runs it, with the deferred recomputing already done.
void click(S& selection, int level, int row) {
    // A refused click changes nothing further. The last level has no level below it to recompute,
    // so it skips both follow-up calls.
    if (selection.select(level, row) && level < S::kLevels) {
        selection.levelChanged(level);
        selection.disableSortSelections();
    }
}

TEST(SortScenesSelectionTest, OpensWithOnlyTheFirstLevel) {
    S selection;
    // Zero is kNone, so no level has a key yet. The first level is open from the start, and a
    // click on a closed level is refused by select() itself, not just by a disabled button.
    EXPECT_EQ(selection.sortLevels(), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(selection.isLevelEnabled(1));
    for (int level = 2; level <= 4; ++level) {
        EXPECT_FALSE(selection.isLevelEnabled(level));
        EXPECT_FALSE(selection.select(level, S::kLocation));
    }
}

TEST(SortScenesSelectionTest, AKeyChosenAboveIsClosedBelow) {
    S selection;
    click(selection, 1, S::kLocation);
    EXPECT_TRUE(selection.isLevelEnabled(2));
    EXPECT_FALSE(selection.isRowEnabled(2, S::kLocation));
    EXPECT_TRUE(selection.isRowEnabled(2, S::kScriptDay));
    // The refusal does not depend on the button's state: select() rejects a key that a higher
    // level holds.
    EXPECT_FALSE(selection.select(2, S::kLocation));

    click(selection, 2, S::kIntExt);
    click(selection, 3, S::kDayNight);
    EXPECT_TRUE(selection.isLevelEnabled(4));
    // The closed rows add up going down: the fourth level has lost the keys of all three levels
    // above it, not just those of the third.
    for (int row : {S::kLocation, S::kIntExt, S::kDayNight}) {
        EXPECT_FALSE(selection.isRowEnabled(4, row));
    }
    EXPECT_TRUE(selection.isRowEnabled(4, S::kScriptDay));
    click(selection, 4, S::kScriptDay);
    // Levels are listed from the top with their row numbers: location 1, interior/exterior 3,
    // day/night 4, script day 2.
    EXPECT_EQ(selection.sortLevels(), (std::array<int, 4>{1, 3, 4, 2}));
}

TEST(SortScenesSelectionTest, NoneAtTheFirstLevelResetsAndClosesTheOthers) {
    S selection;
    click(selection, 1, S::kLocation);
    click(selection, 2, S::kScriptDay);
    click(selection, 3, S::kIntExt);
    click(selection, 1, S::kNone);
    EXPECT_EQ(selection.sortLevels(), (std::array<int, 4>{0, 0, 0, 0}));
    for (int level = 2; level <= 4; ++level) {
        EXPECT_FALSE(selection.isLevelEnabled(level));
    }
}

TEST(SortScenesSelectionTest, TakingTheSecondLevelsKeyAtTheFirstResetsTheLevelsBelow) {
    S selection;
    click(selection, 1, S::kLocation);
    click(selection, 2, S::kScriptDay);
    click(selection, 3, S::kIntExt);
    // Script day is held by the second level, so taking it at the first resets that level. The
    // third goes too, although its key does not clash, because no level may keep a key below one
    // without. The second stays open, and location, now free, can be chosen there again.
    click(selection, 1, S::kScriptDay);
    EXPECT_EQ(selection.sortLevels(), (std::array<int, 4>{2, 0, 0, 0}));
    EXPECT_TRUE(selection.isLevelEnabled(2));
    EXPECT_FALSE(selection.isRowEnabled(2, S::kScriptDay));
    EXPECT_TRUE(selection.isRowEnabled(2, S::kLocation));
    EXPECT_FALSE(selection.isLevelEnabled(3));
    EXPECT_FALSE(selection.isLevelEnabled(4));
}

TEST(SortScenesSelectionTest, RandomClicksNeverChooseAKeyTwiceOrSkipALevel) {
    // The fixed seed repeats the same clicks on each run with the same standard library, so the
    // step number in a failure message leads back to the same state.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> level(1, S::kLevels);
    // Row 0 is included, so levels are also cleared at random. Clicks on closed levels and rows
    // are passed in as well and have to be refused.
    std::uniform_int_distribution<int> row(0, S::kRows - 1);
    S selection;
    for (int step = 0; step < 2000; ++step) {
        click(selection, level(random), row(random));
        const auto levels = selection.sortLevels();
        for (int a = 0; a < S::kLevels; ++a) {
            // The first level without a key settles the rest: all those below it must be empty and
            // closed, so the outer loop can stop. Indexes here count from 0 but the selection's
            // levels from 1, hence b + 1.
            if (levels[a] == S::kNone) {
                for (int b = a + 1; b < S::kLevels; ++b) {
                    ASSERT_EQ(levels[b], S::kNone) << "step " << step;
                    ASSERT_FALSE(selection.isLevelEnabled(b + 1)) << "step " << step;
                }
                break;
            }
            // A chosen key must differ from each one below it, and its row must be closed on those
            // levels, even on levels that have no key yet.
            for (int b = a + 1; b < S::kLevels; ++b) {
                ASSERT_NE(levels[a], levels[b]) << "step " << step;
                ASSERT_FALSE(selection.isRowEnabled(b + 1, levels[a])) << "step " << step;
            }
        }
    }
}

class RecordingSortDelegate : public SortScenesViewDelegate {
public:
    void sortScenesViewWantsToCancel(SortScenesViewController*) override { ++cancels; }
    void sortScenesViewWantsToSort(SortScenesViewController* sheet) override {
        // The levels are read during the callback and stored by value, so later changes to the
        // sheet do not alter what was recorded.
        sorted.push_back(sheet->sortLevels());
    }
    int cancels = 0;
    std::vector<std::array<int, 4>> sorted;
};

TEST(SortScenesViewControllerTest, RowsCloseOneEventLoopTurnAfterTheClick) {
    SortScenesViewController sheet;
    RecordingSortDelegate delegate;
    sheet.setDelegate(&delegate);
    sheet.radioButton(1, S::kLocation)->click();
    // The second level opens during the click itself, but the clashing location row there stays
    // enabled until the posted work runs in processEvents().
    EXPECT_TRUE(sheet.radioButton(2, S::kScriptDay)->isEnabled());
    EXPECT_TRUE(sheet.radioButton(2, S::kLocation)->isEnabled());
    QCoreApplication::processEvents();
    EXPECT_FALSE(sheet.radioButton(2, S::kLocation)->isEnabled());

    sheet.radioButton(2, S::kDayNight)->click();
    QCoreApplication::processEvents();
    // The recomputing that follows a click must leave the choice just made in place.
    EXPECT_TRUE(sheet.radioButton(2, S::kDayNight)->isChecked());
    sheet.sort();
    sheet.cancelSort();
    ASSERT_EQ(delegate.sorted.size(), 1u);
    // Location is 1 and day/night is 4; the two levels never clicked are reported as 0.
    EXPECT_EQ(delegate.sorted[0], (std::array<int, 4>{1, 4, 0, 0}));
    EXPECT_EQ(delegate.cancels, 1);
}

}  // namespace
}  // namespace tarvo
