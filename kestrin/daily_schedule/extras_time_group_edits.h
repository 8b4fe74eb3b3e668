// The edits of an extra type's time groups on a shoot day, each one unit of work: a group added
// after the last one, a later group removed with its extra actors handed to the group before it,
// extra actors moved between the groups of their type (each named by its own key, so a list that
// changed since the drag began still moves the right records), and a group's quantity held
// within what the type still needs.
//
// A scheduled extra's groups are its live ScheduledExtraTime rows of SpecialtyType 0, in ready
// order (sortScheduledExtraTimesByReadyTime, groups without a ready time last).

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scheduled_extra_time.h"

#include <QString>
#include <QStringList>

namespace kestrin {

enum class ExtrasEdit {
    Stored,    // written and announced
    NotFound,  // no live record of that key
    Refused,   // the edit does not apply (the first group, an actor of another type)
    Failed,    // a write failed: the unit rolled back
};

// The scheduled extra's time groups in ready order, one use each for the caller.
void retainExtrasTimeGroups(Production& production, RecordList<ScheduledExtraTime>& list,
                            const QString& scheduledExtraUUID);

// A new group after the last one, with its ready time, report/pick-up place and minutes and
// leave minutes, and quantity 0; NotFound when the type has no group to follow. `added` takes
// the new group's key.
ExtrasEdit addExtrasTimeGroup(Production& production, const QString& scheduledExtraUUID,
                              QString* added = nullptr);
// Removes the group; its extra actors move to the group before it. The first group is refused.
ExtrasEdit removeExtrasTimeGroup(Production& production, const QString& scheduledExtraTimeUUID);
// Moves each named extra actor (ScheduledExtraScheduledActorUUID) into the target group. An
// actor of another scheduled extra, one already in the target, or a key that names none is left
// where it is and counted in `refused`; Refused when none moved.
ExtrasEdit moveExtraActorsToTimeGroup(Production& production, const QStringList& extraActorUUIDs,
                                      const QString& targetTimeGroupUUID, int* refused = nullptr);

// The call time and report/pick-up place of the whole type (its ScheduledExtra's ReportPickupTime,
// "HH:mm:ss", and ReportPickupUUID); its groups keep their own. NotFound for no live record.
ExtrasEdit setScheduledExtraCallTime(Production& production, const QString& scheduledExtraUUID,
                                     const QString& reportPickupUUID, const QString& time);

// The fields of a time group (or a cast row's stand-in or photo-double group) edited in place.
enum class ExtrasTimeField { ReadyTime, ReportPickup, ReportPickupMinutes, LeaveMinutes, Notes };
// Stores one field: a ready time as "HH:mm:ss" or "" for none, a report/pick-up place's key or ""
// for none, minutes as a whole number, or the note. NotFound for no live record.
ExtrasEdit setExtrasTimeField(Production& production, const QString& scheduledExtraTimeUUID,
                              ExtrasTimeField field, const QString& value);

// What a typed quantity did.
struct ExtrasQuantity {
    ExtrasEdit result = ExtrasEdit::NotFound;
    qint64 stored = 0;     // the quantity the group holds now
    bool limited = false;  // the typed number was above the limit and the limit was stored
    qint64 limit = 0;      // what the type needs less the other groups' quantities, never < 0
    qint64 needed = 0;     // what the day's strips need of the type
    qint64 allocated = 0;  // the sum of the type's groups after the edit
};
ExtrasQuantity setExtrasTimeGroupQuantity(Production& production,
                                          const QString& scheduledExtraTimeUUID, qint64 typed);

}  // namespace kestrin
