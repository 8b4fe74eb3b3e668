// Special equipment of a production (tblSpecialEquipment) and its bookings on strip departments
// (tblStripDepartmentSpecialEquipment): the items offered to a department, the items booked on a
// stripboard's scheduled strips, a section's and a shoot day's bookings, and their orders by title.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/special_equipment.h"
#include "kestrin/records/strip_department_special_equipment.h"

#include <QString>

namespace kestrin {

// The live items shared by all departments (empty OwnerDepartmentUUID) or owned by the department,
// one use each, unordered.
void retainSpecialEquipmentForDepartmentUUID(Production& production,
                                             RecordList<SpecialEquipment>& list,
                                             const QString& departmentUUID);
// Each live item once that a live booking of a live section of a live strip placed (live) on a
// live day of the stripboard names; unordered.
void retainSpecialEquipmentInStripBoardUUID(Production& production,
                                            RecordList<SpecialEquipment>& list,
                                            const QString& stripBoardUUID);

// The section's live bookings, also of a section that was deleted (its bookings stay).
void retainStripDepartmentSpecialEquipmentForStripDepartmentUUID(
    Production& production, RecordList<StripDepartmentSpecialEquipment>& list,
    const QString& stripDepartmentUUID);
// The live bookings of the live sections of the strips placed (live) on the shoot day.
void retainStripDepartmentSpecialEquipmentForStripBoardDayUUID(
    Production& production, RecordList<StripDepartmentSpecialEquipment>& list,
    const QString& stripBoardDayUUID);

// The items' titles ignoring case (-1, 0, 1).
int sortSpecialEquipmentByTitle(const SpecialEquipment& receiver, const SpecialEquipment& other);
// The booked items' titles ignoring case; a booking whose item is missing or deleted comes first.
int sortStripDepartmentSpecialEquipmentByTitle(Production& production,
                                               const StripDepartmentSpecialEquipment& receiver,
                                               const StripDepartmentSpecialEquipment& other);

// The live bookings of the strip's live sections in one query, grouped by section, each section's
// bookings in the order its section finder gives them.
void retainStripDepartmentSpecialEquipmentForStripUUIDBySection(
    Production& production, RecordList<StripDepartmentSpecialEquipment>& list,
    const QString& stripUUID);

}  // namespace kestrin
