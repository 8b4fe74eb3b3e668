// The strip sort sheet of a stripboard: five levels, each a column of six choices (no key, set,
// day or night, location, script day, scene). Sort takes the first chosen row of each level as its
// code, a level with nothing chosen keeping the code it had; Cancel changes nothing.

#pragma once

#include "app/stripboard/strip_sort.h"

#include <QDialog>
#include <array>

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
    // Chooses a row of a level (1 to 5), or none with -1.
    void chooseRow(int level, int row);
    // The codes the sheet stands for, starting from the codes the levels had.
    StripSortLevels chosenLevels(const StripSortLevels& previous) const;

Q_SIGNALS:
    void wantsToSort(StripSortViewController* sheet);
    void wantsToCancel(StripSortViewController* sheet);

private:
    std::array<QButtonGroup*, kLevels> m_levels{};
};

}  // namespace tarvo
