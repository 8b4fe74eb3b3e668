/*
 * Pairs each combo box with a vector of keys and texts filled in the same order, so an index in
 * the box is also the index in the vector. setProduction fills both from the records, and the
 * index signals then keep the selected keys in step. The lookups by text search the vectors, not
 * the boxes.
 */
#include "app/stripboards/boneyard/add_strips_new_strip_cell_view.h"

#include "app/stripboards/styles/white_background.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/crew/department_group_record.h"
#include "kestrin/scenes/scene_record.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/scene_ordering.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>

namespace tarvo {

AddStripsNewStripCellView::AddStripsNewStripCellView(QWidget* parent) : QWidget(parent) {
    giveWhiteBackground(*this);
    auto* layout = new QHBoxLayout(this);
    m_title = new QLineEdit(this);
    m_group = new QComboBox(this);
    m_scene = new QComboBox(this);
    layout->addWidget(m_title, 1);
    layout->addWidget(m_group, 1);
    layout->addWidget(m_scene, 2);
    // Index -1 (an empty box or no choice) leaves an empty key.
    connect(m_group, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_selectedDepartmentGroupUUID = index >= 0 && static_cast<size_t>(index) < m_groups.size()
                                            ? m_groups[static_cast<size_t>(index)].first
                                            : QString();
    });
    connect(m_scene, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_selectedSceneUUID = index >= 0 && static_cast<size_t>(index) < m_scenes.size()
                                  ? m_scenes[static_cast<size_t>(index)].first
                                  : QString();
    });
}

void AddStripsNewStripCellView::setProduction(kestrin::Production* production) {
    m_production = production;
    // Each production fills the lists anew, so a second call never doubles them.
    m_groups.clear();
    m_scenes.clear();
    // Clearing a box that has a choice signals -1, which empties the selected key too, so a null
    // production leaves no old key behind.
    m_group->clear();
    m_scene->clear();
    if (!production) {
        return;
    }
    {
        kestrin::RetainedRecords<kestrin::DepartmentGroup> groups(*production);
        kestrin::retainRecordsAll(*production, groups.list());
        kestrin::mergeSort(groups.list(), [](const auto& later, const auto& earlier) {
            return kestrin::sortByTitle(*later, *earlier) < 0;
        });
        for (const auto& group : groups.list()) {
            // The pair goes in before the item: the first item added to an empty combo box becomes
            // current and signals index 0, which the handler looks up in m_groups at once.
            m_groups.emplace_back(group->key(), group->title());
            m_group->addItem(group->title());
        }
    }
    // Undoes the choice that adding the first item made. Without a default group, or with one that
    // is not listed, the selected key stays empty.
    m_group->setCurrentIndex(-1);
    const QString defaultGroup = kestrin::settingValueForKey(
        *production, QString::fromLatin1(kestrin::TRDefaultDepartmentGroup));
    for (size_t i = 0; !defaultGroup.isEmpty() && i < m_groups.size(); ++i) {
        if (m_groups[i].first == defaultGroup) {
            m_group->setCurrentIndex(static_cast<int>(i));
            break;
        }
    }
    kestrin::RetainedRecords<kestrin::Scene> scenes(*production);
    kestrin::retainScenesCurrent(*production, scenes.list());
    kestrin::sortWithComparison(scenes.list(), &kestrin::sortBySortOrder);
    for (const auto& scene : scenes.list()) {
        // One text serves both the vector and the box, so indexOfScene finds exactly what the box
        // shows.
        const QString heading = kestrin::sceneNumberWithHeading(*scene);
        m_scenes.emplace_back(scene->key(), heading);
        m_scene->addItem(heading);
    }
    // Scenes have no default, so the row starts with none chosen.
    m_scene->setCurrentIndex(-1);
}

// The result fits the group box's setCurrentIndex as it is: both hold the same order, and -1 means
// no choice there too.
int AddStripsNewStripCellView::indexOfGroup(const QString& title) const {
    for (size_t i = 0; i < m_groups.size(); ++i) {
        if (m_groups[i].second == title) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AddStripsNewStripCellView::indexOfScene(const QString& heading) const {
    for (size_t i = 0; i < m_scenes.size(); ++i) {
        if (m_scenes[i].second == heading) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace tarvo
