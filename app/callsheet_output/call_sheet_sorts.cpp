// The crew order of the call sheet.

#include "app/callsheet_output/call_sheet_sorts.h"

#include "kestrin/crew/scheduled_department_participant_repository.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/records/scheduled_department.h"
#include "kestrin/records/scheduled_participant.h"
#include "kestrin/records/unit_participant.h"

#include <QHash>

namespace tarvo {

// Gives the entries their unit's crew order in three passes: the memberships become a hash from
// person, department and title to sort order, each entry looks up its own key there, and the
// shared sort then arranges the list. The orders have to be set before that last call, which sorts
// by them.
void CallSheetSorts::sortScheduledDepartmentParticipantsForCallSheet(
    kestrin::Production& production,
    kestrin::RecordList<kestrin::ScheduledDepartmentParticipant>& list, const QString& unitUUID,
    bool titlesHeld) {
    // The unit's memberships read once; of two with the same person, department and title the
    // later one counts.
    kestrin::RetainedRecords<kestrin::UnitParticipant> memberships(production);
    kestrin::retainUnitParticipantsForUnitUUID(production, memberships.list(), unitUUID);
    const auto membershipKey = [](const QString& person, const QString& department,
                                  const QString& title) {
        // The control character keeps the parts apart: without it "ab" with "c" and "a" with "bc"
        // would give the same key.
        return person + QLatin1Char('\x1f') + department + QLatin1Char('\x1f') + title;
    };
    QHash<QString, qint64> orders;
    for (const auto& member : memberships) {
        orders.insert(membershipKey(member->participantUUID(), member->departmentUUID(),
                                    member->departmentParticipantTitleUUID()),
                      member->callSheetSortOrder());
    }
    for (const auto& entry : list) {
        // Starts again at 0 for each entry, so one whose records are not found does not take over
        // its predecessor's order.
        qint64 order = 0;
        const auto scheduledParticipant = kestrin::getRecordForUUID<kestrin::ScheduledParticipant>(
            production, entry->scheduledParticipantUUID());
        const auto scheduledDepartment = kestrin::getRecordForUUID<kestrin::ScheduledDepartment>(
            production, entry->scheduledDepartmentUUID());
        if (scheduledParticipant && scheduledDepartment) {
            order = orders.value(membershipKey(scheduledParticipant->participantUUID(),
                                               scheduledDepartment->departmentUUID(),
                                               entry->departmentParticipantTitleUUID()),
                                 0);
        }
        // Set even when no membership matched, which clears an order left from an earlier sort for
        // another unit.
        entry->setCallSheetSortOrder(order);
    }
    kestrin::sortScheduledDepartmentParticipantsForCallSheet(production, list, titlesHeld);
}

}  // namespace tarvo
