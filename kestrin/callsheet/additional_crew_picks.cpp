// A saved participant whose key already names a live person of the production is that person;
// picking someone twice adds them once.

#include "kestrin/callsheet/additional_crew_picks.h"

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/saved_participant_copy.h"
#include "kestrin/crew/scheduled_department_participant_repository.h"
#include "kestrin/crew/scheduled_participant_repository.h"
#include "kestrin/records/scheduled_participant.h"
#include "kestrin/records/strip_board_day.h"

#include <QSet>

namespace kestrin {

namespace {

// The people the title lists already on the department.
QSet<QString> listedPeople(Production& production, const QString& scheduledDepartmentUUID,
                           const QString& departmentParticipantTitleUUID) {
    RetainedRecords<ScheduledDepartmentParticipant> present(production);
    retainAdditionalCrewScheduledDepartmentParticipantsForScheduledDepartmentUUIDForDepartmentParticipantTitleUUID(
        production, present.list(), scheduledDepartmentUUID, departmentParticipantTitleUUID);
    QSet<QString> listed;
    for (const auto& row : present) {
        // A row holds the key of a day's presence, not of a person, so the person is reached
        // through the presence. A row whose presence is not found adds nobody.
        if (const auto scheduled = getRecordForUUID<ScheduledParticipant>(
                production, row->scheduledParticipantUUID())) {
            listed.insert(scheduled->participantUUID());
        }
    }
    return listed;
}

// The person a pick names, brought into the production when saved; null when a write failed
// (the unit says so) or the pick names nobody.
ParticipantPtr personOf(Production& production, MasterData* masterData,
                        const AdditionalCrewPick& pick, UnitOfWork& work) {
    // A saved participant takes precedence when a pick carries both.
    if (!pick.savedParticipant) {
        return pick.participant;
    }
    const QString key = pick.savedParticipant->masterParticipantUUID();
    ParticipantPtr person = getRecordForUUID<Participant>(production, key);
    // A person found but marked deleted does not count as present; the pick then goes on to the
    // copy below.
    if (person && person->deletedFlag() == 0) {
        return person;
    }
    return participantFromMasterParticipant(production, masterData, *pick.savedParticipant,
                                            SavedParticipantCopy::Plain, work);
}

}  // namespace

bool addAdditionalCrew(Production& production, MasterData* masterData,
                       const QString& stripBoardDayUUID, const QString& scheduledDepartmentUUID,
                       const QString& departmentParticipantTitleUUID,
                       const std::vector<AdditionalCrewPick>& picks, UnitOfWork& work,
                       RecordList<ScheduledDepartmentParticipant>* created) {
    const auto day = getRecordForUUID<StripBoardDay>(production, stripBoardDayUUID);
    QSet<QString> listed =
        listedPeople(production, scheduledDepartmentUUID, departmentParticipantTitleUUID);
    RecordList<ScheduledDepartmentParticipant> rows;
    // Every failure leaves through here. Dooming the unit matters most for a day that is not
    // found, where no write has failed yet and the caller could otherwise commit.
    const auto fail = [&] {
        work.check(false);
        if (created) {
            created->clear();
        }
        return false;
    };
    // The day is needed for its crew call time, and a unit that has already failed is given no
    // further writes.
    if (!day || !work.ok()) {
        return fail();
    }
    for (const AdditionalCrewPick& pick : picks) {
        const ParticipantPtr person = personOf(production, masterData, pick, work);
        // Must precede the null test: a null person means either a failed write, which ends
        // everything, or a pick that names nobody, which is merely skipped.
        if (!work.ok()) {
            return fail();
        }
        if (!person || listed.contains(person->participantUUID())) {
            continue;
        }
        // Recording the person at once is what catches a repeated pick: with P2 already listed,
        // the picks P1, P2, P1 make one row, for P1.
        listed.insert(person->participantUUID());
        QString scheduledParticipantUUID;
        // A person already present that day, perhaps under another title, keeps that presence and
        // its call time unchanged.
        if (const auto scheduled = getScheduledParticipantForParticipantUUIDInStripBoardDayUUID(
                production, person->participantUUID(), stripBoardDayUUID)) {
            scheduledParticipantUUID = scheduled->scheduledParticipantUUID();
        } else {
            auto presence = std::make_shared<ScheduledParticipant>();
            presence->setStripBoardDayUUID(stripBoardDayUUID);
            presence->setParticipantUUID(person->participantUUID());
            // A new presence starts at the day's crew call, not marked as having a call of its
            // own.
            presence->setOwnCallFlag(0);
            presence->setCallTime(day->crewCallTime());
            if (!work.insert(presence)) {
                return fail();
            }
            // Read after the insert, because a new record has no key before it.
            scheduledParticipantUUID = presence->scheduledParticipantUUID();
        }
        auto row = std::make_shared<ScheduledDepartmentParticipant>();
        row->setScheduledDepartmentUUID(scheduledDepartmentUUID);
        row->setScheduledParticipantUUID(scheduledParticipantUUID);
        row->setDepartmentParticipantTitleUUID(departmentParticipantTitleUUID);
        row->setAdditionalCrewFlag(1);
        if (!work.insert(row)) {
            return fail();
        }
        rows.push_back(row);
    }
    // The rows are handed over only once all picks have succeeded, replacing whatever the list
    // held. The result is also true when every pick was skipped and no row was made.
    if (created) {
        *created = std::move(rows);
    }
    return true;
}

}  // namespace kestrin
