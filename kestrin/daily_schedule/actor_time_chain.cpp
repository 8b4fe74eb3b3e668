// The actor time chain: each setter stores its value and re-derives what hangs on it.

#include "kestrin/daily_schedule/actor_time_chain.h"

#include "kestrin/daily_schedule/shooting_day_time.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

#include <cstdlib>

namespace kestrin {

namespace {

// `time` moved by signed minutes; "" when it is missing.
QString plus(const QString& time, qint64 minutes) {
    // The helper counts backwards, so the sign is turned: a move of -15 asks for 15 minutes
    // before, 7:00 to 6:45.
    return timeOfDayMinutesBefore(time, -minutes);
}

// Only the exact text "N" turns a setting off. A key missing from the hash gives an empty string
// and so counts as on.
bool settingIsOn(const QHash<QString, QString>& values, const char* key) {
    return values.value(QString::fromLatin1(key)) != QLatin1String("N");
}

}  // namespace

ActorChainDay actorChainDayFor(Production& production, const StripBoardDay& day) {
    const QHash<QString, QString> values =
        settingValuesForKeys(production, {QString::fromLatin1(TRCallSheetUseTravelToSet),
                                          QString::fromLatin1(TRCallSheetUseCostumeTimeForActors)});
    // The values fill the struct by position. The first three are all strings and the last two
    // both bools, so a changed order would compile and mix up the calls or the settings.
    return {day.shootCallTime(), day.crewCallTime(), day.rehearsalTime(),
            settingIsOn(values, TRCallSheetUseTravelToSet),
            settingIsOn(values, TRCallSheetUseCostumeTimeForActors)};
}

// Decides which half of an entry counts, its minutes or its time. A minutes field not listed here
// would be handled as a time.
bool isMinutesField(ActorTimeField field) {
    switch (field) {
        case ActorTimeField::ReportPickupMinutes:
        case ActorTimeField::ArrivalMinutes:
        case ActorTimeField::HairMakeupMinutes:
        case ActorTimeField::CostumeMinutes:
        case ActorTimeField::TravelMinutes:
        case ActorTimeField::ReadyMinutes:
            return true;
        default:
            return false;
    }
}

// These minutes are stored without sign, as a distance before the time they hang on. The ready,
// hair and costume minutes keep their sign and can point either way.
bool isMinusMinutesField(ActorTimeField field) {
    return field == ActorTimeField::ReportPickupMinutes ||
           field == ActorTimeField::ArrivalMinutes || field == ActorTimeField::TravelMinutes;
}

namespace {

QString storedTime(const ScheduledActor& actor, ActorTimeField field) {
    switch (field) {
        case ActorTimeField::ReportPickupTime:
            return actor.reportPickupLeaveTime();
        case ActorTimeField::ArrivalTime:
            return actor.arrivalTime();
        case ActorTimeField::RehearsalTime:
            return actor.rehearsalTime();
        case ActorTimeField::HairMakeupTime:
            return actor.hairMakeupTime();
        case ActorTimeField::CostumeTime:
            return actor.costumeTime();
        case ActorTimeField::TravelTime:
            return actor.travelToSetTime();
        case ActorTimeField::ReadyTime:
            return actor.readyTime();
        // A minutes field has no time of its own and gives an empty string; storedMinutes mirrors
        // this with 0 for a time field.
        default:
            return {};
    }
}

qint64 storedMinutes(const ScheduledActor& actor, ActorTimeField field) {
    switch (field) {
        case ActorTimeField::ReportPickupMinutes:
            return actor.reportPickupLeaveMinusMinutes();
        case ActorTimeField::ArrivalMinutes:
            return actor.arrivalMinusMinutes();
        case ActorTimeField::HairMakeupMinutes:
            return actor.hairMakeupPlusMinusMinutes();
        case ActorTimeField::CostumeMinutes:
            return actor.costumePlusMinusMinutes();
        case ActorTimeField::TravelMinutes:
            return actor.travelToSetMinusMinutes();
        case ActorTimeField::ReadyMinutes:
            return actor.readyTimePlusMinusMinutes();
        default:
            return 0;
    }
}

}  // namespace

ActorTimeEntry actorTimeValue(const ScheduledActor& actor, ActorTimeField field) {
    return {field, storedTime(actor, field), storedMinutes(actor, field)};
}

bool actorHoldsValue(const ScheduledActor& actor, ActorTimeField field, const QString& time,
                     qint64 minutes) {
    if (isMinutesField(field)) {
        return storedMinutes(actor, field) == minutes;
    }
    // Compares seconds rather than text, so two spellings of the same time count as equal.
    return secondsOfTimeOfDay(storedTime(actor, field)) == secondsOfTimeOfDay(time);
}

// Takes one typed value: skips it when it equals the stored one, clears or re-derives when a time
// was emptied, and otherwise hands it to set(). An empty Effect means that nothing was touched.
ActorTimeChain::Effect ActorTimeChain::enter(const ActorTimeEntry& entry) {
    if (isMinutesField(entry.field)) {
        // Drops the sign before the comparison, so -30 typed over a stored arrival distance of 30
        // is no change.
        const qint64 minutes =
            isMinusMinutesField(entry.field) ? std::llabs(entry.minutes) : entry.minutes;
        if (storedMinutes(m_actor, entry.field) == minutes) {
            return {};
        }
        set(entry.field, QString(), minutes);
        return {true, true};
    }
    if (entry.time.isEmpty()) {
        switch (entry.field) {
            case ActorTimeField::ReportPickupTime:
                m_actor.setReportPickupLeaveTime(QString());
                m_actor.setReportPickupLeaveMinusMinutes(0);
                break;
            case ActorTimeField::ArrivalTime:
                // An emptied arrival is not cleared but worked out again from the earliest time,
                // when there is one, and the arrival minutes.
                deriveArrivalAndReportPickup();
                break;
            case ActorTimeField::RehearsalTime:
                setRehearsalTime(QString());
                break;
            case ActorTimeField::HairMakeupTime:
                // The minutes go to 0 together with the time. The next derivation from a valid
                // base fills the hair time again, then at the base itself.
                m_actor.setHairMakeupTime(QString());
                m_actor.setHairMakeupPlusMinusMinutes(0);
                break;
            case ActorTimeField::CostumeTime:
                m_actor.setCostumeTime(QString());
                m_actor.setCostumePlusMinusMinutes(0);
                break;
            case ActorTimeField::TravelTime:
                setTravelTime(QString());
                break;
            default:
                // An emptied ready time is turned back: the ready type keeps it.
                return {};
        }
        return {true, false};
    }
    if (storedTime(m_actor, entry.field) == entry.time) {
        return {};
    }
    set(entry.field, entry.time, 0);
    return {true, true};
}

// Only picks the setter; the argument that doesn't fit the field is ignored. Minutes of a minus
// field must arrive without sign, as enter() passes them: -20 for travel would put the travel time
// after the ready time.
void ActorTimeChain::set(ActorTimeField field, const QString& time, qint64 minutes) {
    switch (field) {
        case ActorTimeField::ReportPickupTime:
            setReportPickupTime(time);
            break;
        case ActorTimeField::ReportPickupMinutes:
            setReportPickupMinutes(minutes);
            break;
        case ActorTimeField::ArrivalTime:
            setArrivalTime(time);
            break;
        case ActorTimeField::ArrivalMinutes:
            setArrivalMinutes(minutes);
            break;
        case ActorTimeField::RehearsalTime:
            setRehearsalTime(time);
            break;
        case ActorTimeField::HairMakeupTime:
            setHairMakeupTime(time);
            break;
        case ActorTimeField::HairMakeupMinutes:
            setHairMakeupMinutes(minutes);
            break;
        case ActorTimeField::CostumeTime:
            setCostumeTime(time);
            break;
        case ActorTimeField::CostumeMinutes:
            setCostumeMinutes(minutes);
            break;
        case ActorTimeField::TravelTime:
            setTravelTime(time);
            break;
        case ActorTimeField::TravelMinutes:
            setTravelMinutes(minutes);
            break;
        case ActorTimeField::ReadyTime:
            setReadyTime(time);
            break;
        case ActorTimeField::ReadyMinutes:
            setReadyMinutes(minutes);
            break;
    }
}

// With no ready time (the sheet shows "N/A") the stored ready and travel times count for nothing:
// a time the sheet does not show must not set the actor's arrival or the earliest time.
QString ActorTimeChain::readyInUse() const {
    return m_actor.readyTimeType() == kReadyTimeNone ? QString() : m_actor.readyTime();
}

QString ActorTimeChain::travelInUse() const {
    return m_day.usesTravel && m_actor.readyTimeType() != kReadyTimeNone ? m_actor.travelToSetTime()
                                                                         : QString();
}

// The time that hair and costume are counted from: rehearsal first, then travel, then ready. With
// ready 9:00, travel 8:45 and rehearsal 8:00 it is 8:00 when rehearsing and 8:45 otherwise, or
// 9:00 when travel is not in use.
QString ActorTimeChain::base(bool withRehearsal) const {
    if (withRehearsal && rehearsing()) {
        return m_actor.rehearsalTime();
    }
    const QString travel = travelInUse();
    return !travel.isEmpty() ? travel : readyInUse();
}

// Follows the stored ready type, so a new type must be stored before this is asked. Types other
// than the two calls have no call time to count from.
QString ActorTimeChain::callTime() const {
    switch (m_actor.readyTimeType()) {
        case kReadyTimeShootingCall:
            return m_day.shootCallTime;
        case kReadyTimeCrewCall:
            return m_day.crewCallTime;
        default:
            return {};
    }
}

void ActorTimeChain::deriveHairAndCostumeFrom(const QString& from) {
    // Without a valid base both times stay as they were. From 9:00, hair minutes of -45 give 8:15.
    if (secondsOfTimeOfDay(from)) {
        m_actor.setHairMakeupTime(plus(from, m_actor.hairMakeupPlusMinusMinutes()));
        if (m_day.usesCostume) {
            m_actor.setCostumeTime(plus(from, m_actor.costumePlusMinusMinutes()));
        }
    }
}

void ActorTimeChain::applyReadyType(qint64 code) {
    // Any other code leaves the record untouched, its link included.
    if (code != kReadyTimeShootingCall && code != kReadyTimeCrewCall && code != kReadyTimeNone) {
        return;
    }
    m_actor.setReadyTimeType(code);
    m_actor.setReadyTimeLinkToUUID(QString());
    // Returns before deriving, so the stored times stay in the record; readyInUse() and
    // travelInUse() keep the ready and travel times out of later derivations.
    if (code == kReadyTimeNone) {
        return;
    }
    const QString call = callTime();
    if (!secondsOfTimeOfDay(call)) {
        return;
    }
    // A crew call of 7:00 with 30 minutes gives ready 7:30. When the call is missing, the new type
    // stays but the ready time is not moved.
    m_actor.setReadyTime(plus(call, m_actor.readyTimePlusMinusMinutes()));
    deriveFromReady();
}

// The order matters: travel is set before base() reads it, and hair and costume before the
// earliest time is sought. Ready 9:00 with 15 travel minutes gives travel 8:45; hair at -60 gives
// 7:45 and costume at -30 gives 8:15. The earliest is 7:45, so 15 arrival minutes give 7:30 and 45
// pickup minutes give 6:45.
void ActorTimeChain::deriveFromReady() {
    const QString ready = readyInUse();
    if (m_day.usesTravel && secondsOfTimeOfDay(ready)) {
        m_actor.setTravelToSetTime(plus(ready, -m_actor.travelToSetMinusMinutes()));
    }
    // While rehearsing, hair and costume hang on the rehearsal time, so a new ready time must not
    // move them.
    if (!rehearsing()) {
        deriveHairAndCostumeFrom(base());
    }
    deriveArrivalAndReportPickup();
}

void ActorTimeChain::setReadyTime(const QString& time) {
    m_actor.setReadyTime(time);
    // Reads the offset back from the typed time, so that applying the type again lands on the same
    // time: ready 7:30 with a call of 7:00 stores 30.
    if (const auto minutes = minutesFromTimeOfDay(time, callTime())) {
        m_actor.setReadyTimePlusMinusMinutes(*minutes);
    }
    deriveFromReady();
}

void ActorTimeChain::setReadyMinutes(qint64 minutes) {
    m_actor.setReadyTimePlusMinusMinutes(minutes);
    // Applying the current type again recomputes the ready time from its call, which is why the
    // minutes are stored first. For a type without a call only the minutes change.
    applyReadyType(m_actor.readyTimeType());
}

void ActorTimeChain::setTravelTime(const QString& time) {
    if (time.isEmpty()) {
        // With the travel time gone, base() falls back to the ready time, so outside a rehearsal
        // hair and costume are counted from there.
        m_actor.setTravelToSetTime(QString());
        m_actor.setTravelToSetMinusMinutes(0);
    } else {
        m_actor.setTravelToSetTime(time);
        // Ready 9:00 and travel 8:40 store 20 minutes, the distance that deriveFromReady() takes
        // off again.
        if (const auto minutes = minutesFromTimeOfDay(readyInUse(), time)) {
            m_actor.setTravelToSetMinusMinutes(std::llabs(*minutes));
        }
    }
    if (!rehearsing()) {
        deriveHairAndCostumeFrom(base());
    }
    deriveArrivalAndReportPickup();
}

void ActorTimeChain::setTravelMinutes(qint64 minutes) {
    m_actor.setTravelToSetMinusMinutes(minutes);
    const QString ready = readyInUse();
    if (secondsOfTimeOfDay(ready)) {
        m_actor.setTravelToSetTime(plus(ready, -minutes));
    }
    if (!rehearsing()) {
        deriveHairAndCostumeFrom(base());
    }
    deriveArrivalAndReportPickup();
}

void ActorTimeChain::setRehearsalTime(const QString& time) {
    m_actor.setRehearsalTime(time);
    // Runs without asking rehearsing(), since the rehearsal time itself has changed. Clearing the
    // time leaves the rehearsal flag alone, so base(false) passes over the rehearsal whatever the
    // flag says.
    deriveHairAndCostumeFrom(time.isEmpty() ? base(false) : time);
    deriveArrivalAndReportPickup();
}

void ActorTimeChain::setRehearsing(bool rehearsing) {
    m_actor.setRehearsalFlag(rehearsing ? 1 : 0);
    if (rehearsing) {
        // The day's rehearsal time goes first; the actor's stored ready time stands in when the
        // day has none.
        setRehearsalTime(!m_day.rehearsalTime.isEmpty() ? m_day.rehearsalTime
                                                        : m_actor.readyTime());
    } else {
        setRehearsalTime(QString());
    }
}

void ActorTimeChain::setHairMakeupTime(const QString& time) {
    m_actor.setHairMakeupTime(time);
    // Keeps time and minutes in step: with a base of 9:00, hair at 8:15 stores -45, and the next
    // derivation from 9:00 gives 8:15 again.
    if (const auto minutes = minutesFromTimeOfDay(time, base())) {
        m_actor.setHairMakeupPlusMinusMinutes(*minutes);
    }
    // Raised by a hair or costume time set directly; changed minutes and derived times leave it
    // alone.
    m_hairOrCostumeTimeSet = true;
    deriveArrivalAndReportPickup();
}

void ActorTimeChain::setHairMakeupMinutes(qint64 minutes) {
    m_actor.setHairMakeupPlusMinusMinutes(minutes);
    const QString from = base();
    // Without a valid base the minutes are still kept and take effect at the next derivation that
    // has one.
    if (secondsOfTimeOfDay(from)) {
        m_actor.setHairMakeupTime(plus(from, minutes));
    }
    deriveArrivalAndReportPickup();
}

void ActorTimeChain::setCostumeTime(const QString& time) {
    m_actor.setCostumeTime(time);
    if (const auto minutes = minutesFromTimeOfDay(time, base())) {
        m_actor.setCostumePlusMinusMinutes(*minutes);
    }
    m_hairOrCostumeTimeSet = true;
    deriveArrivalAndReportPickup();
}

void ActorTimeChain::setCostumeMinutes(qint64 minutes) {
    m_actor.setCostumePlusMinusMinutes(minutes);
    const QString from = base();
    if (secondsOfTimeOfDay(from)) {
        m_actor.setCostumeTime(plus(from, minutes));
    }
    deriveArrivalAndReportPickup();
}

// Keeps the given arrival and fits the minutes to it, instead of deriving the arrival. With the
// earliest time 7:45, an arrival of 7:15 stores 30, so a later derivation from 7:45 gives 7:15
// again.
void ActorTimeChain::setArrivalTime(const QString& time) {
    m_actor.setArrivalTime(time);
    if (secondsOfTimeOfDay(time)) {
        m_actor.setReportPickupLeaveTime(plus(time, -m_actor.reportPickupLeaveMinusMinutes()));
    }
    if (const auto minutes = minutesFromTimeOfDay(earliestTime(), time)) {
        m_actor.setArrivalMinusMinutes(std::llabs(*minutes));
    }
}

void ActorTimeChain::setArrivalMinutes(qint64 minutes) {
    m_actor.setArrivalMinusMinutes(minutes);
    deriveArrivalAndReportPickup();
}

void ActorTimeChain::setReportPickupTime(const QString& time) {
    m_actor.setReportPickupLeaveTime(time);
    // No other time hangs on the pickup, so only its distance follows: arrival 7:30 and pickup
    // 6:45 store 45.
    if (const auto minutes = minutesFromTimeOfDay(m_actor.arrivalTime(), time)) {
        m_actor.setReportPickupLeaveMinusMinutes(std::llabs(*minutes));
    }
}

void ActorTimeChain::setReportPickupMinutes(qint64 minutes) {
    m_actor.setReportPickupLeaveMinusMinutes(minutes);
    const QString arrival = m_actor.arrivalTime();
    if (secondsOfTimeOfDay(arrival)) {
        m_actor.setReportPickupLeaveTime(plus(arrival, -minutes));
    }
}

QString ActorTimeChain::earliestTime() const {
    QString earliest;
    const auto consider = [&](const QString& time) {
        // Missing times are passed over, so the result is empty when none is left. The order is
        // that of the shooting day, judged with the crew call, and not plain clock order.
        if (secondsOfTimeOfDay(time) &&
            (earliest.isEmpty() ||
             compareTimesInShootingDay(time, earliest, m_day.crewCallTime) < 0)) {
            earliest = time;
        }
    };
    consider(readyInUse());
    consider(travelInUse());
    if (m_day.usesCostume) {
        consider(m_actor.costumeTime());
    }
    consider(m_actor.hairMakeupTime());
    // Counts whenever a time is stored, without asking rehearsing(); setRehearsing(false) empties
    // the time and so takes it out.
    consider(m_actor.rehearsalTime());
    return earliest;
}

// The last step of the setters that move an earlier link, as it reads the times they have just
// stored. With no earliest time the arrival stays as it is, and the pickup is still counted from
// it.
void ActorTimeChain::deriveArrivalAndReportPickup() {
    const QString earliest = earliestTime();
    if (secondsOfTimeOfDay(earliest)) {
        m_actor.setArrivalTime(plus(earliest, -m_actor.arrivalMinusMinutes()));
    }
    const QString arrival = m_actor.arrivalTime();
    if (secondsOfTimeOfDay(arrival)) {
        m_actor.setReportPickupLeaveTime(plus(arrival, -m_actor.reportPickupLeaveMinusMinutes()));
    }
}

}  // namespace kestrin
