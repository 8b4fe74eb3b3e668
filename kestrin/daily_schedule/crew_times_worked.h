// The saves of the crew times editor, each one unit of work: what happened on the day for one crew
// member, or for a whole scheduled department and from it its crew.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/daily_schedule/crew_calls_stored.h"

#include <QString>
#include <QStringList>

namespace kestrin {

// What a times editor saves: the six times ("HH:mm:ss" or ""), the leave time, the two penalty
// counts and the notes.
struct CrewWorkedTimes {
    QString timeIn, timeOut, lunchOut, lunchIn, dinnerOut, dinnerIn;
    double leaveTime = 0;
    qint64 mealPenalties = 0;
    qint64 dinnerMealPenalties = 0;
    QString notes;
};
// On the crew call (a ScheduledParticipant). A time that is not "HH:mm:ss" or "" is refused.
CrewCallEdit saveCrewMemberTimes(Production& production, const QString& scheduledParticipantUUID,
                                 const CrewWorkedTimes& times);
// On the scheduled department (its leave time kept), then each of its crew, both kinds: a filled
// time fills an empty one, or every one with `overwrite`; a penalty count above 0 likewise; an
// empty time and a count of 0 change nobody. Notes and leave time stay the department's.
CrewCallEdit saveDepartmentTimes(Production& production, const QString& scheduledDepartmentUUID,
                                 const CrewWorkedTimes& times, bool overwrite);

}  // namespace kestrin
