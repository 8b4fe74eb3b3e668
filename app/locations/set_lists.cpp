/*
 * Keeps three lists for one set, each refreshed by the same cycle: give back the uses held, clear,
 * retain the set's records, sort. Releasing must come before clearing, since the list is the only
 * note of which uses are owed. Elements need two lists: m_elements records the uses held, while
 * m_elementRows is what is shown, with department headings mixed in.
 */
#include "app/locations/set_lists.h"

#include "kestrin/breakdown/scene_location_element_department_repository.h"
#include "kestrin/breakdown/strip_schedule_keys.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/strips/scene_ordering.h"
#include "kestrin/strips/strip_repository.h"

namespace tarvo {

void SetLists::refreshScenes(const QString& sceneLocationUUID) {
    kestrin::releaseRecords(m_production, m_scenes, false);
    m_scenes.clear();
    kestrin::retainScenesForSceneLocationUUID(m_production, m_scenes, sceneLocationUUID);
    kestrin::sortWithComparison(m_scenes, &kestrin::sortBySortOrder);
}

void SetLists::refreshStrips(const QString& sceneLocationUUID) {
    kestrin::releaseRecords(m_production, m_strips, false);
    m_strips.clear();
    kestrin::retainStripsForSceneLocationUUID(m_production, m_strips, sceneLocationUUID);
    kestrin::sortStripsByPhaseScheduledDateTitle(m_production, m_strips);
}

void SetLists::refreshElements(const QString& sceneLocationUUID,
                               const QString& permissionsDepartmentUUID) {
    kestrin::releaseRecords(m_production, m_elements, false);
    m_elements.clear();
    m_elementRows.clear();
    kestrin::RecordList<kestrin::SceneLocationElementDepartment> found;
    kestrin::retainSceneLocationElementDepartmentsForSceneLocationUUID(m_production, found,
                                                                       sceneLocationUUID);
    // Sorting by department first puts each department's rows side by side, which the single pass
    // below relies on to give it one heading.
    kestrin::mergeSort(found, [this](const auto& later, const auto& earlier) {
        return kestrin::sortByDepartmentSortOrderElementTitle(m_production, *later, *earlier) < 0;
    });
    kestrin::RecordList<kestrin::SceneLocationElementDepartment> hidden;
    QString lastDepartment;
    for (const auto& row : found) {
        // A row with no owner is shown to everyone. With an empty `permissionsDepartmentUUID`,
        // only such rows pass.
        if (!row->departmentOwnerUUID().isEmpty() &&
            row->departmentOwnerUUID() != permissionsDepartmentUUID) {
            hidden.push_back(row);
            continue;
        }
        // Hidden rows never get this far, so they cannot cause a heading: shown A1, hidden A2 and
        // shown B1 give A, A1, B, B1. The empty test covers a first row whose department UUID is
        // empty and so equals the initial `lastDepartment`. Where no department is found, the row
        // is listed without a heading.
        if (m_elementRows.empty() || row->departmentUUID() != lastDepartment) {
            lastDepartment = row->departmentUUID();
            if (auto department =
                    kestrin::getRecordForUUID<kestrin::Department>(m_production, lastDepartment)) {
                m_elementRows.emplace_back(department);
            }
        }
        m_elements.push_back(row);
        m_elementRows.emplace_back(row);
    }
    // The hidden rows were retained with the others but are not in m_elements, so no later release
    // would reach them.
    kestrin::releaseRecords(m_production, hidden, false);
}

// Also run by the destructor; the emptied lists leave a second call nothing to release.
void SetLists::cleanHouse() {
    kestrin::releaseRecords(m_production, m_scenes, false);
    kestrin::releaseRecords(m_production, m_strips, false);
    kestrin::releaseRecords(m_production, m_elements, false);
    m_scenes.clear();
    m_strips.clear();
    m_elements.clear();
    m_elementRows.clear();
}

}  // namespace tarvo
