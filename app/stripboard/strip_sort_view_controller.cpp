#include "app/stripboard/strip_sort_view_controller.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarvo {

StripSortViewController::StripSortViewController(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("StripSortViewController"));
    setWindowTitle(tr("Sort Strips"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const std::array<QString, kRows> captions{tr("None"),     tr("Set"),        tr("Day/Night"),
                                              tr("Location"), tr("Script Day"), tr("Scene")};
    for (int level = 0; level < kLevels; ++level) {
        grid->addWidget(new QLabel(tr("Level %1").arg(level + 1), this), 0, level);
        auto* group = new QButtonGroup(this);
        group->setExclusive(false);
        for (int row = 0; row < kRows; ++row) {
            auto* button = new QRadioButton(captions[static_cast<size_t>(row)], this);
            button->setAutoExclusive(false);
            group->addButton(button, row);
            grid->addWidget(button, row + 1, level);
        }
        // One choice per level, yet none at all is allowed (the level keeps its code).
        connect(group, &QButtonGroup::idToggled, this, [group](int id, bool checked) {
            if (!checked) {
                return;
            }
            for (QAbstractButton* other : group->buttons()) {
                if (group->id(other) != id) {
                    other->setChecked(false);
                }
            }
        });
        m_levels[static_cast<size_t>(level)] = group;
    }
    layout->addLayout(grid);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("Sort"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { Q_EMIT wantsToSort(this); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { Q_EMIT wantsToCancel(this); });
    layout->addWidget(buttons);
}

void StripSortViewController::setLevels(const StripSortLevels& levels) {
    for (int level = 1; level <= kLevels; ++level) {
        chooseRow(level, levels.level(level));
    }
}

void StripSortViewController::chooseRow(int level, int row) {
    QButtonGroup* group = m_levels[static_cast<size_t>(level - 1)];
    for (QAbstractButton* button : group->buttons()) {
        button->setChecked(group->id(button) == row);
    }
}

StripSortLevels StripSortViewController::chosenLevels(const StripSortLevels& previous) const {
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
