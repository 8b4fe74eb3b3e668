// Finders of a shoot day's daily-schedule rows: its scheduled extras with their time rows and the
// actor links of a time row, its scheduled actors of one type, and the items and additional-crew
// lines of one scheduled department.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scheduled_actor.h"
#include "kestrin/records/scheduled_department_additional_crew.h"
#include "kestrin/records/scheduled_department_item.h"
#include "kestrin/records/scheduled_extra.h"
#include "kestrin/records/scheduled_extra_scheduled_actor.h"
#include "kestrin/records/scheduled_extra_time.h"

#include <QString>

namespace kestrin {

void retainScheduledExtrasForStripBoardDayUUID(Production& production,
                                               RecordList<ScheduledExtra>& list,
                                               const QString& stripBoardDayUUID);
// The live time rows whose ScheduledExtraUUID is the key (an extra's, or a cast row's for its
// stand-in and photo-double rows).
void retainScheduledExtraTimesForScheduledExtraUUID(Production& production,
                                                    RecordList<ScheduledExtraTime>& list,
                                                    const QString& scheduledExtraUUID);
void retainScheduledExtraScheduledActorsForScheduledExtraTimeUUID(
    Production& production, RecordList<ScheduledExtraScheduledActor>& list,
    const QString& scheduledExtraTimeUUID);
// The day's scheduled actors of a ShootDayActorType (1 cast, 2 actors cast as extras).
void retainScheduledActorsForStripBoardDayUUIDOfType(Production& production,
                                                     RecordList<ScheduledActor>& list,
                                                     const QString& stripBoardDayUUID,
                                                     qint64 shootDayActorType);
void retainScheduledDepartmentItemsForScheduledDepartmentUUID(
    Production& production, RecordList<ScheduledDepartmentItem>& list,
    const QString& scheduledDepartmentUUID);
void retainScheduledDepartmentAdditionalCrewsForScheduledDepartmentUUID(
    Production& production, RecordList<ScheduledDepartmentAdditionalCrew>& list,
    const QString& scheduledDepartmentUUID);

}  // namespace kestrin
