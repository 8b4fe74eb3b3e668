// The sort-scenes sheet's widgets: a column of five radio buttons per level, kept in step with
// the selection's rules after every click.

#include "app/shell/dialogs/sort_scenes_view_controller.h"

#include "app/shell/dialogs/sheet_host.h"
#include "app/shell/dialogs/sort_scenes_view_delegate.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvo {

SortScenesViewController::SortScenesViewController(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SortScenesViewController"));
    setWindowTitle(tr("Sort Scenes"));

    auto* title = new QLabel(tr("Sort Scenes"), this);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    title->setFont(titleFont);
    auto* hint = new QLabel(tr("Choose up to four keys; each level orders the scenes that are "
                               "equal in the levels before it."),
                            this);
    hint->setWordWrap(true);
    hint->setStyleSheet(QStringLiteral("color: #666;"));

    // The array is static, so it holds the untranslated texts, marked for the translation tools;
    // tr() looks them up each time a sheet is built.
    static const char* const kLevelTitles[] = {QT_TR_NOOP("Sort by"), QT_TR_NOOP("Then by"),
                                               QT_TR_NOOP("Then by"), QT_TR_NOOP("Then by")};
    auto* levels = new QHBoxLayout;
    for (int level = 1; level <= SortScenesSelection::kLevels; ++level) {
        const auto index = static_cast<size_t>(level - 1);
        auto* box = new QGroupBox(tr(kLevelTitles[index]), this);
        box->setObjectName(QStringLiteral("radSortLevel%1").arg(level));
        auto* column = new QVBoxLayout(box);
        auto* group = new QButtonGroup(this);
        for (int row = 0; row < SortScenesSelection::kRows; ++row) {
            auto* button = new QRadioButton(captionForRow(row), box);
            // The row serves as the button's id, so idClicked hands sortLevelChanged() the row
            // itself.
            group->addButton(button, row);
            column->addWidget(button);
            m_buttons[index][static_cast<size_t>(row)] = button;
        }
        column->addStretch(1);
        m_groups[index] = group;
        // idClicked comes from clicks and not from setChecked(), so showSelection() can check
        // buttons without starting the rules again.
        connect(group, &QButtonGroup::idClicked, this,
                [this, level](int row) { sortLevelChanged(level, row); });
        levels->addWidget(box);
    }

    auto* cancelButton = new QPushButton(tr("Cancel"), this);
    // An auto-default button takes over Return while it has the focus; without this, Return on
    // Cancel would no longer sort.
    cancelButton->setAutoDefault(false);
    auto* sortButton = new QPushButton(tr("Sort"), this);
    sortButton->setDefault(true);
    connect(cancelButton, &QPushButton::clicked, this, &SortScenesViewController::cancelSort);
    connect(sortButton, &QPushButton::clicked, this, &SortScenesViewController::sort);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancelButton);
    buttons->addWidget(sortButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(12);
    layout->addWidget(title);
    layout->addWidget(hint);
    layout->addLayout(levels);
    layout->addLayout(buttons);
    // Runs last because it reads every entry of m_buttons without a null check. It checks None in
    // all four columns and greys out levels 2 to 4.
    showSelection();
}

SortScenesViewController::~SortScenesViewController() = default;

// The window title has to be set before this call, as the constructor does: SheetHost copies it to
// the dialog and sizes the frame by it.
void SortScenesViewController::presentAsSheet(QWidget* window) {
    SheetHost::presentAsSheet(this, window);
}

void SortScenesViewController::dismiss() {
    SheetHost::dismissSheet(this);
}

// Only reports the wish: the sheet stays open until the delegate dismisses it, and without a
// delegate the click has no effect.
void SortScenesViewController::sort() {
    if (m_delegate) {
        m_delegate->sortScenesViewWantsToSort(this);
    }
}

// Reached from the Cancel button. Escape and the frame's close button end the dialog through
// SheetHost and don't call the delegate.
void SortScenesViewController::cancelSort() {
    if (m_delegate) {
        m_delegate->sortScenesViewWantsToCancel(this);
    }
}

void SortScenesViewController::sortLevelChanged(int level, int row) {
    if (!m_selection.select(level, row)) {
        // The click has already moved the radio button's mark, so a refused choice is undone on
        // screen by showing the kept row again.
        showSelection();
        return;
    }
    // Level 4 has no level below it, so its choice affects no other row and needs no follow-up.
    if (level < SortScenesSelection::kLevels) {
        m_selection.levelChanged(level);
        // Never inside the buttons' own click: one turn of the event loop later.
        QTimer::singleShot(0, this, &SortScenesViewController::disableSortSelections);
    }
    showSelection();
}

void SortScenesViewController::disableSortSelections() {
    m_selection.disableSortSelections();
    // The recomputing may have reset levels as well as closed rows, so the checked buttons are
    // brought up to date together with the enabled ones.
    showSelection();
}

QRadioButton* SortScenesViewController::radioButton(int level, int row) const {
    if (level < 1 || level > SortScenesSelection::kLevels || row < 0 ||
        row >= SortScenesSelection::kRows) {
        return nullptr;
    }
    return m_buttons[static_cast<size_t>(level - 1)][static_cast<size_t>(row)];
}

// A row outside 0 to 4 gets an empty caption. The cases follow the selection's Key values, so a
// new key needs a case here and a higher kRows.
QString SortScenesViewController::captionForRow(int row) {
    switch (row) {
        case SortScenesSelection::kNone:
            return tr("None");
        case SortScenesSelection::kLocation:
            return tr("Location");
        case SortScenesSelection::kScriptDay:
            return tr("Script Day");
        case SortScenesSelection::kIntExt:
            return tr("INT/EXT");
        case SortScenesSelection::kDayNight:
            return tr("DAY/NIGHT");
    }
    return {};
}

void SortScenesViewController::showSelection() {
    for (int level = 1; level <= SortScenesSelection::kLevels; ++level) {
        for (int row = 0; row < SortScenesSelection::kRows; ++row) {
            QRadioButton* button = radioButton(level, row);
            button->setEnabled(m_selection.isRowEnabled(level, row));
            // Checking one button is enough, since its exclusive group unchecks the other four. A
            // closed level still has its None button checked, only greyed out.
            if (m_selection.selectedRow(level) == row) {
                button->setChecked(true);
            }
        }
    }
}

}  // namespace tarvo
