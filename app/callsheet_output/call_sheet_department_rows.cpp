// The call-sheet rows of one scheduled department.

#include "app/callsheet_output/call_sheet_department_rows.h"

#include "app/callsheet_output/call_sheet_sorts.h"
#include "kestrin/callsheet/call_sheet_row_order.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/crew/scheduled_additional_crew_repository.h"
#include "kestrin/crew/scheduled_department_item_repository.h"
#include "kestrin/crew/scheduled_department_participant_repository.h"
#include "kestrin/notes/note_repository.h"

namespace tarvo {

CallSheetDepartmentRows::CallSheetDepartmentRows(kestrin::Production& production,
                                                 const QString& scheduledDepartmentUUID,
                                                 const QString& unitUUID)
    : items(production), crew(production), lines(production), notes(production) {
    kestrin::retainScheduledDepartmentItemsForScheduledDepartmentUUID(production, items.list(),
                                                                      scheduledDepartmentUUID);
    kestrin::sortRowsBySortOrder(items.list());
    kestrin::retainCrewScheduledDepartmentParticipantsForScheduledDepartmentUUID(
        production, crew.list(), scheduledDepartmentUUID);
    CallSheetSorts::sortScheduledDepartmentParticipantsForCallSheet(production, crew.list(),
                                                                    unitUUID);
    kestrin::retainScheduledDepartmentAdditionalCrewsForScheduledDepartmentUUID(
        production, lines.list(), scheduledDepartmentUUID);
    kestrin::sortScheduledDepartmentAdditionalCrewsByTitle(production, lines.list());
    kestrin::retainNotesForEntityUUID(production, notes.list(), scheduledDepartmentUUID);
    kestrin::sortWithComparison<kestrin::Note>(notes.list(), &kestrin::sortBySortOrder);
}

}  // namespace tarvo
