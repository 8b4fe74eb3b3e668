// Element rows of strip departments (tblStripDepartmentElement): one breakdown element in one
// department's section of a strip or scene, optionally for one character.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_department_element.h"

#include <QString>

namespace kestrin {

// A new, unsaved row: IncludeOnCallSheetFlag 1, the rest empty or 0.
StripDepartmentElementPtr makeStripDepartmentElement();

// The section's live rows, one use each, no order.
void retainStripDepartmentElementsForStripDepartmentUUID(Production& production,
                                                         RecordList<StripDepartmentElement>& list,
                                                         const QString& stripDepartmentUUID);
// Whether the section has a live row; no when the count can't be read.
bool anyElementsForStripDepartmentUUID(Production& production, const QString& stripDepartmentUUID);

// Copies StripDepartmentUUID, ElementUUID, Notes, CharacterUUID, DepartmentUUID and
// StripDepartmentElementOwnerUUID through the setters; IncludeOnCallSheetFlag and the key stay.
bool copyFromStripDepartmentElement(StripDepartmentElement& receiver,
                                    const StripDepartmentElement& source);

}  // namespace kestrin
