// The two lists of the departments editor on the list engine: the departments of the production
// or of the master list, narrowed by a search of title starts, and the titles of the department
// selected there, with their rules and master twins.

#pragma once

#include "app/list_editors/pick_list.h"

#include <memory>

namespace tarvo {

// The payload columns of a listed department and title.
inline constexpr char kDepartmentMarkerColumn[] = "Flag";
inline constexpr char kDepartmentWalkieColumn[] = "WalkieChannel";
inline constexpr char kDepartmentLockedColumn[] = "SystemLockedFlag";
inline constexpr char kTitleInHeaderColumn[] = "IncludeInCallSheetHeaderFlag";

// What both lists read as they refresh: the search text and the selected department's key.
struct DepartmentsListState {
    QString search;
    QString departmentKey;
};

// A department's title is kept by the search when, in capitals, it starts with the search text in
// capitals; every title for an empty search.
bool departmentTitleKept(const QString& title, const QString& search);

PickList makeDepartmentsList(kestrin::Production* production, kestrin::MasterData* masterData,
                             const QString& tarvoSystemUserUUID, bool managingMaster,
                             const std::shared_ptr<const DepartmentsListState>& state);
PickList makeDepartmentTitlesList(kestrin::Production* production, kestrin::MasterData* masterData,
                                  bool managingMaster,
                                  const std::shared_ptr<const DepartmentsListState>& state);

}  // namespace tarvo
