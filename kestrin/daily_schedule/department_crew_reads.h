// The reads of a crew call edit that keeps to one scheduled department of a shoot day: the
// department's crew, and whether a call or a line elsewhere on the day may follow their calls.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scheduled_department_participant.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace kestrin {

// The scheduled department's live crew assignments, one use each, in row order (the order the
// day's crew are read in).
void retainLiveCrewOfScheduledDepartment(Production& production,
                                         RecordList<ScheduledDepartmentParticipant>& list,
                                         const QString& scheduledDepartmentUUID);

// Whether one of these calls (keys) is also listed under another scheduled department of the day,
// or a live line of another of the day's live departments is linked to one of these people. None
// when the file can't be read.
std::optional<bool> dayCrewOutsideDepartmentFollows(Production& production,
                                                    const QString& scheduledDepartmentUUID,
                                                    const QString& stripBoardDayUUID,
                                                    const QStringList& callUUIDs,
                                                    const QStringList& participantUUIDs);

}  // namespace kestrin
