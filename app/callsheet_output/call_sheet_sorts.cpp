// The crew order of the call sheet.

#include "app/callsheet_output/call_sheet_sorts.h"

#include "kestrin/crew/scheduled_department_participant_repository.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/records/scheduled_department.h"
#include "kestrin/records/scheduled_participant.h"
#include "kestrin/records/unit_participant.h"

namespace tarvo {

void CallSheetSorts::sortScheduledDepartmentParticipantsForCallSheet(
    kestrin::Production& production,
    kestrin::RecordList<kestrin::ScheduledDepartmentParticipant>& list, const QString& unitUUID) {
    for (const auto& entry : list) {
        qint64 order = 0;
        const auto scheduledParticipant = kestrin::getRecordForUUID<kestrin::ScheduledParticipant>(
            production, entry->scheduledParticipantUUID());
        const auto scheduledDepartment = kestrin::getRecordForUUID<kestrin::ScheduledDepartment>(
            production, entry->scheduledDepartmentUUID());
        if (scheduledParticipant && scheduledDepartment) {
            const auto member = kestrin::
                getUnitParticipantForParticipantUUIDForUnitUUIDForDepartmentUUIDForDepartmentParticipantTitleUUID(
                    production, scheduledParticipant->participantUUID(), unitUUID,
                    scheduledDepartment->departmentUUID(), entry->departmentParticipantTitleUUID());
            if (member) {
                order = member->callSheetSortOrder();
            }
        }
        entry->setCallSheetSortOrder(order);
    }
    kestrin::sortScheduledDepartmentParticipantsForCallSheet(production, list);
}

}  // namespace tarvo
