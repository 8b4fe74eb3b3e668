// Additional crew from the picker. A saved participant whose key already names a live person of
// the production is that person; picking someone twice adds them once.

#include "app/callsheet_editor/call_sheet_additional_crew.h"

#include "app/crew_views/saved_participant_copy.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/transaction.h"
#include "kestrin/daily_schedule/scheduled_department_participant_repository.h"
#include "kestrin/daily_schedule/scheduled_participant_repository.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scheduled_participant.h"
#include "kestrin/records/strip_board_day.h"

#include <QSet>

namespace tarvo {

using namespace kestrin;

QString CallSheetAdditionalCrew::unitTitle(const QString& departmentTitle,
                                           const QString& additionalCrewTitle) {
    return QStringLiteral("%1 - %2").arg(departmentTitle, additionalCrewTitle);
}

CallSheetAdditionalCrewWrites CallSheetAdditionalCrew::addPicked(
    Production& production, MasterData* masterData, const StripBoardDay& day,
    const QString& scheduledDepartmentUUID, const QString& departmentParticipantTitleUUID,
    const std::vector<SelectParticipantForUnitPtr>& entries) {
    CallSheetAdditionalCrewWrites writes;
    RetainedRecords<ScheduledDepartmentParticipant> present(production);
    retainAdditionalCrewScheduledDepartmentParticipantsForScheduledDepartmentUUIDForDepartmentParticipantTitleUUID(
        production, present.list(), scheduledDepartmentUUID, departmentParticipantTitleUUID);
    QSet<QString> listed;
    for (const auto& row : present) {
        if (const auto scheduled = getRecordForUUID<ScheduledParticipant>(
                production, row->scheduledParticipantUUID())) {
            listed.insert(scheduled->participantUUID());
        }
    }
    Transaction transaction(production.database());
    if (!transaction.isOpen()) {
        writes.written = false;
        return writes;
    }
    const auto fail = [&writes] {
        writes.written = false;
        writes.created.clear();
        return writes;
    };
    for (const SelectParticipantForUnitPtr& entry : entries) {
        if (!entry || !entry->selected) {
            continue;
        }
        ParticipantPtr person = entry->participant;
        if (entry->participantSource == SelectParticipantForUnit::kSavedParticipant &&
            entry->masterParticipant) {
            const QString key = entry->masterParticipant->masterParticipantUUID();
            person = getRecordForUUID<Participant>(production, key);
            if (!person || person->deletedFlag() != 0) {
                person = participantFromMasterParticipant(
                    production, masterData, *entry->masterParticipant, SavedParticipantCopy::Plain);
                if (!person) {
                    return fail();
                }
            }
        }
        if (!person || listed.contains(person->participantUUID())) {
            continue;
        }
        listed.insert(person->participantUUID());
        QString scheduledParticipantUUID;
        if (const auto scheduled = getScheduledParticipantForParticipantUUIDInStripBoardDayUUID(
                production, person->participantUUID(), day.stripBoardDayUUID())) {
            scheduledParticipantUUID = scheduled->scheduledParticipantUUID();
        } else {
            ScheduledParticipant presence;
            presence.setStripBoardDayUUID(day.stripBoardDayUUID());
            presence.setParticipantUUID(person->participantUUID());
            presence.setOwnCallFlag(0);
            presence.setCallTime(day.crewCallTime());
            if (!presence.insertIntoDatabase(production, true)) {
                return fail();
            }
            scheduledParticipantUUID = presence.scheduledParticipantUUID();
        }
        auto row = std::make_shared<ScheduledDepartmentParticipant>();
        row->setScheduledDepartmentUUID(scheduledDepartmentUUID);
        row->setScheduledParticipantUUID(scheduledParticipantUUID);
        row->setDepartmentParticipantTitleUUID(departmentParticipantTitleUUID);
        row->setAdditionalCrewFlag(1);
        if (!row->insertIntoDatabase(production, true)) {
            return fail();
        }
        writes.created.push_back(row);
    }
    if (!transaction.commit()) {
        return fail();
    }
    return writes;
}

}  // namespace tarvo
