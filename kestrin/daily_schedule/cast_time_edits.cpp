// The cast time edits: the day's cast in cast order, one unit of work per edit, the changed rows
// announced after commit.

#include "kestrin/daily_schedule/cast_time_edits.h"

#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/daily_schedule/scheduled_actor_changes.h"
#include "kestrin/daily_schedule/scheduled_actor_repository.h"
#include "kestrin/daily_schedule/shooting_day_time.h"

#include <QMap>
#include <cstdlib>

namespace kestrin {

namespace {

// The live cast row's day, or "" when the key names none.
QString dayOfCastRow(Production& production, const QString& scheduledActorUUID) {
    // The lookup can return a soft-deleted row or one that is not cast, so both are tested here.
    // Callers take "" as "no such row" and answer NotFound.
    const auto actor = getRecordForUUID<ScheduledActor>(production, scheduledActorUUID);
    return actor && actor->deletedFlag() == 0 && actor->shootDayActorType() == kScheduledCast
               ? actor->stripBoardDayUUID()
               : QString();
}

// The day's cast (in cast order unless asked otherwise), held while an edit runs, and the rows
// the edit changed.
class DayCastEdit {
public:
    // `inCastOrder` false leaves the rows in file order, for an edit that carries nothing down.
    DayCastEdit(Production& production, const QString& stripBoardDayUUID, bool inCastOrder = true)
        : m_cast(production), m_otherDays(production), m_work(production) {
        // The day's calls as the file holds them: a window may have stored them through another
        // copy of the day than the one the cache keeps.
        if (!getStripBoardDayForUUID(production, stripBoardDayUUID)) {
            // Leaves m_day null and the cast empty; hasDay() must be asked before day() or
            // anything else that reads the day.
            return;
        }
        m_day = loadRecord<StripBoardDay>(production, stripBoardDayUUID);
        m_chainDay = actorChainDayFor(production, *m_day);
        retainScheduledActorsForStripBoardDayUUIDOfType(production, m_cast.list(),
                                                        stripBoardDayUUID, kScheduledCast);
        if (inCastOrder) {
            // The character numbers are filled in before the sort that orders by them. The order
            // matters to enter(), which carries a change to the rows after the typed one.
            setLowestCharacterNumbersForStripBoardDayUUID(production, m_cast.list(),
                                                          stripBoardDayUUID);
            sortScheduledActorsByCharacterNumber(m_cast.list());
        }
    }

    bool hasDay() const { return m_day != nullptr; }
    const StripBoardDay& day() const { return *m_day; }
    RecordList<ScheduledActor>& cast() { return m_cast.list(); }
    int indexOf(const QString& scheduledActorUUID) const {
        for (size_t index = 0; index < m_cast.size(); ++index) {
            if (m_cast[index]->scheduledActorUUID() == scheduledActorUUID) {
                return static_cast<int>(index);
            }
        }
        // Also the answer for a live cast row of another day, which linkCastToScheduledActor then
        // looks up through rowOfAnotherDay().
        return -1;
    }

    // Runs `change` on the chain of the actor at `index`, which the unit then saves.
    template <class Change>
    void change(int index, Change&& change) {
        const ScheduledActorPtr& actor = m_cast[static_cast<size_t>(index)];
        m_work.touch(actor);
        // A new chain for each change, so hairOrCostumeTimeSet() below tells of this change alone
        // and not of an earlier one to the same row.
        ActorTimeChain chain(*actor, m_chainDay);
        change(chain);
        // A row changed several times in one edit is listed once, and so saved and announced as
        // stored once. The key list and the record list are filled together and must stay in step.
        if (!m_changed.contains(actor->scheduledActorUUID())) {
            m_changed.append(actor->scheduledActorUUID());
            m_changedActors.push_back(actor);
        }
        if (chain.hairOrCostumeTimeSet()) {
            m_work.emitAfterCommit(&ScheduledActorChanges::scheduledActorTimeChanged,
                                   actor->actorUUID());
        }
    }

    // The entry on the actor at `index`, and what the actors below with the old value take.
    bool enter(int index, const ActorTimeEntry& entry) {
        const ScheduledActor& actor = *m_cast[static_cast<size_t>(index)];
        // Read before the change, because the rows below are compared with the value this row held
        // until now.
        const ActorTimeEntry old = actorTimeValue(actor, entry.field);
        // change() lists the row before the effect is known. This remembers whether an earlier
        // entry of the same edit had listed it already, in which case it must stay listed and be
        // saved.
        const bool changedBefore = m_changed.contains(actor.scheduledActorUUID());
        ActorTimeChain::Effect effect;
        change(index, [&](ActorTimeChain& chain) { effect = chain.enter(entry); });
        if (!effect.changed && !changedBefore) {
            m_changed.removeOne(actor.scheduledActorUUID());
            std::erase(m_changedActors, m_cast[static_cast<size_t>(index)]);
            return false;
        }
        if (!effect.changed || !effect.carried) {
            return true;
        }
        // Read back from the row rather than taken from the entry, so the rows below get the value
        // the chain really stored, in whatever form it was kept.
        const ActorTimeEntry taken = actorTimeValue(actor, entry.field);
        // Runs to the end of the cast and does not stop at the first different value. With ready
        // times 07:00, 08:00 and 07:00, a carried change of the first to 06:30 also reaches the
        // third and leaves the second alone. Rows above the typed one are not looked at.
        for (size_t below = static_cast<size_t>(index) + 1; below < m_cast.size(); ++below) {
            if (actorHoldsValue(*m_cast[below], entry.field, old.time, old.minutes)) {
                change(static_cast<int>(below), [&](ActorTimeChain& chain) {
                    // Uses set() and not enter(), so a row that takes the value does not start a
                    // further carry of its own.
                    chain.set(entry.field, taken.time, taken.minutes);
                });
            }
        }
        return true;
    }

    // A live cast row of another day, held and saved by this edit and announced with its own day;
    // none when the key names no such row.
    ScheduledActorPtr rowOfAnotherDay(Production& production, const QString& scheduledActorUUID) {
        const QString dayUUID = dayOfCastRow(production, scheduledActorUUID);
        // A row of this edit's own day is turned away here, since it would have been found in the
        // cast; so is one whose day can't be found.
        if (dayUUID.isEmpty() || dayUUID == m_day->stripBoardDayUUID() ||
            !getStripBoardDayForUUID(production, dayUUID)) {
            return nullptr;
        }
        const auto actor = retainRecordForUUID<ScheduledActor>(production, scheduledActorUUID);
        if (!actor) {
            return nullptr;
        }
        m_otherDays.list().push_back(actor);
        // Touched here because the caller changes the returned row directly, without going through
        // change().
        m_work.touch(actor);
        // A row dragged twice is listed once, under its own day, so that finish() saves it once
        // and tells each day of its own rows.
        if (!m_otherDaysChanged[dayUUID].contains(scheduledActorUUID)) {
            m_otherDaysChanged[dayUUID].append(scheduledActorUUID);
            m_changedActors.push_back(actor);
        }
        return actor;
    }

    // The changed rows were linked to another actor.
    void announceLinks() {
        if (!m_changed.isEmpty()) {
            m_work.emitAfterCommit(&ScheduledActorChanges::scheduledActorLinkedToScheduledActor,
                                   m_day->stripBoardDayUUID(), m_changed);
        }
        for (auto day = m_otherDaysChanged.cbegin(); day != m_otherDaysChanged.cend(); ++day) {
            m_work.emitAfterCommit(&ScheduledActorChanges::scheduledActorLinkedToScheduledActor,
                                   day.key(), day.value());
        }
    }

    CastTimeEdit finish() {
        // No row was changed, on this day or another, so the unit is ended without a save or a
        // notice.
        if (m_changedActors.empty()) {
            m_work.rollback();
            return CastTimeEdit::Unchanged;
        }
        for (const ScheduledActorPtr& actor : m_changedActors) {
            // A failed save just ends the loop; the result is taken from commit() below.
            if (!m_work.save(actor)) {
                break;
            }
        }
        if (!m_changed.isEmpty()) {
            m_work.emitAfterCommit(&ScheduledActorChanges::scheduledActorTimesStored,
                                   m_day->stripBoardDayUUID(), m_changed);
        }
        for (auto day = m_otherDaysChanged.cbegin(); day != m_otherDaysChanged.cend(); ++day) {
            m_work.emitAfterCommit(&ScheduledActorChanges::scheduledActorTimesStored, day.key(),
                                   day.value());
        }
        return m_work.commit() ? CastTimeEdit::Stored : CastTimeEdit::Failed;
    }

private:
    // Stays null when the day was not found; hasDay() reports it.
    StripBoardDayPtr m_day;
    ActorChainDay m_chainDay;
    RetainedRecords<ScheduledActor> m_cast;
    RetainedRecords<ScheduledActor> m_otherDays;
    // Declared after the two retained lists and so destroyed before them: the rows are still held
    // when the unit goes away.
    UnitOfWork m_work;
    // Keys of this day's changed rows, in the order they were first changed.
    QStringList m_changed;
    QMap<QString, QStringList> m_otherDaysChanged;
    // The changed rows of this day and of the others together; finish() saves from this list and
    // takes an empty one to mean Unchanged.
    RecordList<ScheduledActor> m_changedActors;
};

// The dragged row follows `target`'s actor: ready type 4 and the target's fifteen chain values.
void linkTimesTo(ScheduledActor& linked, const ScheduledActor& target) {
    linked.setReadyTimeType(kReadyTimeLinked);
    linked.setReadyTimeLinkToUUID(target.actorUUID());
    linked.setReadyTime(target.readyTime());
    linked.setReadyTimePlusMinusMinutes(target.readyTimePlusMinusMinutes());
    linked.setTravelToSetMinusMinutes(target.travelToSetMinusMinutes());
    linked.setTravelToSetTime(target.travelToSetTime());
    linked.setRehearsalFlag(target.rehearsalFlag());
    linked.setRehearsalTime(target.rehearsalTime());
    linked.setHairMakeupPlusMinusMinutes(target.hairMakeupPlusMinusMinutes());
    linked.setHairMakeupTime(target.hairMakeupTime());
    linked.setCostumePlusMinusMinutes(target.costumePlusMinusMinutes());
    linked.setCostumeTime(target.costumeTime());
    linked.setArrivalMinusMinutes(target.arrivalMinusMinutes());
    linked.setArrivalTime(target.arrivalTime());
    linked.setReportPickupLeaveUUID(target.reportPickupLeaveUUID());
    linked.setReportPickupLeaveMinusMinutes(target.reportPickupLeaveMinusMinutes());
    linked.setReportPickupLeaveTime(target.reportPickupLeaveTime());
}

// The shared path of the edits on a single row: find its day, load that day's cast, run the
// callback with the row's index, then save and announce. The whole cast is loaded because an entry
// may carry down to other rows.
template <class Change>
CastTimeEdit changeOneActor(Production& production, const QString& scheduledActorUUID,
                            Change&& change) {
    const QString dayUUID = dayOfCastRow(production, scheduledActorUUID);
    if (dayUUID.isEmpty()) {
        return CastTimeEdit::NotFound;
    }
    DayCastEdit edit(production, dayUUID);
    // The row must also turn up in the loaded cast, as the callbacks work by index.
    const int index = edit.hasDay() ? edit.indexOf(scheduledActorUUID) : -1;
    if (index < 0) {
        return CastTimeEdit::NotFound;
    }
    change(edit, index);
    return edit.finish();
}

}  // namespace

CastTimeEdit enterCastTime(Production& production, const QString& scheduledActorUUID,
                           const ActorTimeEntry& entry) {
    // The result of enter() is not needed here: an entry that changed nothing leaves the edit's
    // lists empty, and finish() then answers Unchanged.
    return changeOneActor(production, scheduledActorUUID,
                          [&](DayCastEdit& edit, int index) { edit.enter(index, entry); });
}

CastTimeEdit setCastReadyTimeType(Production& production, const QString& scheduledActorUUID,
                                  qint64 code) {
    return changeOneActor(production, scheduledActorUUID, [&](DayCastEdit& edit, int index) {
        // Goes through change() directly, so the row is saved and announced even when the code is
        // the one it already had, and nothing is carried to the actors below.
        edit.change(index, [&](ActorTimeChain& chain) { chain.applyReadyType(code); });
    });
}

CastTimeEdit setCastRehearsing(Production& production, const QString& scheduledActorUUID,
                               bool rehearsing) {
    return changeOneActor(production, scheduledActorUUID, [&](DayCastEdit& edit, int index) {
        edit.change(index, [&](ActorTimeChain& chain) { chain.setRehearsing(rehearsing); });
    });
}

CastTimeEdit setCastReportPickup(Production& production, const QString& scheduledActorUUID,
                                 const QString& reportPickupUUID) {
    return changeOneActor(production, scheduledActorUUID, [&](DayCastEdit& edit, int index) {
        // The chain is left unused: change() is called for its bookkeeping, and choosing another
        // report or pick-up entry moves no time.
        edit.change(index, [&](ActorTimeChain&) {
            edit.cast()[static_cast<size_t>(index)]->setReportPickupLeaveUUID(reportPickupUUID);
        });
    });
}

CastTimeEdit linkCastToScheduledActor(Production& production, const QString& targetUUID,
                                      const QStringList& draggedUUIDs, int* refused) {
    if (refused) {
        *refused = 0;
    }
    const QString dayUUID = dayOfCastRow(production, targetUUID);
    if (dayUUID.isEmpty()) {
        return CastTimeEdit::NotFound;
    }
    DayCastEdit edit(production, dayUUID);
    const int targetIndex = edit.hasDay() ? edit.indexOf(targetUUID) : -1;
    if (targetIndex < 0) {
        return CastTimeEdit::NotFound;
    }
    // Refers to the row held by the edit, so it stays valid through the loop; each dragged row
    // copies from it.
    const ScheduledActor& target = *edit.cast()[static_cast<size_t>(targetIndex)];
    for (const QString& dragged : draggedUUIDs) {
        const int index = edit.indexOf(dragged);
        if (index < 0) {
            // Another day's row takes this actor's times for its own day: the link names the
            // actor, a record of the production rather than of either day.
            if (const auto linked = edit.rowOfAnotherDay(production, dragged)) {
                linkTimesTo(*linked, target);
            } else if (refused) {
                // Counts a key that names no live cast row or one whose day can't be found. The
                // other dragged rows are still linked, and if none could be, finish() answers
                // Unchanged.
                ++*refused;
            }
            continue;
        }
        edit.change(index, [&](ActorTimeChain&) {
            linkTimesTo(*edit.cast()[static_cast<size_t>(index)], target);
        });
    }
    edit.announceLinks();
    return edit.finish();
}

CastTimeEdit followDayCallTimes(Production& production, const QString& stripBoardDayUUID) {
    // Each actor follows the call on its own: no order is needed.
    DayCastEdit edit(production, stripBoardDayUUID, false);
    if (!edit.hasDay()) {
        return CastTimeEdit::NotFound;
    }
    for (size_t index = 0; index < edit.cast().size(); ++index) {
        const ScheduledActor& actor = *edit.cast()[index];
        const qint64 code = actor.readyTimeType();
        // Types other than the two calls leave the call empty. The expected time is then empty
        // too, so linked rows, rows without a ready time and rows with no type chosen are passed
        // over.
        const QString call = code == kReadyTimeCrewCall       ? edit.day().crewCallTime()
                             : code == kReadyTimeShootingCall ? edit.day().shootCallTime()
                                                              : QString();
        // The minutes are negated because the helper counts backwards: a crew call of 07:00 with
        // 15 ready minutes expects 07:15, and with -30 it expects 06:30.
        const QString expected = timeOfDayMinutesBefore(call, -actor.readyTimePlusMinusMinutes());
        // Compared as seconds and not as text, so a ready time that already agrees with the call
        // is left alone and its row is neither saved nor announced.
        if (!expected.isEmpty() &&
            secondsOfTimeOfDay(expected) != secondsOfTimeOfDay(actor.readyTime())) {
            // Applying the type the row already has makes the chain recompute from the day's
            // present call.
            edit.change(static_cast<int>(index),
                        [&](ActorTimeChain& chain) { chain.applyReadyType(code); });
        }
    }
    return edit.finish();
}

CastTimeEdit followDayRehearsalTime(Production& production, const QString& stripBoardDayUUID) {
    DayCastEdit edit(production, stripBoardDayUUID);
    if (!edit.hasDay()) {
        return CastTimeEdit::NotFound;
    }
    const QString dayTime = edit.day().rehearsalTime();
    for (size_t index = 0; index < edit.cast().size(); ++index) {
        const ScheduledActor& actor = *edit.cast()[index];
        // Asked afresh for each row, after the entries before it: a row that already took the new
        // time through a carry holds the day's value by now and is skipped.
        if (actor.rehearsalFlag() == 1 &&
            !actorHoldsValue(actor, ActorTimeField::RehearsalTime, dayTime, 0)) {
            // Entered as if typed, so it can be carried to lower rows with the old rehearsal time,
            // which is why this edit, unlike followDayCallTimes, loads the cast in cast order. An
            // emptied day time is entered as an emptied field.
            edit.enter(static_cast<int>(index), {ActorTimeField::RehearsalTime, dayTime, 0});
        }
    }
    return edit.finish();
}

}  // namespace kestrin
