// Additional crew of strip departments (tblStripDepartmentAdditionalCrew): so many people of one
// crew title that a department needs on one strip.
//
// Finders add live rows only, one use each, none twice.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_department_additional_crew.h"

#include <QString>

namespace kestrin {

void retainStripDepartmentAdditionalCrewsForStripDepartmentUUID(
    Production& production, RecordList<StripDepartmentAdditionalCrew>& list,
    const QString& stripDepartmentUUID);
// The rows of every live strip department whose strip has a live placement on the day.
void retainStripDepartmentAdditionalCrewForStripBoardDayUUID(
    Production& production, RecordList<StripDepartmentAdditionalCrew>& list,
    const QString& stripBoardDayUUID);
// The strip department's soft-deleted rows as fresh records outside the cache.
void retainDeletedStripDepartmentAdditionalCrewsForStripDepartmentUUID(
    Production& production, RecordList<StripDepartmentAdditionalCrew>& list,
    const QString& stripDepartmentUUID);

// By the titles' SortOrder: -1, 0 or 1 (a title not found counts 0).
int sortStripDepartmentAdditionalCrewByDepartmentParticipantSortOrder(
    Production& production, const StripDepartmentAdditionalCrew& receiver,
    const StripDepartmentAdditionalCrew& other);

// The live rows of the strip's live sections in one query, grouped by section, each section's
// rows in the order its section finder gives them.
void retainStripDepartmentAdditionalCrewsForStripUUIDBySection(
    Production& production, RecordList<StripDepartmentAdditionalCrew>& list,
    const QString& stripUUID);

}  // namespace kestrin
