// The breakdown pane's writes of one row of a strip's section: an element row's call-sheet flag,
// and an element row, an additional crew member or a piece of special equipment taken off the
// section. Each runs in the caller's unit of work; a rollback puts the row back as the file holds
// it.

#pragma once

#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/strip_department_additional_crew.h"
#include "kestrin/records/strip_department_element.h"
#include "kestrin/records/strip_department_special_equipment.h"

namespace kestrin {

bool setStripElementOnCallSheet(UnitOfWork& work, const StripDepartmentElementPtr& row,
                                bool onCallSheet);
// Each soft-deletes the row alone (empty delete group); the caller lets it leave the cache.
bool removeStripElementRow(UnitOfWork& work, const StripDepartmentElementPtr& row);
bool removeStripAdditionalCrew(UnitOfWork& work, const StripDepartmentAdditionalCrewPtr& crew);
bool removeStripSpecialEquipment(UnitOfWork& work,
                                 const StripDepartmentSpecialEquipmentPtr& equipment);

}  // namespace kestrin
