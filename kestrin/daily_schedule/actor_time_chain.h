// The chain of a cast actor's times on a shoot day: report or pick-up, arrival, hair and make-up,
// costume, travel to set, ready on set and rehearsal, each tied by minutes to the time it hangs
// on. A typed time re-derives its minutes, typed minutes re-derive the time, and a change runs
// down the chain:
//
//   call time --ready minutes--> ready --travel--> travel --hair/costume--> hair/make-up, costume
//   earliest of ready, travel, costume, hair/make-up, rehearsal --arrival--> arrival --r/p--> r/p
//
// Hair/make-up and costume hang on the rehearsal while the actor rehearses, else on the travel
// time when travel is used and present, else on the ready time. Times are "HH:mm:ss" wall-clock
// readings moved modulo 24 hours; nothing is derived from a missing or unreadable time, so the
// stored value stays. "Earliest" compares places in the shooting day (shooting_day_time.h), and
// derived minutes lie within twelve hours either side, so a night shoot's chain crosses midnight.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/scheduled_actor.h"
#include "kestrin/records/strip_board_day.h"

#include <QString>

namespace kestrin {

// ReadyTimeType.
inline constexpr qint64 kReadyTimeNotChosen = 0;
inline constexpr qint64 kReadyTimeShootingCall = 1;
inline constexpr qint64 kReadyTimeCrewCall = 2;
inline constexpr qint64 kReadyTimeNone = 3;
inline constexpr qint64 kReadyTimeLinked = 4;

// What the chain reads of the shoot day and the production's settings.
struct ActorChainDay {
    QString shootCallTime;
    QString crewCallTime;
    QString rehearsalTime;
    bool usesTravel = true;
    bool usesCostume = true;
};
ActorChainDay actorChainDayFor(Production& production, const StripBoardDay& day);

// The fields of the chain a user types into; the times take "HH:mm:ss", the rest minutes.
enum class ActorTimeField {
    ReportPickupTime,
    ReportPickupMinutes,
    ArrivalTime,
    ArrivalMinutes,
    RehearsalTime,
    HairMakeupTime,
    HairMakeupMinutes,
    CostumeTime,
    CostumeMinutes,
    TravelTime,
    TravelMinutes,
    ReadyTime,
    ReadyMinutes,
};
bool isMinutesField(ActorTimeField field);
// Minutes subtracted from the later time, kept non-negative (travel, arrival, report/pick-up).
bool isMinusMinutesField(ActorTimeField field);

// A typed entry: `time` for a time field ("" for an emptied field), `minutes` for the others.
struct ActorTimeEntry {
    ActorTimeField field = ActorTimeField::ReadyTime;
    QString time;
    qint64 minutes = 0;
};

// The value the actor holds in the field, as an entry of it.
ActorTimeEntry actorTimeValue(const ScheduledActor& actor, ActorTimeField field);

// Whether the actor holds the value in the field: times alike when both are missing or both
// read as the same time of day, minutes when equal.
bool actorHoldsValue(const ScheduledActor& actor, ActorTimeField field, const QString& time,
                     qint64 minutes);

// Works on one record in memory; the caller saves it. Main thread only.
class ActorTimeChain {
public:
    ActorTimeChain(ScheduledActor& actor, const ActorChainDay& day) : m_actor(actor), m_day(day) {}

    // What a typed entry did: nothing (the value was already stored), a change, or a change
    // that the actors below with the old value take too (`carried`).
    struct Effect {
        bool changed = false;
        bool carried = false;
    };
    Effect enter(const ActorTimeEntry& entry);
    // The setter of the field: what the actors below take when a change is carried down.
    void set(ActorTimeField field, const QString& time, qint64 minutes);

    // A ready type chosen: 1 and 2 recompute the chain from the call, 3 keeps every time, 4
    // (only a link makes it) and other codes change nothing.
    void applyReadyType(qint64 code);
    void setRehearsing(bool rehearsing);

    void setReadyTime(const QString& time);
    void setReadyMinutes(qint64 minutes);
    void setTravelTime(const QString& time);
    void setTravelMinutes(qint64 minutes);
    void setRehearsalTime(const QString& time);
    void setHairMakeupTime(const QString& time);
    void setHairMakeupMinutes(qint64 minutes);
    void setCostumeTime(const QString& time);
    void setCostumeMinutes(qint64 minutes);
    void setArrivalTime(const QString& time);
    void setArrivalMinutes(qint64 minutes);
    void setReportPickupTime(const QString& time);
    void setReportPickupMinutes(qint64 minutes);

    // The earliest time of the actor's morning in the shooting day; "" when none is present.
    QString earliestTime() const;
    // Arrival from the earliest time, then report/pick-up from the arrival.
    void deriveArrivalAndReportPickup();
    // Travel, hair/make-up, costume, arrival and report/pick-up after the ready time changed.
    void deriveFromReady();

    // Whether a hair/make-up or costume time was set since the chain was made (the crew lines
    // tied to the actor follow those).
    bool hairOrCostumeTimeSet() const { return m_hairOrCostumeTimeSet; }

private:
    bool rehearsing() const { return m_actor.rehearsalFlag() == 1; }
    // The ready time as the chain uses it: none while the actor has no ready time (type 3).
    QString readyInUse() const;
    // The travel time when travel is used, else none.
    QString travelInUse() const;
    // What hair/make-up and costume hang on; `withRehearsal` false leaves the rehearsal out.
    QString base(bool withRehearsal = true) const;
    void deriveHairAndCostumeFrom(const QString& base);
    QString callTime() const;

    ScheduledActor& m_actor;
    ActorChainDay m_day;
    bool m_hairOrCostumeTimeSet = false;
};

}  // namespace kestrin
