// The lists of the set editor apart from its widgets: the set's scenes in script order, the
// strips holding them in schedule order, and the set's elements under their departments in the
// departments' order (rows another department keeps to itself are left out, also for the file
// owner; a department with no shown row gets no heading). Each list holds one use of the records
// it shows and gives them back when it is rebuilt or goes away.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/department.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/scene_location_element_department.h"
#include "kestrin/records/strip.h"

#include <QString>
#include <variant>
#include <vector>

namespace tarvo {

using SetElementRow =
    std::variant<kestrin::DepartmentPtr, kestrin::SceneLocationElementDepartmentPtr>;

// Main thread only. The production outlives the lists.
class SetLists {
public:
    explicit SetLists(kestrin::Production& production) : m_production(production) {}
    ~SetLists() { cleanHouse(); }
    SetLists(const SetLists&) = delete;
    SetLists& operator=(const SetLists&) = delete;

    void refreshScenes(const QString& sceneLocationUUID);
    void refreshStrips(const QString& sceneLocationUUID);
    // `permissionsDepartmentUUID`: the current user's department for the privacy test.
    void refreshElements(const QString& sceneLocationUUID,
                         const QString& permissionsDepartmentUUID);
    void cleanHouse();

    const kestrin::RecordList<kestrin::Scene>& scenes() const { return m_scenes; }
    const kestrin::RecordList<kestrin::Strip>& strips() const { return m_strips; }
    const std::vector<SetElementRow>& elements() const { return m_elementRows; }

private:
    kestrin::Production& m_production;
    kestrin::RecordList<kestrin::Scene> m_scenes;
    kestrin::RecordList<kestrin::Strip> m_strips;
    kestrin::RecordList<kestrin::SceneLocationElementDepartment> m_elements;
    std::vector<SetElementRow> m_elementRows;
};

}  // namespace tarvo
