// The additional-crew editor's Save of the line it edits, of one of four kinds (crew wanted on a
// shoot day, crew or special equipment of a strip's department, a crew line of the call sheet).
// Each is a unit of work of its own; a failed write leaves the line as the file holds it, a new
// one as it was before, without a key.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/additional_crew.h"
#include "kestrin/records/scheduled_department_additional_crew.h"
#include "kestrin/records/strip_department_additional_crew.h"
#include "kestrin/records/strip_department_special_equipment.h"

#include <QString>

namespace kestrin {

// Each stores the title (or equipment item) and the number needed, saving a stored line or
// inserting a new one (which joins no cache).
bool storeAdditionalCrew(Production& production, const AdditionalCrewPtr& line,
                         const QString& departmentParticipantTitleUUID, qint64 quantity);
bool storeStripDepartmentAdditionalCrew(Production& production,
                                        const StripDepartmentAdditionalCrewPtr& line,
                                        const QString& departmentParticipantTitleUUID,
                                        qint64 quantity);
bool storeStripDepartmentSpecialEquipment(Production& production,
                                          const StripDepartmentSpecialEquipmentPtr& line,
                                          const QString& specialEquipmentUUID, qint64 quantity);
// A call-sheet line takes the number as its maximum too; `overridden` marks a line derived from
// the strips as the call sheet's own (CallSheetOverrideFlag 1), which a regeneration keeps.
bool storeScheduledDepartmentAdditionalCrew(Production& production,
                                            const ScheduledDepartmentAdditionalCrewPtr& line,
                                            const QString& departmentParticipantTitleUUID,
                                            qint64 quantity, bool overridden);

}  // namespace kestrin
