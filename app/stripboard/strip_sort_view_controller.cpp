/*
 * Builds a grid of radio buttons, one column per sort level and one row per key, and keeps the
 * columns consistent as the user clicks. A button's id in its group is its row and also the sort
 * code, so levels are shown and read back without a translation table. A click runs through
 * sortLevelChanged, which settles the levels below at once and leaves the taken keys to
 * disableSortSelections on a later turn of the event loop. The checked and enabled states of the
 * buttons are the sheet's whole state.
 */
#include "app/stripboard/strip_sort_view_controller.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvo {

StripSortViewController::StripSortViewController(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("StripSortViewController"));
    setWindowTitle(tr("Sort Strips"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // The captions stand in the order of the StripSortLevels codes, 0 to 5; moving one would make
    // a row sort by another key.
    const std::array<QString, kRows> captions{tr("None"),     tr("Set"),        tr("Day/Night"),
                                              tr("Location"), tr("Script Day"), tr("Scene")};
    for (int level = 0; level < kLevels; ++level) {
        grid->addWidget(new QLabel(tr("Level %1").arg(level + 1), this), 0, level);
        auto* group = new QButtonGroup(this);
        group->setExclusive(false);
        for (int row = 0; row < kRows; ++row) {
            auto* button = new QRadioButton(captions[static_cast<size_t>(row)], this);
            // Radio buttons under one parent exclude each other by default, and the buttons of all
            // five columns share this dialog as parent, so a choice in one column would clear
            // another.
            button->setAutoExclusive(false);
            group->addButton(button, row);
            grid->addWidget(button, row + 1, level);
        }
        // One choice per level, yet none at all is allowed (the level keeps its code).
        connect(group, &QButtonGroup::idToggled, this, [group](int id, bool checked) {
            // Unchecking the others below signals again with false; returning here ends that
            // round.
            if (!checked) {
                return;
            }
            for (QAbstractButton* other : group->buttons()) {
                if (group->id(other) != id) {
                    other->setChecked(false);
                }
            }
        });
        // A click chooses the row (a chosen one stays chosen) and the levels below follow.
        connect(group, &QButtonGroup::idClicked, this,
                [this, level](int row) { sortLevelChanged(level + 1, row); });
        m_levels[static_cast<size_t>(level)] = group;
    }
    layout->addLayout(grid);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("Sort"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    // The buttons only emit signals; the sheet neither accepts nor closes itself here, which is
    // left to the receiver.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { Q_EMIT wantsToSort(this); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { Q_EMIT wantsToCancel(this); });
    layout->addWidget(buttons);
}

void StripSortViewController::setLevels(const StripSortLevels& levels) {
    for (int level = 1; level <= kLevels; ++level) {
        // Enabling comes first because an earlier use may have left this level disabled, and
        // disableSortSelections passes over disabled levels.
        setLevelEnabled(level, true);
        chooseRow(level, levels.level(level));
    }
    // The levels below a level without a key are none and disabled; taken keys are disabled.
    for (int level = 1; level < kLevels; ++level) {
        // Codes 1, 0, 3, 0, 0 stop at level 2: levels 3 to 5 are set to none and disabled, so the
        // 3 is dropped.
        if (chosenRow(level) == 0) {
            for (int below = level + 1; below <= kLevels; ++below) {
                chooseRow(below, 0);
                setLevelEnabled(below, false);
            }
            break;
        }
    }
    disableSortSelections();
}

QAbstractButton* StripSortViewController::cell(int level, int row) const {
    return m_levels[static_cast<size_t>(level - 1)]->button(row);
}

void StripSortViewController::setLevelEnabled(int level, bool enabled) {
    for (int row = 0; row < kRows; ++row) {
        cell(level, row)->setEnabled(enabled);
    }
}

bool StripSortViewController::levelEnabled(int level) const {
    // Row 0 stands for the whole level, since disableSortSelections switches just the key rows, 1
    // to 5, one by one.
    return cell(level, 0)->isEnabled();
}

bool StripSortViewController::cellEnabled(int level, int row) const {
    return cell(level, row)->isEnabled();
}

int StripSortViewController::chosenRow(int level) const {
    for (int row = 0; row < kRows; ++row) {
        if (cell(level, row)->isChecked()) {
            return row;
        }
    }
    return -1;
}

void StripSortViewController::sortLevelChanged(int level, int row) {
    if (level < 1 || level > kLevels || row < 0 || row >= kRows) {
        return;
    }
    // Without exclusivity, a click on a checked button unchecks it; choosing the row again puts
    // the mark back.
    chooseRow(level, row);
    // Level 5 has nothing below it.
    if (level == kLevels) {
        return;
    }
    if (row == 0) {
        for (int below = level + 1; below <= kLevels; ++below) {
            chooseRow(below, 0);
            setLevelEnabled(below, false);
        }
    } else {
        // This also enables keys taken further up, which the deferred pass below disables again.
        setLevelEnabled(level + 1, true);
    }
    // Once the click has been handled whole.
    QTimer::singleShot(0, this, [self = QPointer<StripSortViewController>(this)] {
        if (self) {
            self->disableSortSelections();
        }
    });
}

void StripSortViewController::disableSortSelections() {
    for (int level = kLevels; level >= 2; --level) {
        // Going on would enable the free keys of a level that is switched off as a whole.
        if (!levelEnabled(level)) {
            continue;
        }
        for (int key = 1; key < kRows; ++key) {
            bool taken = false;
            for (int above = 1; above < level; ++above) {
                taken = taken || cell(above, key)->isChecked();
            }
            QAbstractButton* keyCell = cell(level, key);
            // This works both ways: a key given up by a level above becomes available again.
            keyCell->setEnabled(!taken);
            // With Set on level 1 and Location on level 2, changing level 1 to Location clears
            // level 2 and those under it. Level 2 stays enabled for a new choice, while 3 to 5 are
            // disabled.
            if (taken && keyCell->isChecked()) {
                // This level and those below fall back to none; the lower ones wait for a
                // choice here.
                for (int below = level; below <= kLevels; ++below) {
                    chooseRow(below, 0);
                }
                for (int below = level + 1; below <= kLevels; ++below) {
                    setLevelEnabled(below, false);
                }
            }
        }
    }
}

void StripSortViewController::chooseRow(int level, int row) {
    QButtonGroup* group = m_levels[static_cast<size_t>(level - 1)];
    for (QAbstractButton* button : group->buttons()) {
        button->setChecked(group->id(button) == row);
    }
}

StripSortLevels StripSortViewController::chosenLevels(const StripSortLevels& previous) const {
    // A column with no checked button keeps its previous code: if level 2 had 5, it stays 5.
    StripSortLevels levels = previous;
    for (int level = 1; level <= kLevels; ++level) {
        const QButtonGroup* group = m_levels[static_cast<size_t>(level - 1)];
        for (int row = 0; row < kRows; ++row) {
            if (group->button(row)->isChecked()) {
                levels.setLevel(level, row);
                break;
            }
        }
    }
    return levels;
}

}  // namespace tarvo
