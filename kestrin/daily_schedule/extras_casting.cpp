// Extras casting's writes.

#include "kestrin/daily_schedule/extras_casting.h"

#include "kestrin/calendar/extra_type_actor_repository.h"
#include "kestrin/calendar/strip_board_day_shared_extra_type_repository.h"
#include "kestrin/cast/actor_changes.h"
#include "kestrin/cast/character_writes.h"
#include "kestrin/cast/extra_type_repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/daily_schedule/scheduled_actor_repository.h"
#include "kestrin/daily_schedule/scheduled_extra_actor_repository.h"
#include "kestrin/daily_schedule/scheduled_extra_repository.h"
#include "kestrin/daily_schedule/scheduled_extra_time_repository.h"
#include "kestrin/records/scheduled_actor.h"
#include "kestrin/records/scheduled_extra.h"
#include "kestrin/records/scheduled_extra_scheduled_actor.h"
#include "kestrin/records/scheduled_extra_time.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_extra_type_actor.h"
#include "kestrin/records/strip_board_day_shared_extra_type.h"

#include <algorithm>

namespace kestrin {

namespace {

using ExtrasBooking = StripBoardDayExtraTypeActor;
using ExtrasLink = StripBoardDaySharedExtraType;

// A list an operation fetches for itself: each record is given back when the operation ends,
// those it soft-deleted with deleting.
template <class R>
class ExtrasWorkingList {
public:
    explicit ExtrasWorkingList(Production& production) : m_production(production) {}
    // Records are given back one by one because the deleting argument can differ between them. The
    // flag is read when the list goes, not when it was filled, so it reflects what the operation
    // did in between.
    ~ExtrasWorkingList() {
        for (const auto& record : m_list) {
            releaseRecords(m_production, RecordList<R>{record}, record->deletedFlag() != 0);
        }
    }
    // A copy would give back the same uses a second time.
    ExtrasWorkingList(const ExtrasWorkingList&) = delete;
    ExtrasWorkingList& operator=(const ExtrasWorkingList&) = delete;

    // Handed to the finders, which fill it; whatever they put in is given back by the destructor.
    RecordList<R>& list() { return m_list; }
    auto begin() const { return m_list.begin(); }
    auto end() const { return m_list.end(); }

private:
    Production& m_production;
    RecordList<R> m_list;
};

// The bookings of one type on one day as they stood at construction. Bookings inserted afterwards
// are not added, so an operation that may meet the same actor twice must remember its own inserts.
class TypeBookings : public ExtrasWorkingList<ExtrasBooking> {
public:
    TypeBookings(Production& production, const QString& dayUUID, const QString& extraTypeUUID)
        : ExtrasWorkingList(production) {
        retainStripBoardDayExtraTypeActorsForStripBoardDayUUIDForExtraTypeUUID(
            production, list(), dayUUID, extraTypeUUID);
    }
    // Passes over deleted bookings, so the answer can change during an operation although the list
    // does not. The order of the deletions below depends on this.
    bool hasActor(const QString& actorUUID) const {
        return std::any_of(begin(), end(), [&](const auto& booking) {
            return booking->deletedFlag() == 0 && booking->actorUUID() == actorUUID;
        });
    }
};

// The day's links in which the type shares (`sharing`) or receives.
class TypeLinks : public ExtrasWorkingList<ExtrasLink> {
public:
    // A link from A to B is found for A with `sharing` true, and for B with `sharing` false.
    TypeLinks(Production& production, const QString& dayUUID, const QString& extraTypeUUID,
              bool sharing)
        : ExtrasWorkingList(production) {
        if (sharing) {
            retainStripBoardDaySharedExtraTypesForStripBoardDayUUIDForSharingExtraTypeUUID(
                production, list(), dayUUID, extraTypeUUID);
        } else {
            retainStripBoardDaySharedExtraTypesForStripBoardDayUUIDForSharedWithExtraTypeUUID(
                production, list(), dayUUID, extraTypeUUID);
        }
    }
};

// Does not look for an existing booking of the actor; the callers ask hasActor first.
bool insertExtrasBooking(const QString& dayUUID, const QString& extraTypeUUID,
                         const QString& actorUUID, UnitOfWork& work) {
    auto booking = std::make_shared<ExtrasBooking>();
    booking->setStripBoardDayUUID(dayUUID);
    booking->setExtraTypeUUID(extraTypeUUID);
    booking->setActorUUID(actorUUID);
    return work.insert(booking);
}

// Deletes the bookings of `bookings` whose actor `others` also has.
bool deleteTypeBookingsOfActorsIn(TypeBookings& bookings, const TypeBookings& others,
                                  UnitOfWork& work) {
    for (const auto& booking : bookings) {
        // Goes by the actor alone: with X, Y and Z in `bookings` and X and Z in `others`, only Y
        // stays. A failed deletion stops the loop, and the caller ends the unit.
        if (booking->deletedFlag() == 0 && others.hasActor(booking->actorUUID()) &&
            !work.softDelete(booking)) {
            return false;
        }
    }
    return true;
}

// Ends the unit either way and is true only when the commit succeeded. Loops that break off at a
// failed write also lead here, so their operations have a single way out.
bool castingKept(UnitOfWork& work) {
    if (!work.commit()) {
        work.rollback();
        return false;
    }
    return true;
}

bool liveExtrasDayAndType(Production& production, const QString& dayUUID,
                          const QString& extraTypeUUID) {
    // A missing record counts like a deleted one, so callers can pass keys that no longer lead
    // anywhere.
    const auto day = getRecordForUUID<StripBoardDay>(production, dayUUID);
    const auto type = getRecordForUUID<ExtraType>(production, extraTypeUUID);
    return day && day->deletedFlag() == 0 && type && type->deletedFlag() == 0;
}

// The production actor a pick books; a saved actor's is made in the unit (its use is given
// back through `held` after the unit ends).
ActorPtr pickedExtrasActor(Production& production, MasterData* masterData, const ExtrasPick& pick,
                           RecordList<Actor>& held, UnitOfWork& work) {
    // A production actor is passed on as it is, even when null; bookExtrasPicks skips null actors.
    if (const auto* actor = std::get_if<ActorPtr>(&pick)) {
        return *actor;
    }
    const MasterActorPtr& master = std::get<MasterActorPtr>(pick);
    // Without the master data a saved actor cannot be turned into a production actor, so the pick
    // is skipped and the others go on.
    if (!master || !masterData) {
        return nullptr;
    }
    // Runs in the caller's unit, so an actor made for a pick is kept or rolled back together with
    // its bookings.
    const MasterActorCasting casting =
        productionActorForMasterActor(production, *masterData, *master, 2, work);
    // Only some castings come with a use to give back. These are collected, because the actor is
    // still needed until the unit has ended.
    if (casting.heldUse) {
        held.push_back(casting.actor);
    }
    return casting.actor;
}

}  // namespace

// Books every pick on the type and on each type it shares with on that day. Only direct links
// count; the links of the receiving types are not followed. A result of true may come with a count
// of 0, when the picks were already booked or were skipped.
bool bookExtrasPicks(Production& production, MasterData* masterData,
                     const QString& stripBoardDayUUID, const QString& extraTypeUUID,
                     const std::vector<ExtrasPick>& picks, int* booked) {
    if (booked) {
        *booked = 0;
    }
    if (!liveExtrasDayAndType(production, stripBoardDayUUID, extraTypeUUID)) {
        return false;
    }
    const auto type = getRecordForUUID<ExtraType>(production, extraTypeUUID);
    TypeBookings bookings(production, stripBoardDayUUID, extraTypeUUID);
    TypeLinks links(production, stripBoardDayUUID, extraTypeUUID, true);
    // Held through pointers because TypeBookings cannot be copied. The order matches `links`:
    // receiving[at] holds the bookings of the receiving type of links.list()[at], and the loop
    // below relies on that.
    std::vector<std::unique_ptr<TypeBookings>> receiving;
    for (const auto& link : links) {
        receiving.push_back(std::make_unique<TypeBookings>(production, stripBoardDayUUID,
                                                           link->sharedWithExtraTypeUUID()));
    }
    RecordList<Actor> held;
    // Remembers what this call has booked, since `bookings` does not grow with the inserts. When
    // the same actor is picked twice, the second pick finds the name here. bookedReceiving does
    // the same for each receiving type.
    QStringList bookedActors;
    QList<QStringList> bookedReceiving(static_cast<qsizetype>(receiving.size()));
    int added = 0;
    bool any = false;
    UnitOfWork work(production);
    for (const ExtrasPick& pick : picks) {
        const ActorPtr actor = pickedExtrasActor(production, masterData, pick, held, work);
        // Asked before the null test: a failed unit ends the loop, while a pick that merely gives
        // no actor is passed over.
        if (!work.ok()) {
            break;
        }
        if (!actor) {
            continue;
        }
        const QString actorUUID = actor->actorUUID();
        // Decides only about the type itself. An actor already booked here still goes on to the
        // receiving types that lack them.
        if (!bookings.hasActor(actorUUID) && !bookedActors.contains(actorUUID)) {
            if (!insertExtrasBooking(stripBoardDayUUID, extraTypeUUID, actorUUID, work)) {
                break;
            }
            bookedActors.append(actorUUID);
            ++added;
            any = true;
        }
        for (size_t at = 0; at < receiving.size(); ++at) {
            QStringList& done = bookedReceiving[static_cast<qsizetype>(at)];
            const QString otherType = links.list()[at]->sharedWithExtraTypeUUID();
            if (receiving[at]->hasActor(actorUUID) || done.contains(actorUUID)) {
                continue;
            }
            if (!insertExtrasBooking(stripBoardDayUUID, otherType, actorUUID, work)) {
                break;
            }
            done.append(actorUUID);
            any = true;
        }
    }
    // The signal is registered only when at least one row was added, on the type or on a receiving
    // type, and it waits for the commit.
    if (any) {
        work.emitAfterCommit(&ActorChanges::actorCastAsExtra, type->key());
    }
    // The unit must end before the collected actor uses are given back.
    const bool kept = castingKept(work);
    // The cache keeps the actors made here while anything names them.
    releaseRecords(production, held, false);
    // Counts only new bookings of the type itself. With X already booked, Y new and one receiving
    // type that has neither, three rows are inserted and the count is 1. After a failed commit it
    // stays 0.
    if (booked && kept) {
        *booked = added;
    }
    return kept;
}

// Empties the type but leaves its links in place. The receiving types come first, because they
// lose the actors that hasActor still finds in `bookings`; with the type's own bookings deleted
// beforehand, no actor would match.
bool removeAllActorsFromExtraTypeOnStripBoardDay(Production& production,
                                                 const QString& stripBoardDayUUID,
                                                 const QString& extraTypeUUID) {
    TypeBookings bookings(production, stripBoardDayUUID, extraTypeUUID);
    TypeLinks links(production, stripBoardDayUUID, extraTypeUUID, true);
    UnitOfWork work(production);
    for (const auto& link : links) {
        TypeBookings receiving(production, stripBoardDayUUID, link->sharedWithExtraTypeUUID());
        if (!deleteTypeBookingsOfActorsIn(receiving, bookings, work)) {
            break;
        }
    }
    for (const auto& booking : bookings) {
        if (!work.softDelete(booking)) {
            break;
        }
    }
    return castingKept(work);
}

// Takes one actor off the type, together with the schedule rows that depend on the booking, all in
// one unit. A missing or already deleted booking answers false before anything is written.
bool removeExtraTypeActorBooking(Production& production, const QString& bookingUUID,
                                 bool fromReceivingTypes) {
    const auto booking = getRecordForUUID<ExtrasBooking>(production, bookingUUID);
    if (!booking || booking->deletedFlag() != 0) {
        return false;
    }
    const QString dayUUID = booking->stripBoardDayUUID();
    const QString typeUUID = booking->extraTypeUUID();
    const QString actorUUID = booking->actorUUID();
    UnitOfWork work(production);
    // Without this flag the actor keeps the bookings on the receiving types and leaves only this
    // one.
    if (fromReceivingTypes) {
        TypeLinks links(production, dayUUID, typeUUID, true);
        for (const auto& link : links) {
            TypeBookings receiving(production, dayUUID, link->sharedWithExtraTypeUUID());
            // Takes the first booking of the actor that it meets, so at most one goes for each
            // receiving type.
            const auto first =
                std::find_if(receiving.begin(), receiving.end(),
                             [&](const auto& other) { return other->actorUUID() == actorUUID; });
            if (first != receiving.end() && !work.softDelete(*first)) {
                return false;
            }
        }
    }
    if (!work.softDelete(booking)) {
        return false;
    }
    // The actor leaves the day's call times of the type.
    ExtrasWorkingList<ScheduledExtra> extras(production);
    retainScheduledExtrasForStripBoardDayUUIDForExtraTypeUUID(production, extras.list(), dayUUID,
                                                              typeUUID);
    // Goes from the type's scheduled extras to their times and from there to the links with
    // scheduled actors. Only the links of this actor are deleted; the extras and the times stay
    // for the others.
    for (const auto& extra : extras) {
        ExtrasWorkingList<ScheduledExtraTime> times(production);
        retainScheduledExtraTimesForScheduledExtraUUID(production, times.list(),
                                                       extra->scheduledExtraUUID());
        for (const auto& time : times) {
            ExtrasWorkingList<ScheduledExtraScheduledActor> links(production);
            retainScheduledExtraScheduledActorsForScheduledExtraTimeUUID(
                production, links.list(), time->scheduledExtraTimeUUID());
            for (const auto& link : links) {
                // The link names a scheduled actor and not the actor, so that record has to be
                // looked up to compare. A link whose scheduled actor is not found is left alone.
                const auto scheduled =
                    getRecordForUUID<ScheduledActor>(production, link->scheduledActorUUID());
                if (scheduled && scheduled->actorUUID() == actorUUID && !work.softDelete(link)) {
                    return false;
                }
            }
        }
    }
    // Its cast-as-extra row goes when no other extras time of the day holds it; its cast row
    // stays.
    ExtrasWorkingList<ScheduledActor> castAsExtra(production);
    retainScheduledActorsForStripBoardDayUUIDOfType(production, castAsExtra.list(), dayUUID,
                                                    kScheduledActorCastAsExtra);
    for (const auto& scheduled : castAsExtra) {
        // Comes after the links above are deleted, because those would still count as holding the
        // row. If the actor also has a call time under another extra type of the day, that time
        // keeps the row.
        if (scheduled->actorUUID() == actorUUID &&
            !isScheduledActorScheduledAsExtraOnStripBoardDay(
                production, scheduled->scheduledActorUUID(), dayUUID) &&
            !work.softDelete(scheduled)) {
            return false;
        }
    }
    const bool kept = castingKept(work);
    // The booking is given back with deleting only once the commit has succeeded.
    if (kept) {
        releaseRecords(production, RecordList<ExtrasBooking>{booking}, true);
    }
    return kept;
}

// Refuses empty keys, a type linked with itself, and a missing or deleted day or type. The
// comparisons of the keys come first, so those cases need no lookup. The last check takes two keys
// of the same kind, the receiving type first and the sharing type second; exchanging them would
// compile and ask a different question.
bool extraTypesMayLinkOnStripBoardDay(Production& production, const QString& stripBoardDayUUID,
                                      const QString& sharingExtraTypeUUID,
                                      const QString& receivingExtraTypeUUID) {
    return !sharingExtraTypeUUID.isEmpty() && !receivingExtraTypeUUID.isEmpty() &&
           sharingExtraTypeUUID != receivingExtraTypeUUID &&
           liveExtrasDayAndType(production, stripBoardDayUUID, sharingExtraTypeUUID) &&
           liveExtrasDayAndType(production, stripBoardDayUUID, receivingExtraTypeUUID) &&
           !extraTypeUUIDIsSharedWithExtraTypeUUIDInStripBoardDayUUID(
               production, receivingExtraTypeUUID, sharingExtraTypeUUID, stripBoardDayUUID);
}

// The link and the bookings it brings along are kept or dropped together. With X and Y on the
// sharing type and Y and Z on the receiving one, only X is inserted and the receiving type ends
// with X, Y and Z.
bool linkExtraTypesOnStripBoardDay(Production& production, const QString& stripBoardDayUUID,
                                   const QString& sharingExtraTypeUUID,
                                   const QString& receivingExtraTypeUUID) {
    if (!extraTypesMayLinkOnStripBoardDay(production, stripBoardDayUUID, sharingExtraTypeUUID,
                                          receivingExtraTypeUUID)) {
        return false;
    }
    UnitOfWork work(production);
    auto link = std::make_shared<ExtrasLink>();
    link->setStripBoardDayUUID(stripBoardDayUUID);
    link->setSharingExtraTypeUUID(sharingExtraTypeUUID);
    link->setSharedWithExtraTypeUUID(receivingExtraTypeUUID);
    // Without its link row the operation has nothing to carry over, so it ends here before any
    // bookings are read.
    if (!work.insert(link)) {
        work.rollback();
        return false;
    }
    TypeBookings sharing(production, stripBoardDayUUID, sharingExtraTypeUUID);
    TypeBookings receiving(production, stripBoardDayUUID, receivingExtraTypeUUID);
    for (const auto& booking : sharing) {
        if (!receiving.hasActor(booking->actorUUID()) &&
            !insertExtrasBooking(stripBoardDayUUID, receivingExtraTypeUUID, booking->actorUUID(),
                                 work)) {
            break;
        }
    }
    return castingKept(work);
}

// Undoes the type's links in both directions. Bookings go by actor and not by how they came about:
// an actor booked on both sides leaves the receiving type even if they were booked there before
// the link was made.
bool clearExtraTypeLinksOnStripBoardDay(Production& production, const QString& stripBoardDayUUID,
                                        const QString& extraTypeUUID) {
    TypeBookings own(production, stripBoardDayUUID, extraTypeUUID);
    TypeLinks sharing(production, stripBoardDayUUID, extraTypeUUID, true);
    TypeLinks receiving(production, stripBoardDayUUID, extraTypeUUID, false);
    UnitOfWork work(production);
    // Must run before the loop over `receiving`, which deletes from `own`. Take C sharing with A
    // and A with B, with X booked on all three, and clear A: B loses X while A still has X, then A
    // loses X to C. In the reverse order X would already be gone from `own`, and B would keep the
    // booking.
    for (const auto& link : sharing) {
        TypeBookings others(production, stripBoardDayUUID, link->sharedWithExtraTypeUUID());
        // The link goes only after its bookings were dealt with; a failure in either step ends the
        // loop.
        if (!deleteTypeBookingsOfActorsIn(others, own, work) || !work.softDelete(link)) {
            break;
        }
    }
    for (const auto& link : receiving) {
        TypeBookings others(production, stripBoardDayUUID, link->sharingExtraTypeUUID());
        // The roles are exchanged here: this type is the receiver, so its own bookings go where
        // the sharing type has the actor, and the sharing type keeps all of its bookings.
        if (!deleteTypeBookingsOfActorsIn(own, others, work) || !work.softDelete(link)) {
            break;
        }
    }
    return castingKept(work);
}

}  // namespace kestrin
