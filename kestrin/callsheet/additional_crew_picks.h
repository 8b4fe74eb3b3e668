// People picked for a department's additional-crew title put on a day's call sheet: a saved
// participant is first brought into the production, each person gets the day's presence (reused
// when they have one) and one row under the department and title.

#pragma once

#include "kestrin/core/repository.h"
#include "kestrin/records/master_participant.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scheduled_department_participant.h"

#include <QString>
#include <vector>

namespace kestrin {

class MasterData;
class Production;
class UnitOfWork;

// One picked person: a production participant, or a saved participant (its key is the key of
// the person it becomes).
struct AdditionalCrewPick {
    ParticipantPtr participant;
    MasterParticipantPtr savedParticipant;
};

// Adds the picks to the scheduled department of the day under the title, each person once,
// skipping people the title lists already, in the caller's unit of work. `created` receives the
// rows made, in pick order. False when a write failed: the unit is doomed and `created` is
// emptied.
bool addAdditionalCrew(Production& production, MasterData* masterData,
                       const QString& stripBoardDayUUID, const QString& scheduledDepartmentUUID,
                       const QString& departmentParticipantTitleUUID,
                       const std::vector<AdditionalCrewPick>& picks, UnitOfWork& work,
                       RecordList<ScheduledDepartmentParticipant>* created);

}  // namespace kestrin
