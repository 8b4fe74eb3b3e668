// The extras and crew orders of the call sheet.

#include "app/callsheet_output/call_sheet_sorts.h"

#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/crew/scheduled_department_participant_repository.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/daily_schedule/scheduled_extra_repository.h"
#include "kestrin/records/scheduled_department.h"
#include "kestrin/records/scheduled_participant.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/unit_participant.h"

namespace tarvo {

void CallSheetSorts::sortExtraTypesByEarliestStrip(
    kestrin::Production& production, kestrin::RecordList<kestrin::ScheduledExtra>& list,
    const QString& stripBoardDayUUID) {
    for (const auto& extra : list) {
        kestrin::RetainedRecords<kestrin::StripBoardDayStrip> placements(production);
        kestrin::retainStripBoardDayStripsForStripBoardDayUUIDForExtraTypeUUID(
            production, placements.list(), stripBoardDayUUID, extra->extraTypeUUID());
        for (const auto& placement : placements) {
            if (placement->sortOrder() < extra->sortOrder() || extra->sortOrder() == 0) {
                extra->setSortOrder(placement->sortOrder());
            }
        }
    }
    kestrin::sortScheduledExtrasBySortOrderTitle(production, list);
}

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
