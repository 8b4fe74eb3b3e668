// The choice of the sort-scenes sheet, apart from its widgets: four nested levels, each with one
// of five keys (row 0 none, 1 location, 2 script day, 3 INT/EXT, 4 DAY/NIGHT), kept so that a key
// is chosen at most once and a level is open only while the level above it has a key.

#pragma once

#include <array>

namespace tarvo {

// A plain value; main thread.
class SortScenesSelection {
public:
    static constexpr int kLevels = 4;
    static constexpr int kRows = 5;

    enum Key { kNone = 0, kLocation = 1, kScriptDay = 2, kIntExt = 3, kDayNight = 4 };

    // Every level on row 0; levels 2 to 4 closed.
    SortScenesSelection();

    // Levels and rows count from 1 and 0 as above; out-of-range arguments are ignored.
    int selectedRow(int level) const;
    // Selects a row as the user's click would (a disabled row or level is refused: false). Run
    // levelChanged() for levels 1 to 3 and then disableSortSelections(), as the sheet does.
    bool select(int level, int row);
    // Whether a level (its matrix) is open; tested on its row 0.
    bool isLevelEnabled(int level) const;
    bool isRowEnabled(int level, int row) const;

    // The rule of a change at level 1, 2 or 3: row 0 resets and closes the levels below it,
    // another row opens the next level.
    void levelChanged(int level);
    // Closes, at levels 2 to 4, the rows chosen above them (resetting a level that held one).
    void disableSortSelections();

    // The four chosen rows, as the scenes view keeps them.
    std::array<int, kLevels> sortLevels() const;

private:
    void setLevelEnabled(int level, bool enabled);
    void resetFrom(int level);

    std::array<int, kLevels> m_selected{};
    std::array<std::array<bool, kRows>, kLevels> m_enabled{};
};

}  // namespace tarvo
