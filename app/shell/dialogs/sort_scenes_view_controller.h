// The sort-scenes sheet: four columns of radio buttons, one per nested sort level, over the
// rules of SortScenesSelection; Sort hands the four choices to the scenes view.

#pragma once

#include "app/shell/dialogs/sort_scenes_selection.h"

#include <QWidget>
#include <array>

class QButtonGroup;
class QGroupBox;
class QRadioButton;

namespace tarvo {

class SortScenesViewDelegate;

// Main thread only. Shown as a sheet (presentAsSheet); the sheet owns it.
class SortScenesViewController : public QWidget {
    Q_OBJECT

public:
    explicit SortScenesViewController(QWidget* parent = nullptr);
    ~SortScenesViewController() override;

    void presentAsSheet(QWidget* window);
    void dismiss();

    // The Sort and Cancel buttons' actions.
    void sort();
    void cancelSort();
    // The user chose `row` at `level` (1-4): the level's rule runs at once, the recomputing of
    // the open rows on the event loop's next turn.
    void sortLevelChanged(int level, int row);
    // Recomputes the open rows and shows the result.
    void disableSortSelections();

    SortScenesViewDelegate* delegate() const { return m_delegate; }
    void setDelegate(SortScenesViewDelegate* delegate) { m_delegate = delegate; }
    const SortScenesSelection& selection() const { return m_selection; }
    // The first chosen row at each level, as the scenes view keeps them.
    std::array<int, SortScenesSelection::kLevels> sortLevels() const {
        return m_selection.sortLevels();
    }
    // The radio button of a level (1-4) and row (0-4), or null.
    QRadioButton* radioButton(int level, int row) const;

    // The caption of a row.
    static QString captionForRow(int row);

private:
    void showSelection();

    SortScenesSelection m_selection;
    std::array<QButtonGroup*, SortScenesSelection::kLevels> m_groups{};
    std::array<std::array<QRadioButton*, SortScenesSelection::kRows>, SortScenesSelection::kLevels>
        m_buttons{};
    SortScenesViewDelegate* m_delegate = nullptr;
};

}  // namespace tarvo
