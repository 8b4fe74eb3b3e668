// Call-time edits of a shoot day. Crew and shooting calls post only when their value changes;
// the rehearsal time posts whenever it is stored; the next-day call never posts.

#include "app/callsheet_editor/call_sheet_call_times.h"

#include "app/callsheet_editor/call_sheet_notifications.h"
#include "app/callsheet_panels/call_sheet_time_field.h"
#include "kestrin/platform/notification_center.h"

#include <QVariantMap>

namespace tarvo {

namespace {

const QString kDefaultCall = QStringLiteral("08:00:00");

QString firstSet(std::initializer_list<QString> values) {
    for (const QString& value : values) {
        if (!value.isEmpty()) {
            return value;
        }
    }
    return {};
}

}  // namespace

QString CallSheetCallTimes::storedValue(const kestrin::StripBoardDay& day, CallSheetTimeSlot slot) {
    switch (slot) {
        case CallSheetTimeSlot::CrewCall:
            return day.crewCallTime();
        case CallSheetTimeSlot::ShootingCall:
            return day.shootCallTime();
        case CallSheetTimeSlot::Rehearsal:
            return day.rehearsalTime();
        case CallSheetTimeSlot::NextDayCall:
            return day.nextDayCrewCallTime();
    }
    return {};
}

bool CallSheetCallTimes::store(kestrin::StripBoardDay& day, CallSheetTimeSlot slot,
                               const QString& stored) {
    switch (slot) {
        case CallSheetTimeSlot::CrewCall:
            day.setCrewCallTime(stored);
            break;
        case CallSheetTimeSlot::ShootingCall:
            day.setShootCallTime(stored);
            break;
        case CallSheetTimeSlot::Rehearsal:
            day.setRehearsalTime(stored);
            break;
        case CallSheetTimeSlot::NextDayCall:
            day.setNextDayCrewCallTime(stored);
            break;
    }
    return day.save();
}

void CallSheetCallTimes::post(const kestrin::StripBoardDay& day, CallSheetTimeSlot slot) {
    const QVariantMap info{
        {QLatin1String(kCallSheetStripBoardDayUUIDKey), day.stripBoardDayUUID()}};
    if (slot == CallSheetTimeSlot::CrewCall || slot == CallSheetTimeSlot::ShootingCall) {
        kestrin::NotificationCenter::defaultCenter().post(
            QLatin1String(TRStripBoardDayCallTimesChanged), &day, info);
    } else if (slot == CallSheetTimeSlot::Rehearsal) {
        kestrin::NotificationCenter::defaultCenter().post(
            QLatin1String(TRStripBoardDayRehearsalTimeChanged), &day, info);
    }
}

bool CallSheetCallTimes::applyDefaults(kestrin::StripBoardDay& day,
                                       const kestrin::StripBoardDay* previous) {
    bool changed = false;
    if (day.crewCallTime().isEmpty()) {
        day.setCrewCallTime(previous ? firstSet({previous->nextDayCrewCallTime(),
                                                 previous->crewCallTime(), kDefaultCall})
                                     : kDefaultCall);
        changed = true;
    }
    if (day.shootCallTime().isEmpty()) {
        day.setShootCallTime(previous ? firstSet({previous->nextDayCrewCallTime(),
                                                  previous->shootCallTime(), day.crewCallTime()})
                                      : kDefaultCall);
        changed = true;
    }
    if (day.rehearsalTime().isEmpty() && previous && !previous->rehearsalTime().isEmpty()) {
        day.setRehearsalTime(previous->rehearsalTime());
        changed = true;
    }
    return changed && day.save();
}

CallSheetTimeOutcome CallSheetCallTimes::typed(kestrin::StripBoardDay& day, CallSheetTimeSlot slot,
                                               const QString& fieldText) {
    CallSheetTimeOutcome outcome;
    const QString current = storedValue(day, slot);
    const CallSheetTimeReading reading = CallSheetTimeField::read(fieldText);
    if (reading.isEmpty() && (slot == CallSheetTimeSlot::Rehearsal || !current.isEmpty())) {
        outcome.stored = store(day, slot, QString());
        post(day, slot);
        outcome.posted = slot != CallSheetTimeSlot::NextDayCall;
        return outcome;
    }
    if (!reading.isTime()) {
        // An empty field of a day without the time is refused like nonsense.
        outcome.invalid = true;
        outcome.shown = fieldText;
        return outcome;
    }
    outcome.shown = reading.shown;
    if (slot != CallSheetTimeSlot::Rehearsal && reading.stored == current) {
        return outcome;
    }
    outcome.stored = store(day, slot, reading.stored);
    post(day, slot);
    outcome.posted = slot != CallSheetTimeSlot::NextDayCall;
    return outcome;
}

CallSheetTimeOutcome CallSheetCallTimes::picked(kestrin::StripBoardDay& day, CallSheetTimeSlot slot,
                                                const QString& fieldText) {
    CallSheetTimeOutcome outcome;
    outcome.shown = fieldText;
    const QString stored = CallSheetTimeField::storedTime(fieldText);
    if (slot == CallSheetTimeSlot::CrewCall || slot == CallSheetTimeSlot::ShootingCall) {
        const bool differs = storedValue(day, slot) != stored;
        if (differs) {
            outcome.stored = store(day, slot, stored);
            post(day, slot);
            outcome.posted = true;
        } else {
            outcome.stored = day.save();
        }
    } else if (slot == CallSheetTimeSlot::NextDayCall) {
        outcome.stored = store(day, slot, stored);
    } else {
        outcome.stored = day.save();
    }
    return outcome;
}

}  // namespace tarvo
