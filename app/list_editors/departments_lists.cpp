// The departments editor's lists.

#include "app/list_editors/departments_lists.h"

#include "kestrin/crew/department_changes.h"
#include "kestrin/crew/department_deletion.h"
#include "kestrin/crew/department_lookups.h"
#include "kestrin/crew/department_participant_title_repository.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/master_department.h"
#include "kestrin/records/master_department_participant_title.h"
#include "kestrin/schema/master_setting_keys.h"

namespace tarvo {

namespace {

// Builds the pick lists of departments and of their titles, each from a set of rules and one or
// two sets of record entries. In production mode the production's records are the listed entries
// and the master records go along as their twins; in master mode the master records are listed
// alone. The search text and selected department live in a shared state that the callbacks read
// each time they run, so a change there needs no new list.
const QStringList kDepartmentColumns = {QLatin1String(kDepartmentMarkerColumn),
                                        QLatin1String(kDepartmentWalkieColumn),
                                        QLatin1String(kDepartmentLockedColumn)};
const QStringList kTitleColumns = {QLatin1String(kTitleInHeaderColumn)};

PickListRules departmentRules() {
    PickListRules rules;
    rules.dragWord = QStringLiteral("Department");
    rules.saveToMasterKey = QLatin1String(kestrin::TRDepartmentSaveToMaster);
    rules.inUse = &kestrin::departmentInUseForDepartmentUUID;
    // Only a stored 1 locks a department; a missing or non-numeric value converts to 0 and leaves
    // it unlocked. The flag has to stay among the department columns for this test to find it.
    rules.locked = [](const QVariantMap& payload) {
        return payload.value(QLatin1String(kDepartmentLockedColumn)).toLongLong() == 1;
    };
    return rules;
}

// Titles share the departments' save-to-master setting, so one switch governs both lists. No
// locked test is set here, unlike for departments.
PickListRules titleRules() {
    PickListRules rules;
    rules.dragWord = QStringLiteral("Title");
    rules.saveToMasterKey = QLatin1String(kestrin::TRDepartmentSaveToMaster);
    rules.inUse = &kestrin::departmentParticipantTitleInUseForDepartmentParticipantTitleUUID;
    rules.twinDeletedByKey = true;
    return rules;
}

// The departments of one file: its search keeps them, and a delete takes their titles and
// strip-type links along.
template <class R>
std::unique_ptr<ListEntries> departmentEntries(
    kestrin::DatabaseObject& owner, const QString& ownerKey, const kestrin::ListChange& changed,
    std::function<bool(const QString& key)> remove,
    const std::shared_ptr<const DepartmentsListState>& state) {
    RecordListScope<R> scope;
    // A null state leaves the keep test unset, so no search narrows these entries. The lambda
    // holds its own shared pointer, which keeps the state alive as long as the entries need it.
    if (state) {
        scope.keep = [state](const R& department) {
            return departmentTitleKept(department.title(), state->search);
        };
    }
    // Passes on only the key, so one template serves production and master departments although
    // each has its own delete function.
    scope.remove = [remove](const std::shared_ptr<R>& department) {
        return remove(department->key());
    };
    return std::make_unique<RecordListEntries<R>>(owner, ownerKey, kDepartmentColumns, changed,
                                                  std::move(scope));
}

}  // namespace

// Matches the start only, ignoring case: "cam" keeps "Camera" but not "Second Camera".
bool departmentTitleKept(const QString& title, const QString& search) {
    return search.isEmpty() || title.toUpper().startsWith(search.toUpper());
}

PickList makeDepartmentsList(kestrin::Production* production, kestrin::MasterData* masterData,
                             const QString& tarvoSystemUserUUID, bool managingMaster,
                             const std::shared_ptr<const DepartmentsListState>& state) {
    // The pointer is dereferenced only when a delete runs, so creating this lambda with null
    // master data does no harm; it is handed on only when master data exists.
    const auto removeMaster = [masterData](const QString& key) {
        return kestrin::deleteMasterDepartmentUUID(*masterData, key);
    };
    // The search applies to master departments only while they are the managed list. As twins they
    // get a null state, so a search typed for the production's departments does not hide their
    // master counterparts.
    std::unique_ptr<ListEntries> master =
        masterData ? departmentEntries<kestrin::MasterDepartment>(*masterData, tarvoSystemUserUUID,
                                                                  {}, removeMaster,
                                                                  managingMaster ? state : nullptr)
                   : nullptr;
    if (managingMaster || !production) {
        return PickList(departmentRules(), std::move(master), nullptr, nullptr, masterData, true);
    }
    std::unique_ptr<ListEntries> entries = departmentEntries<kestrin::Department>(
        *production, production->productionUUID(),
        &kestrin::DepartmentChanges::departmentsListChanged,
        [production](const QString& key) {
            return kestrin::deleteDepartmentUUID(*production, key);
        },
        state);
    // Both sets of entries are moved into the list, which owns them from here on; the production
    // and master data stay plain pointers and must outlive it.
    return PickList(departmentRules(), std::move(entries), std::move(master), production,
                    masterData, false);
}

PickList makeDepartmentTitlesList(kestrin::Production* production, kestrin::MasterData* masterData,
                                  bool managingMaster,
                                  const std::shared_ptr<const DepartmentsListState>& state) {
    RecordListScope<kestrin::MasterDepartmentParticipantTitle> masterScope;
    masterScope.ordersWithinList = true;
    if (managingMaster) {
        // The state is dereferenced without a null test, so this list needs a real state where the
        // departments list accepts null. With no department selected the key is empty and the
        // titles are left unfiltered.
        masterScope.retain = [state](kestrin::DatabaseObject& owner, auto& list) {
            if (!state->departmentKey.isEmpty()) {
                kestrin::retainMasterDepartmentParticipantTitlesForMasterDepartmentUUID(
                    static_cast<kestrin::MasterData&>(owner), list, state->departmentKey);
            }
        };
    } else {
        // The production titles' twins are found by key; none is listed.
        masterScope.retain = [](kestrin::DatabaseObject&, auto&) {};
    }
    // The owner key is empty because titles are narrowed by department in the retain step instead.
    std::unique_ptr<ListEntries> master =
        masterData ? std::make_unique<RecordListEntries<kestrin::MasterDepartmentParticipantTitle>>(
                         *masterData, QString(), kTitleColumns, kestrin::ListChange(),
                         std::move(masterScope))
                   : nullptr;
    if (managingMaster || !production) {
        return PickList(titleRules(), std::move(master), nullptr, nullptr, masterData, true);
    }
    RecordListScope<kestrin::DepartmentParticipantTitle> scope;
    scope.ordersWithinList = true;
    // The cast relies on the owner being the production that the entries below are built on.
    scope.retain = [state](kestrin::DatabaseObject& owner, auto& list) {
        if (!state->departmentKey.isEmpty()) {
            kestrin::retainDepartmentParticipantTitlesForDepartmentUUID(
                static_cast<kestrin::Production&>(owner), list, state->departmentKey);
        }
    };
    auto entries = std::make_unique<RecordListEntries<kestrin::DepartmentParticipantTitle>>(
        *production, QString(), kTitleColumns, kestrin::ListChange(), std::move(scope));
    return PickList(titleRules(), std::move(entries), std::move(master), production, masterData,
                    false);
}

}  // namespace tarvo
