// The extras time group edits.

#include "kestrin/daily_schedule/extras_time_group_edits.h"

#include "kestrin/core/string_utilities.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/daily_schedule/scheduled_extra_actor_repository.h"
#include "kestrin/daily_schedule/scheduled_extra_changes.h"
#include "kestrin/daily_schedule/scheduled_extra_time_repository.h"
#include "kestrin/records/scheduled_extra.h"
#include "kestrin/records/scheduled_extra_scheduled_actor.h"
#include "kestrin/strips/strip_extra_repository.h"

#include <algorithm>

namespace kestrin {

namespace {

// An unknown key and a soft-deleted row both come out as null, so the edits below need one check
// for either.
template <class R>
std::shared_ptr<R> liveRecord(Production& production, const QString& key) {
    auto record = getRecordForUUID<R>(production, key);
    return record && record->deletedFlag() == 0 ? record : nullptr;
}

// Also gives null for a live time row of another SpecialtyType. Removing, moving and setting a
// quantity go through here; setExtrasTimeField uses liveRecord instead, so it takes rows of the
// other types too.
ScheduledExtraTimePtr liveGroup(Production& production, const QString& key) {
    auto group = liveRecord<ScheduledExtraTime>(production, key);
    return group && group->specialtyType() == kExtrasGroup ? group : nullptr;
}

// The position follows the order of the list passed in: with one from retainExtrasTimeGroups,
// index - 1 is the group before in ready order. Gives -1 when the key is absent.
int indexOfKey(const RecordList<ScheduledExtraTime>& groups, const QString& key) {
    const auto found = std::find_if(groups.begin(), groups.end(),
                                    [&](const auto& group) { return group->key() == key; });
    return found == groups.end() ? -1 : static_cast<int>(found - groups.begin());
}

// Queues the signal on the unit instead of emitting it, so it has to be called before committed().
void announceGroups(UnitOfWork& work, const QString& scheduledExtraUUID) {
    work.emitAfterCommit(&ScheduledExtraChanges::scheduledExtraTimesChanged, scheduledExtraUUID);
}

ExtrasEdit committed(UnitOfWork& work) {
    return work.commit() ? ExtrasEdit::Stored : ExtrasEdit::Failed;
}

}  // namespace

void retainExtrasTimeGroups(Production& production, RecordList<ScheduledExtraTime>& list,
                            const QString& scheduledExtraUUID) {
    RecordList<ScheduledExtraTime> all;
    retainScheduledExtraTimesForScheduledExtraUUID(production, all, scheduledExtraUUID);
    RecordList<ScheduledExtraTime> others;
    for (const auto& time : all) {
        (time->specialtyType() == kExtrasGroup ? list : others).push_back(time);
    }
    // The finder took a use of each time row, but the caller gets only the groups, so the uses of
    // the other rows are given back here; otherwise they would stay held.
    releaseRecords(production, others, false);
    sortScheduledExtraTimesByReadyTime(production, list);
}

ExtrasEdit addExtrasTimeGroup(Production& production, const QString& scheduledExtraUUID,
                              QString* added) {
    RetainedRecords<ScheduledExtraTime> groups(production);
    // A scheduled extra that is not live leaves the list empty and so ends in the same NotFound as
    // one without groups.
    if (liveRecord<ScheduledExtra>(production, scheduledExtraUUID)) {
        retainExtrasTimeGroups(production, groups.list(), scheduledExtraUUID);
    }
    if (groups.list().empty()) {
        return ExtrasEdit::NotFound;
    }
    // back() is valid because the empty case has returned. A group without a ready time sorts
    // last, so when there is one, the new group starts without a ready time as well.
    const ScheduledExtraTime& last = *groups.list().back();
    auto group = std::make_shared<ScheduledExtraTime>();
    group->setScheduledExtraUUID(scheduledExtraUUID);
    group->setReadyTime(last.readyTime());
    group->setReportPickupUUID(last.reportPickupUUID());
    group->setReportPickupMinutes(last.reportPickupMinutes());
    group->setLeaveMinutes(last.leaveMinutes());
    group->setQuantity(0);
    UnitOfWork work(production);
    if (!work.insert(group)) {
        work.rollback();
        return ExtrasEdit::Failed;
    }
    announceGroups(work, scheduledExtraUUID);
    const ExtrasEdit result = committed(work);
    // Written only once stored, so a failed add leaves the caller's string as it was.
    if (added && result == ExtrasEdit::Stored) {
        *added = group->key();
    }
    return result;
}

ExtrasEdit removeExtrasTimeGroup(Production& production, const QString& scheduledExtraTimeUUID) {
    const auto group = liveGroup(production, scheduledExtraTimeUUID);
    if (!group) {
        return ExtrasEdit::NotFound;
    }
    RetainedRecords<ScheduledExtraTime> groups(production);
    retainExtrasTimeGroups(production, groups.list(), group->scheduledExtraUUID());
    const int index = indexOfKey(groups.list(), scheduledExtraTimeUUID);
    // Covers 0, the first group, which has no group before it to take its actors, and -1, and so
    // keeps index - 1 in range below. With groups A, B, C, removing B (index 1) hands its actors
    // to A and leaves C alone.
    if (index <= 0) {
        return ExtrasEdit::Refused;
    }
    const QString previous = groups.list()[static_cast<size_t>(index - 1)]->key();
    RetainedRecords<ScheduledExtraScheduledActor> actors(production);
    retainScheduledExtraScheduledActorsForScheduledExtraTimeUUID(production, actors.list(),
                                                                 scheduledExtraTimeUUID);
    UnitOfWork work(production);
    for (const auto& actor : actors) {
        work.touch(actor);
        actor->setScheduledExtraTimeUUID(previous);
        if (!work.save(actor)) {
            break;
        }
    }
    if (!work.softDelete(group)) {
        work.rollback();
        return ExtrasEdit::Failed;
    }
    // Two signals, since both the actors' places and the set of groups change;
    // moveExtraActorsToTimeGroup sends only this first one.
    work.emitAfterCommit(&ScheduledExtraChanges::scheduledExtraActorsMoved);
    announceGroups(work, group->scheduledExtraUUID());
    return committed(work);
}

ExtrasEdit moveExtraActorsToTimeGroup(Production& production, const QStringList& extraActorUUIDs,
                                      const QString& targetTimeGroupUUID, int* refused) {
    if (refused) {
        *refused = 0;
    }
    const auto target = liveGroup(production, targetTimeGroupUUID);
    if (!target) {
        return ExtrasEdit::NotFound;
    }
    UnitOfWork work(production);
    bool moved = false;
    for (const QString& key : extraActorUUIDs) {
        const auto actor = liveRecord<ScheduledExtraScheduledActor>(production, key);
        // A key that fails a test is skipped and the others still move: of three keys with one
        // already in the target, two move, refused is 1 and the result can still be Stored.
        if (!actor || actor->scheduledExtraUUID() != target->scheduledExtraUUID() ||
            actor->scheduledExtraTimeUUID() == targetTimeGroupUUID) {
            if (refused) {
                ++*refused;
            }
            continue;
        }
        work.touch(actor);
        actor->setScheduledExtraTimeUUID(targetTimeGroupUUID);
        // save stands first so that it runs for each actor; with moved in front, the || would skip
        // the saves after the first success.
        moved = work.save(actor) || moved;
    }
    // work.ok(), read before the rollback, tells two causes apart: an intact unit means that no
    // key qualified (an empty list too, with refused at 0), a broken one that a write failed.
    if (!moved) {
        const bool whole = work.ok();
        work.rollback();
        return whole ? ExtrasEdit::Refused : ExtrasEdit::Failed;
    }
    work.emitAfterCommit(&ScheduledExtraChanges::scheduledExtraActorsMoved);
    return committed(work);
}

ExtrasEdit setScheduledExtraCallTime(Production& production, const QString& scheduledExtraUUID,
                                     const QString& reportPickupUUID, const QString& time) {
    const auto extra = liveRecord<ScheduledExtra>(production, scheduledExtraUUID);
    if (!extra) {
        return ExtrasEdit::NotFound;
    }
    UnitOfWork work(production);
    work.touch(extra);
    extra->setReportPickupUUID(reportPickupUUID);
    extra->setReportPickupTime(time);
    if (!work.save(extra)) {
        work.rollback();
        return ExtrasEdit::Failed;
    }
    // No time row is written here, but the call time is announced through the groups' signal as
    // well, so its listeners learn of this edit.
    announceGroups(work, scheduledExtraUUID);
    return committed(work);
}

ExtrasEdit setExtrasTimeField(Production& production, const QString& scheduledExtraTimeUUID,
                              ExtrasTimeField field, const QString& value) {
    const auto group = liveRecord<ScheduledExtraTime>(production, scheduledExtraTimeUUID);
    if (!group) {
        return ExtrasEdit::NotFound;
    }
    UnitOfWork work(production);
    work.touch(group);
    switch (field) {
        case ExtrasTimeField::ReadyTime:
            group->setReadyTime(value);
            break;
        case ExtrasTimeField::ReportPickup:
            group->setReportPickupUUID(value);
            break;
        case ExtrasTimeField::ReportPickupMinutes:
            group->setReportPickupMinutes(longLongValue(value));
            break;
        case ExtrasTimeField::LeaveMinutes:
            group->setLeaveMinutes(longLongValue(value));
            break;
        case ExtrasTimeField::Notes:
            group->setNotes(value);
            break;
    }
    // Runs after the new value is set and before the save, so that what it changes in the group is
    // stored in the same write.
    group->calcTimes();
    if (!work.save(group)) {
        work.rollback();
        return ExtrasEdit::Failed;
    }
    announceGroups(work, group->scheduledExtraUUID());
    return committed(work);
}

ExtrasQuantity setExtrasTimeGroupQuantity(Production& production,
                                          const QString& scheduledExtraTimeUUID, qint64 typed) {
    ExtrasQuantity outcome;
    const auto group = liveGroup(production, scheduledExtraTimeUUID);
    // The scheduled extra supplies the type and day for the need below. If it or the group is not
    // live, the outcome goes back with its defaults: NotFound and zeros.
    const auto extra =
        group ? liveRecord<ScheduledExtra>(production, group->scheduledExtraUUID()) : nullptr;
    if (!extra) {
        return outcome;
    }
    RetainedRecords<ScheduledExtraTime> groups(production);
    retainExtrasTimeGroups(production, groups.list(), extra->scheduledExtraUUID());
    qint64 others = 0;
    for (const auto& other : groups) {
        // The group's own old quantity stays out of the sum because the typed number replaces it;
        // counted in, it would lower its own limit.
        if (other->key() != scheduledExtraTimeUUID) {
            others += other->quantity();
        }
    }
    outcome.needed = totalStripExtrasForExtraTypeUUIDForStripBoardDayUUID(
        production, extra->extraTypeUUID(), extra->stripBoardDayUUID());
    // With 10 needed and other groups of 3 and 4, the limit is 3: typing 5 stores 3, sets limited
    // and gives allocated 10. If the others already hold 12, the limit is 0 instead of -2, and
    // allocated stays at 12, above the need.
    outcome.limit = std::max<qint64>(0, outcome.needed - others);
    // A negative number counts as 0, which can't exceed the limit, so limited stays false.
    const qint64 quantity = std::max<qint64>(0, typed);
    outcome.limited = quantity > outcome.limit;
    outcome.stored = outcome.limited ? outcome.limit : quantity;
    outcome.allocated = others + outcome.stored;
    UnitOfWork work(production);
    work.touch(group);
    group->setQuantity(outcome.stored);
    if (!work.save(group)) {
        work.rollback();
        outcome.result = ExtrasEdit::Failed;
        outcome.stored = group->quantity();
        return outcome;
    }
    announceGroups(work, extra->scheduledExtraUUID());
    outcome.result = committed(work);
    return outcome;
}

}  // namespace kestrin
