// Call-time groups of scheduled extras, and the stand-in and photo-double groups of cast rows
// (ScheduledExtraTime): the report and leave times a group shows, its copy from another day's
// group, the call-sheet orders by ready time, and the finders of an owner's groups and of a cast
// row's stand-in or photo double.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scheduled_extra_time.h"

#include <QString>

namespace kestrin {

// SpecialtyType.
inline constexpr qint64 kExtrasGroup = 0;
inline constexpr qint64 kStandInGroup = 1;
inline constexpr qint64 kPhotoDoubleGroup = 2;

// Sets the target's ScheduledExtraUUID, Quantity, ReadyTime, ReportPickupUUID,
// ReportPickupMinutes, LeaveMinutes and Notes to the source's through the setters, and its
// CopiedFromScheduledExtraTimeUUID to the source's key; nothing is saved.
void copyFromScheduledExtraTime(ScheduledExtraTime& target, const ScheduledExtraTime& source);

// By ReadyTime as a time of day, the earlier first (compareTimesOfDay): empty and unreadable
// ready times last.
int sortScheduledExtraTimeByReadyTime(const ScheduledExtraTime& receiver,
                                      const ScheduledExtraTime& other);
// The same; on equal ready times by the character numbers of the groups' scheduled actors
// (lowestCharacterNumberInStripBoardDay as set on them). A group without a live scheduled actor
// lists after those with one: answering "equal" for it against every group, as a missing
// receiver would, is no order, and the stand-ins around it would list by where it stood.
int sortScheduledExtraTimeByReadyTimeCharacterNumber(Production& production,
                                                     const ScheduledExtraTime& receiver,
                                                     const ScheduledExtraTime& other);
// Sort a list of groups by those orders; the second looks up each group's scheduled actor once
// and works out the scheduled actors' character numbers on their day itself.
void sortScheduledExtraTimesByReadyTime(Production& production,
                                        RecordList<ScheduledExtraTime>& list);
void sortScheduledExtraTimesByReadyTimeCharacterNumber(Production& production,
                                                       RecordList<ScheduledExtraTime>& list);

// The scheduled actor's first live group of the specialty type (1 stand-in, 2 photo double), one
// use held for the caller (given back with releaseRecords); none when there is none.
ScheduledExtraTimePtr retainScheduledExtraTimeForScheduledActorUUIDForSpecialtyType(
    Production& production, const QString& scheduledActorUUID, qint64 specialtyType);

// The live stand-in and photo-double groups of the day's live scheduled actors, one use each, in
// no order: one read for a whole day's cast.
void retainSubstituteGroupsForStripBoardDayUUID(Production& production,
                                                RecordList<ScheduledExtraTime>& list,
                                                const QString& stripBoardDayUUID);

// The live time rows whose ScheduledExtraUUID is the key (an extra's, or a cast row's for its
// stand-in and photo-double rows).
void retainScheduledExtraTimesForScheduledExtraUUID(Production& production,
                                                    RecordList<ScheduledExtraTime>& list,
                                                    const QString& scheduledExtraUUID);

}  // namespace kestrin
