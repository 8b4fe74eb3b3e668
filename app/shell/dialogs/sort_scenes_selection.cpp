// The sort-scenes rules: what a change at a level resets or opens, and which rows of the lower
// levels stay open.

#include "app/shell/dialogs/sort_scenes_selection.h"

#include <cstddef>

namespace tarvo {

namespace {

bool validLevel(int level) {
    return level >= 1 && level <= SortScenesSelection::kLevels;
}

bool validRow(int row) {
    return row >= 0 && row < SortScenesSelection::kRows;
}

}  // namespace

SortScenesSelection::SortScenesSelection() {
    m_selected.fill(kNone);
    setLevelEnabled(1, true);
    for (int level = 2; level <= kLevels; ++level) {
        setLevelEnabled(level, false);
    }
}

int SortScenesSelection::selectedRow(int level) const {
    return validLevel(level) ? m_selected[static_cast<std::size_t>(level - 1)] : kNone;
}

bool SortScenesSelection::isRowEnabled(int level, int row) const {
    return validLevel(level) && validRow(row) &&
           m_enabled[static_cast<std::size_t>(level - 1)][static_cast<std::size_t>(row)];
}

// Row 0 can stand for the whole level because disableSortSelections() changes single rows from 1
// up; row 0 changes only through setLevelEnabled().
bool SortScenesSelection::isLevelEnabled(int level) const {
    return isRowEnabled(level, kNone);
}

// The two tests also turn away out-of-range arguments, so the index below is in bounds. Lower
// levels are left as they are until levelChanged() and disableSortSelections() run.
bool SortScenesSelection::select(int level, int row) {
    if (!isLevelEnabled(level) || !isRowEnabled(level, row)) {
        return false;
    }
    m_selected[static_cast<std::size_t>(level - 1)] = row;
    return true;
}

// There is no range check here: callers pass a level from 1 to kLevels.
void SortScenesSelection::setLevelEnabled(int level, bool enabled) {
    m_enabled[static_cast<std::size_t>(level - 1)].fill(enabled);
}

void SortScenesSelection::resetFrom(int level) {
    for (int below = level; below <= kLevels; ++below) {
        m_selected[static_cast<std::size_t>(below - 1)] = kNone;
    }
}

void SortScenesSelection::levelChanged(int level) {
    if (level < 1 || level >= kLevels) {
        return;
    }
    if (selectedRow(level) == kNone) {
        resetFrom(level + 1);
        for (int below = level + 1; below <= kLevels; ++below) {
            setLevelEnabled(below, false);
        }
    } else {
        // Opens all five rows, also keys taken above, so disableSortSelections() has to follow. A
        // key the next level already holds is kept.
        setLevelEnabled(level + 1, true);
    }
}

// Works upward from level 4. The rows of a lower level may be worked out from a key that is reset
// further on, but that reset also closes the lower level, so they no longer count. With rows 1, 2,
// 3, 4 chosen, changing level 1 to 4 resets only level 4 and gives 4, 2, 3, 0; changing it to 2
// clashes at level 2 and gives 2, 0, 0, 0 with levels 3 and 4 closed.
void SortScenesSelection::disableSortSelections() {
    auto enable = [this](int level, int row, bool enabled) {
        m_enabled[static_cast<std::size_t>(level - 1)][static_cast<std::size_t>(row)] = enabled;
    };
    if (isLevelEnabled(4)) {
        for (int row = 1; row < kRows; ++row) {
            if (row == selectedRow(1) || row == selectedRow(2) || row == selectedRow(3)) {
                enable(4, row, false);
                if (selectedRow(4) == row) {
                    resetFrom(4);
                }
            } else {
                // Gives back a row whose key was freed by a change above.
                enable(4, row, true);
            }
        }
    }
    if (isLevelEnabled(3)) {
        for (int row = 1; row < kRows; ++row) {
            if (row == selectedRow(1) || row == selectedRow(2)) {
                enable(3, row, false);
                if (selectedRow(3) == row) {
                    resetFrom(3);
                    // A level without a key can't have an open level below it.
                    setLevelEnabled(4, false);
                }
            } else {
                enable(3, row, true);
            }
        }
    }
    if (isLevelEnabled(2)) {
        for (int row = 1; row < kRows; ++row) {
            if (row == selectedRow(1)) {
                enable(2, row, false);
                if (selectedRow(2) == row) {
                    resetFrom(2);
                    setLevelEnabled(3, false);
                    setLevelEnabled(4, false);
                }
            } else {
                enable(2, row, true);
            }
        }
    }
}

std::array<int, SortScenesSelection::kLevels> SortScenesSelection::sortLevels() const {
    return m_selected;
}

}  // namespace tarvo
