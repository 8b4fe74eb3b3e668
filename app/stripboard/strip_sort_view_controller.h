// The strip sort sheet of a stripboard and of the boneyard: five levels, each a column of six
// choices (no key, set, day or night, location, script day, scene). The sheet keeps the levels
// consistent while the user chooses: none on a level sets every level below to none and disables
// it, a key on a level enables the next one, and a key taken on a level above is disabled below
// (a lower level that had chosen it falls back to none with the levels under it). Sort takes the
// first chosen row of each level as its code, a level with nothing chosen keeping the code it
// had; Cancel changes nothing.

#pragma once

#include "app/stripboard/strip_sort.h"

#include <QDialog>
#include <array>

class QAbstractButton;
class QButtonGroup;

namespace tarvo {

class StripSortViewController : public QDialog {
    Q_OBJECT

public:
    static constexpr int kLevels = 5;
    static constexpr int kRows = 6;

    explicit StripSortViewController(QWidget* parent = nullptr);

    // Shows the levels' codes as the chosen rows.
    void setLevels(const StripSortLevels& levels);
    // Chooses a row of a level (1 to 5), or none with -1, without the consistency rules.
    void chooseRow(int level, int row);
    // The user's choice of a row on a level (1 to 5), as a click makes it: the row is chosen,
    // and for levels 1 to 4 the levels below follow (the taken keys on the next turn of the event
    // loop, through disableSortSelections).
    void sortLevelChanged(int level, int row);
    // Brings the key cells of levels 2 to 5 into line with the levels above them.
    void disableSortSelections();
    // Whether a level (1 to 5) is enabled as a whole, and whether one of its cells is.
    bool levelEnabled(int level) const;
    bool cellEnabled(int level, int row) const;
    // The first chosen row of a level, -1 for none.
    int chosenRow(int level) const;
    // The codes the sheet stands for, starting from the codes the levels had.
    StripSortLevels chosenLevels(const StripSortLevels& previous) const;

Q_SIGNALS:
    void wantsToSort(StripSortViewController* sheet);
    void wantsToCancel(StripSortViewController* sheet);

private:
    QAbstractButton* cell(int level, int row) const;
    void setLevelEnabled(int level, bool enabled);

    std::array<QButtonGroup*, kLevels> m_levels{};
};

}  // namespace tarvo
