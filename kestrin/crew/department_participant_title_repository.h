// Finders of participant titles: the titles of a department, split above and below the line, the
// titles named in the call sheet's header and footer, a title by its text, whether a title is in
// use or taken, and the next free sort order of a department; the master list's twins. Retains
// set no order (callers sort with department_participant_title_record.h).

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/master_department_participant_title.h"

#include <QString>

namespace kestrin {

void retainDepartmentParticipantTitlesForDepartmentUUID(
    Production& production, RecordList<DepartmentParticipantTitle>& list,
    const QString& departmentUUID);
void retainBelowTheLineDepartmentParticipantTitlesForDepartmentUUID(
    Production& production, RecordList<DepartmentParticipantTitle>& list,
    const QString& departmentUUID);
void retainAboveTheLineDepartmentParticipantTitlesForDepartmentUUID(
    Production& production, RecordList<DepartmentParticipantTitle>& list,
    const QString& departmentUUID);
// Every title named in the call sheet's header (titles of deleted departments too) or footer.
void retainDepartmentParticipantTitlesForCallSheetHeader(
    Production& production, RecordList<DepartmentParticipantTitle>& list);
void retainDepartmentParticipantTitlesForCallSheetFooter(
    Production& production, RecordList<DepartmentParticipantTitle>& list);
// The header titles of live departments; a production file holds one production, so the key
// does not narrow the result.
void retainDepartmentParticipantTitlesForCallSheetHeaderForProductionUUID(
    Production& production, RecordList<DepartmentParticipantTitle>& list,
    const QString& productionUUID);
// The department's live titles whose text is exactly the given one, each appended as found.
void retainDepartmentParticipantTitleForDepartmentUUIDWithTitle(
    Production& production, RecordList<DepartmentParticipantTitle>& list,
    const QString& departmentUUID, const QString& title);
// The first live title of any department whose text is exactly the given one; not retained.
DepartmentParticipantTitlePtr getDepartmentParticipantTitleForTitle(Production& production,
                                                                    const QString& title);

// Whether deleting the title would orphan what still names it: a live unit membership or a live
// participant's own title. A check that can't be made counts as "in use"; an empty key is in use.
bool departmentParticipantTitleInUseForDepartmentParticipantTitleUUID(
    Production& production, const QString& departmentParticipantTitleUUID);
// Whether another live title of the department has the text, compared upper-cased.
bool departmentParticipantTitleExistsWithTitleInDepartmentUUIDExceptForDepartmentParticipantTitleUUID(
    Production& production, const QString& title, const QString& departmentUUID,
    const QString& exceptTitleUUID);
// The largest SortOrder of the department's live titles, 0 for none.
qint64 maxSortOrderInDepartmentUUID(Production& production, const QString& departmentUUID);

void retainMasterDepartmentParticipantTitlesForMasterDepartmentUUID(
    MasterData& masterData, RecordList<MasterDepartmentParticipantTitle>& list,
    const QString& masterDepartmentUUID);
bool masterDepartmentParticipantTitleExistsWithTitleInMasterDepartmentUUIDExceptForMasterDepartmentParticipantTitleUUID(
    MasterData& masterData, const QString& title, const QString& masterDepartmentUUID,
    const QString& exceptTitleUUID);
qint64 maxSortOrderInMasterDepartmentUUID(MasterData& masterData,
                                          const QString& masterDepartmentUUID);

}  // namespace kestrin
