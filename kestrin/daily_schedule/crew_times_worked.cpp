// The crew times editor's saves.

#include "kestrin/daily_schedule/crew_times_worked.h"

#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/scheduled_department_participant_repository.h"
#include "kestrin/daily_schedule/shooting_day_time.h"
#include "kestrin/records/scheduled_department.h"
#include "kestrin/records/scheduled_department_participant.h"
#include "kestrin/records/scheduled_participant.h"

namespace kestrin {

namespace {

bool timesAreReadable(const CrewWorkedTimes& times) {
    // Both saves call this before reading any record, so one unreadable time refuses the whole
    // save and no field is stored by halves. Empty times pass, being cleared or unfilled fields.
    for (const QString* time : {&times.timeIn, &times.timeOut, &times.lunchOut, &times.lunchIn,
                                &times.dinnerOut, &times.dinnerIn}) {
        if (!isCrewTimeText(*time)) {
            return false;
        }
    }
    return times.mealPenalties >= 0 && times.dinnerMealPenalties >= 0;
}

// The six times, in the editor's order, as setters and getters of either record kind.
template <class R>
void setWorkedTimes(R& record, const CrewWorkedTimes& times, bool onlyFilled, bool overwrite) {
    // Without `onlyFilled` each value is written as it stands, and an empty one clears the field.
    // With it, empty values are skipped and a stored time gives way only to `overwrite`. Entering
    // 08:00:00 for someone who has 07:30:00 keeps 07:30:00, or stores 08:00:00 with `overwrite`;
    // an empty entry changes nothing either way.
    const auto take = [&](const QString& value, const QString& current, auto setter) {
        if (!onlyFilled) {
            (record.*setter)(value);
        } else if (!value.isEmpty() && (current.isEmpty() || overwrite)) {
            (record.*setter)(value);
        }
    };
    take(times.timeIn, record.timeIn(), &R::setTimeIn);
    take(times.timeOut, record.timeOut(), &R::setTimeOut);
    take(times.lunchOut, record.timeOutLunch(), &R::setTimeOutLunch);
    take(times.lunchIn, record.timeInLunch(), &R::setTimeInLunch);
    take(times.dinnerOut, record.timeOutDinner(), &R::setTimeOutDinner);
    take(times.dinnerIn, record.timeInDinner(), &R::setTimeInDinner);
}

}  // namespace

CrewCallEdit saveCrewMemberTimes(Production& production, const QString& scheduledParticipantUUID,
                                 const CrewWorkedTimes& times) {
    if (!timesAreReadable(times)) {
        return CrewCallEdit::Refused;
    }
    const auto call = getRecordForUUID<ScheduledParticipant>(production, scheduledParticipantUUID);
    if (!call || call->deletedFlag() != 0) {
        return CrewCallEdit::NotFound;
    }
    UnitOfWork work(production);
    // Precedes the first setter, so the unit knows the record before its values change. The
    // department save keeps the same order.
    work.touch(call);
    // The editor shows this one person's values, so all six are taken as entered and a blank
    // clears.
    setWorkedTimes(*call, times, false, false);
    call->setLeaveTime(static_cast<float>(times.leaveTime));
    call->setMealPenalties(times.mealPenalties);
    call->setDinnerMealPenalties(times.dinnerMealPenalties);
    call->setNotes(times.notes);
    // A save with the same values leaves the call clean; the empty list then makes the answer
    // Unchanged.
    return saveAndAnnounceCrewCalls(
        work, call->isDirty() ? std::vector<RecordPtr>{call} : std::vector<RecordPtr>{},
        call->stripBoardDayUUID(), {scheduledParticipantUUID});
}

CrewCallEdit saveDepartmentTimes(Production& production, const QString& scheduledDepartmentUUID,
                                 const CrewWorkedTimes& times, bool overwrite) {
    if (!timesAreReadable(times)) {
        return CrewCallEdit::Refused;
    }
    const auto department =
        getRecordForUUID<ScheduledDepartment>(production, scheduledDepartmentUUID);
    if (!department || department->deletedFlag() != 0) {
        return CrewCallEdit::NotFound;
    }
    UnitOfWork work(production);
    std::vector<RecordPtr> changed;
    QStringList changedCalls;
    work.touch(department);
    // The department's own record takes the entries exactly, blanks included; its crew below get
    // the filled ones only.
    setWorkedTimes(*department, times, false, false);
    department->setMealPenalties(times.mealPenalties);
    department->setDinnerMealPenalties(times.dinnerMealPenalties);
    // Notes stay on the department and are not copied to the crew's calls.
    department->setNotes(times.notes);
    if (department->isDirty()) {
        changed.push_back(department);
    }
    RetainedRecords<ScheduledDepartmentParticipant> crew(production);
    retainScheduledDepartmentParticipantsForScheduledDepartmentUUID(production, crew.list(),
                                                                    scheduledDepartmentUUID);
    for (const auto& member : crew) {
        const auto call =
            getRecordForUUID<ScheduledParticipant>(production, member->scheduledParticipantUUID());
        // A member whose call is missing or deleted is passed over; the rest of the department is
        // still saved.
        if (!call || call->deletedFlag() != 0) {
            continue;
        }
        work.touch(call);
        setWorkedTimes(*call, times, true, overwrite);
        // 0 plays the part of an empty time. Entering 2 for someone who has 1 keeps 1, or stores 2
        // with `overwrite`; entering 0 does not clear anyone's count.
        if (times.mealPenalties > 0 && (call->mealPenalties() == 0 || overwrite)) {
            call->setMealPenalties(times.mealPenalties);
        }
        if (times.dinnerMealPenalties > 0 && (call->dinnerMealPenalties() == 0 || overwrite)) {
            call->setDinnerMealPenalties(times.dinnerMealPenalties);
        }
        // Records are saved after the loop, so a call met through a second assignment would still
        // be dirty. The key check keeps it from being saved and announced twice.
        if (call->isDirty() && !changedCalls.contains(call->scheduledParticipantUUID())) {
            changed.push_back(call);
            changedCalls.append(call->scheduledParticipantUUID());
        }
    }
    // The department is named even if just its members' calls changed. If neither changed, the
    // empty list ends in Unchanged and nothing is announced.
    return saveAndAnnounceCrewCalls(work, changed, department->stripBoardDayUUID(), changedCalls,
                                    {}, {scheduledDepartmentUUID});
}

}  // namespace kestrin
