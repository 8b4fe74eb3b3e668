// Call-time edits of a shoot day, written by kestrin::setCallSheetCallTime, which announces them:
// crew and shooting calls only when their value changes, the rehearsal time whenever it is stored,
// the next-day call never.

#include "app/callsheet_editor/call_sheet_call_times.h"

#include "app/callsheet_panels/call_sheet_time_field.h"
#include "kestrin/core/record_change.h"

namespace tarvo {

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

CallSheetTimeOutcome CallSheetCallTimes::writeTime(const kestrin::StripBoardDayPtr& day,
                                                   CallSheetTimeSlot slot, const QString& time,
                                                   CallSheetTimeOutcome outcome) {
    outcome.stored =
        day->owner() && kestrin::inUnitOfItsOwn(*day->owner(), [&](kestrin::UnitOfWork& work) {
            return kestrin::setCallSheetCallTime(work, day, slot, time);
        });
    if (!outcome.stored) {
        outcome.failed = true;
        outcome.shown = CallSheetTimeField::shownTime(storedValue(*day, slot));
        return outcome;
    }
    // Crew and shooting calls are announced when they changed, which is when they are stored.
    outcome.posted = slot != CallSheetTimeSlot::NextDayCall;
    return outcome;
}

bool CallSheetCallTimes::applyDefaults(const kestrin::StripBoardDayPtr& day,
                                       const kestrin::StripBoardDay* previous) {
    return day->owner() && kestrin::applyCallSheetCallTimeDefaults(*day->owner(), day, previous);
}

CallSheetTimeOutcome CallSheetCallTimes::typed(const kestrin::StripBoardDayPtr& day,
                                               CallSheetTimeSlot slot, const QString& fieldText) {
    CallSheetTimeOutcome outcome;
    const QString current = storedValue(*day, slot);
    const CallSheetTimeReading reading = CallSheetTimeField::read(fieldText);
    if (reading.isEmpty() && (slot == CallSheetTimeSlot::Rehearsal || !current.isEmpty())) {
        return writeTime(day, slot, QString(), outcome);
    }
    // An empty field of a day without the time holds no time: there is nothing to store, and
    // "You have entered an invalid time." would say the opposite, at an optional Next Day Call
    // merely passed through, and take the click the user was making (Refresh Call Sheet).
    if (reading.isEmpty()) {
        outcome.shown = fieldText;
        return outcome;
    }
    if (!reading.isTime()) {
        outcome.invalid = true;
        outcome.shown = fieldText;
        return outcome;
    }
    outcome.shown = reading.shown;
    if (slot != CallSheetTimeSlot::Rehearsal && reading.stored == current) {
        return outcome;
    }
    return writeTime(day, slot, reading.stored, outcome);
}

CallSheetTimeOutcome CallSheetCallTimes::picked(const kestrin::StripBoardDayPtr& day,
                                                CallSheetTimeSlot slot, const QString& fieldText) {
    CallSheetTimeOutcome outcome;
    outcome.shown = fieldText;
    const QString stored = CallSheetTimeField::storedTime(fieldText);
    const bool announced =
        slot == CallSheetTimeSlot::CrewCall || slot == CallSheetTimeSlot::ShootingCall;
    if ((announced && storedValue(*day, slot) != stored) ||
        slot == CallSheetTimeSlot::NextDayCall) {
        return CallSheetCallTimes::writeTime(day, slot, stored, outcome);
    }
    outcome.stored = true;  // nothing to write
    return outcome;
}

}  // namespace tarvo
