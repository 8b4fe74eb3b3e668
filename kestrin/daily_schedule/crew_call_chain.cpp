// The chain of call-time codes of a shoot day's crew rows.

#include "kestrin/daily_schedule/crew_call_chain.h"

#include "kestrin/cast/actor_record.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/scheduled_participant_repository.h"
#include "kestrin/daily_schedule/scheduled_actor_repository.h"
#include "kestrin/daily_schedule/shooting_day_time.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scheduled_actor.h"

#include <QSet>

namespace kestrin {

namespace {

using Store = CrewCallDisplay::Store;

// Keeps the rule that a call of kind Time has text: an empty time becomes the kind None.
CrewCall timeCall(const QString& time) {
    return time.isEmpty() ? CrewCall{} : CrewCall{CrewCall::Kind::Time, time};
}

// The "HH:mm:ss" text `minutes` after a time of day, wrapping at midnight; "" without a base.
QString timeAfterSeconds(const std::optional<qint64>& base, qint64 minutes) {
    if (!base) {
        return {};
    }
    constexpr qint64 kDay = 24 * 60 * 60;
    // Whole days are dropped from the minutes before multiplying, which keeps the product small. A
    // base of 23:30 (84600) plus 45 minutes is 87300, which wraps to 900, or 00:15.
    qint64 seconds = (*base + (minutes % (24 * 60)) * 60) % kDay;
    // The remainder keeps the sign of a negative sum: 00:10 (600) less 30 minutes is -1200, and
    // adding a day gives 85200, or 23:40.
    if (seconds < 0) {
        seconds += kDay;
    }
    return timeOfDayText(seconds);
}

// Used by the row displays for members, lines and scheduled departments. printedCall compares the
// raw code instead, so a stored 0 ends there without a call.
qint64 normalCode(qint64 code) {
    return code == 0 ? kCrewCallAsLevelAbove : code;
}

// The fields of a level that shows labels only.
void labels(CrewCallDisplay& display, bool minutesShown, qint64 minutes) {
    // Sets only what is shown and what can be typed. Call, level, code and store are left to the
    // caller, and a caller that allows input must set its flag after this, since both are cleared
    // here.
    display.minutesShown = minutesShown;
    display.minutes = minutes;
    display.minutesEditable = false;
    display.timeShown = true;
    display.timeEditable = false;
}

void hideBoth(CrewCallDisplay& display) {
    display.minutesShown = false;
    display.timeShown = false;
    display.minutesEditable = false;
    display.timeEditable = false;
}

}  // namespace

// The helper counts backwards, hence the sign change: 30 minutes after is -30 minutes before.
QString crewCallTimeAfter(const QString& base, qint64 minutes) {
    return timeOfDayMinutesBefore(base, -minutes);
}

// The day's two calls are parsed here and not read again, so a chain made before a change of the
// day's calls keeps giving the old times. The production is held by reference and must outlive the
// chain.
CrewCallChain::CrewCallChain(Production& production, const StripBoardDay& day)
    : m_production(production),
      m_stripBoardDayUUID(day.stripBoardDayUUID()),
      m_crewCall(secondsOfTimeOfDay(day.crewCallTime())),
      m_shootingCall(secondsOfTimeOfDay(day.shootCallTime())) {}

// True means that the code was handled, not that there is a time. With no crew call on the day,
// code 2 returns true with a call of kind None, and printedCall then stops instead of trying the
// next level. On false, the call is left untouched.
bool CrewCallChain::commonCall(qint64 code, qint64 minutes, const QString& ownTime,
                               CrewCall* call) const {
    switch (code) {
        case kCrewCallOnCall:
            *call = CrewCall{CrewCall::Kind::OnCall, {}};
            return true;
        case kCrewCallCrewCall:
            *call = timeCall(timeAfterSeconds(m_crewCall, minutes));
            return true;
        case kCrewCallShootingCall:
            *call = timeCall(timeAfterSeconds(m_shootingCall, minutes));
            return true;
        // The minutes play no part here. An own time that cannot be parsed counts as none, so
        // unreadable text is not passed on as a call.
        case kCrewCallOwnTime:
            *call = timeCall(secondsOfTimeOfDay(ownTime) ? ownTime : QString());
            return true;
        default:
            return false;
    }
}

void CrewCallChain::setDayCalls(const RecordList<ScheduledParticipant>& calls) {
    // Replaces the calls of any earlier list. Even an empty list sets the map, and from then on
    // callOfPerson no longer looks in the file.
    m_callsByPerson.emplace();
    for (const auto& call : calls) {
        // The contains test makes the first live call win; insert alone would let a later
        // duplicate replace it.
        if (call->deletedFlag() == 0 && !m_callsByPerson->contains(call->participantUUID())) {
            m_callsByPerson->insert(call->participantUUID(), call);
        }
    }
}

void CrewCallChain::setDayPeople(const QHash<QString, QString>& namesByPerson) {
    m_namesByPerson = namesByPerson;
}

ScheduledParticipantPtr CrewCallChain::callOfPerson(const QString& participantUUID) const {
    // Once the day's calls are set, a person missing from the map has no call: there is no second
    // lookup in the file.
    if (m_callsByPerson) {
        return m_callsByPerson->value(participantUUID);
    }
    return getScheduledParticipantForParticipantUUIDInStripBoardDayUUID(
        m_production, participantUUID, m_stripBoardDayUUID);
}

DepartmentPtr CrewCallChain::departmentOf(const ScheduledDepartment& department) const {
    return getRecordForUUID<Department>(m_production, department.departmentUUID());
}

// The name and linkExists are set as soon as the linked person is found, before a time is sought.
// A row can thus name its link while the call is still empty, and ownLevel can tell a link without
// a time from a link to nobody.
CrewCall CrewCallChain::linkedCall(qint64 code, qint64 minutes, const QString& linkUUID,
                                   const QString& ownParticipantUUID, QString* linkedName,
                                   bool* linkExists) const {
    *linkExists = false;
    if (code == kCrewCallLinkedToActor) {
        const auto actor = getRecordForUUID<Actor>(m_production, linkUUID);
        if (!actor || actor->deletedFlag() != 0) {
            return {};
        }
        *linkExists = true;
        *linkedName = nameForCallSheet(*actor);
        // The base is the actor's make-up time on this day: 06:30 with -15 minutes gives 06:15. An
        // actor who is not scheduled on the day still gives the name, but no time.
        const auto scheduled =
            getScheduledActorUUIDForStripBoardDayUUID(m_production, linkUUID, m_stripBoardDayUUID);
        return scheduled ? timeCall(crewCallTimeAfter(scheduled->hairMakeupTime(), minutes))
                         : CrewCall{};
    }
    // A person in the supplied names is taken as live without reading the record, so the list must
    // hold live crew only.
    const auto named = m_namesByPerson.constFind(linkUUID);
    if (named != m_namesByPerson.constEnd()) {
        *linkedName = *named;
    } else {
        const auto participant = getRecordForUUID<Participant>(m_production, linkUUID);
        if (!participant || participant->deletedFlag() != 0) {
            return {};
        }
        *linkedName = fullName(*participant);
    }
    *linkExists = true;
    // If A links to B and B links back to A, A's row gets no time, because each would be counted
    // from the other. Lines and printed calls pass no participant of their own and skip this test.
    if (!ownParticipantUUID.isEmpty() && crewLinkLeadsTo(linkUUID, ownParticipantUUID)) {
        return {};
    }
    // The base is the call time stored on the linked person's record, not one resolved anew
    // through their codes. A chain of links is therefore only as current as those stored times.
    const auto linked = callOfPerson(linkUUID);
    return linked ? timeCall(crewCallTimeAfter(linked->callTime(), minutes)) : CrewCall{};
}

bool CrewCallChain::crewLinkLeadsTo(const QString& participantUUID,
                                    const QString& startUUID) const {
    QSet<QString> seen;
    QString current = participantUUID;
    // The set ends the walk on a loop that does not contain the start: asked about A, the links B
    // to C to B stop at the second B and give false.
    while (!current.isEmpty() && !seen.contains(current)) {
        // Tested before the call is looked up, so a link straight to oneself counts even without a
        // call on the day.
        if (current == startUUID) {
            return true;
        }
        seen.insert(current);
        const auto call = callOfPerson(current);
        if (!call || call->callSheetTimeType() != kCrewCallLinkedToCrewMember) {
            return false;
        }
        current = call->callLinkToUUID();
    }
    return false;
}

CrewCall CrewCallChain::printedCall(qint64 code, qint64 minutes, const QString& ownTime,
                                    const QString& linkUUID,
                                    const ScheduledDepartment* department) const {
    CrewCall call;
    if (commonCall(code, minutes, ownTime, &call)) {
        return call;
    }
    if (code == kCrewCallLinkedToActor || code == kCrewCallLinkedToCrewMember) {
        QString name;
        bool exists = false;
        // The name and the found flag are required by linkedCall but not used for print.
        return linkedCall(code, minutes, linkUUID, QString(), &name, &exists);
    }
    if (code != kCrewCallAsLevelAbove || department == nullptr) {
        return {};
    }
    // A scheduled department that handles its code ends the search, even when no time results.
    // Only its code 10 goes on to the department record; a stored 0, a link or a phrase gives no
    // call.
    if (commonCall(department->callSheetTimeType(), department->callSheetTimePlusMinus(),
                   department->callTime(), &call)) {
        return call;
    }
    if (department->callSheetTimeType() != kCrewCallAsLevelAbove) {
        return {};
    }
    const auto record = departmentOf(*department);
    // A department holds no time of its own: the day's block does.
    if (record && commonCall(record->callSheetTimeType(), record->callSheetTimePlusMinus(),
                             department->callTime(), &call)) {
        return call;
    }
    return {};
}

// Fills a display the caller has already preset. Codes not handled here leave those presets as
// they are, so the order of presetting first and resolving second matters.
void CrewCallChain::ownLevel(CrewCallLevel level, qint64 code, qint64 minutes,
                             const QString& ownTime, const QString& linkUUID,
                             const QString& ownParticipantUUID, bool editable, Store store,
                             CrewCallDisplay& display) const {
    display.level = level;
    display.code = code;
    switch (code) {
        case kCrewCallOnCall:
            // The store stays as the caller left it, which is Nowhere for a fresh display: on call
            // makes no time to keep.
            hideBoth(display);
            display.call = CrewCall{CrewCall::Kind::OnCall, {}};
            display.clearsSecondTime = true;
            return;
        case kCrewCallCrewCall:
        case kCrewCallShootingCall:
        case kCrewCallLinkedToActor:
        case kCrewCallLinkedToCrewMember: {
            labels(display, true, minutes);
            display.minutesEditable = editable;
            if (code == kCrewCallCrewCall || code == kCrewCallShootingCall) {
                commonCall(code, minutes, ownTime, &display.call);
                // The store is set even when the day has no such call, so the caller is still told
                // where the empty result belongs.
                display.storeOn = store;
                return;
            }
            bool exists = false;
            display.call = linkedCall(code, minutes, linkUUID, ownParticipantUUID,
                                      &display.linkedName, &exists);
            // A link to a person who is not found has no store, while a found person without a
            // time still has one.
            display.storeOn = exists ? store : Store::Nowhere;
            return;
        }
        case kCrewCallOwnTime:
            labels(display, false, minutes);
            // The minutes do not apply and are hidden. No store is set, since the time shown is
            // already the record's own.
            display.timeEditable = editable;
            commonCall(code, minutes, ownTime, &display.call);
            return;
        default:
            return;
    }
}

// The store is that of the row asking, a member or a line: a time made from the department's code
// is kept on that row, not on the department.
void CrewCallChain::scheduledDepartmentLevel(const ScheduledDepartment* department, Store store,
                                             CrewCallDisplay& display) const {
    if (department == nullptr) {
        // Without a department only the call is reset; the row keeps its preset inputs and level.
        display.call = {};
        return;
    }
    const qint64 code = normalCode(department->callSheetTimeType());
    if (code == kCrewCallAsLevelAbove) {
        departmentLevel(*department, display);
        return;
    }
    display.level = CrewCallLevel::ScheduledDepartment;
    display.code = code;
    switch (code) {
        case kCrewCallOnCall:
        case kCrewCallCrewCall:
        case kCrewCallShootingCall:
            // Passed as not editable, because the minutes belong to the department's block and the
            // row only shows them.
            ownLevel(CrewCallLevel::ScheduledDepartment, code, department->callSheetTimePlusMinus(),
                     department->callTime(), QString(), QString(), false, store, display);
            return;
        case kCrewCallOwnTime:
            labels(display, false, 0);
            commonCall(code, 0, department->callTime(), &display.call);
            return;
        default:
            return;
    }
}

void CrewCallChain::departmentLevel(const ScheduledDepartment& department,
                                    CrewCallDisplay& display) const {
    display.level = CrewCallLevel::Department;
    // A time that comes from the department record is not kept on any row, whichever store the
    // asking level had.
    display.storeOn = Store::Nowhere;
    const auto record = departmentOf(department);
    if (!record) {
        return;
    }
    // Read without normalCode: this is the last level, so 0 and 10 alike fall to the default and
    // give no call.
    const qint64 code = record->callSheetTimeType();
    display.code = code;
    switch (code) {
        case kCrewCallOnCall:
            // Unlike ownLevel, which hides both fields for on call, this level keeps the time
            // label and hides only the minutes.
            labels(display, false, 0);
            display.call = CrewCall{CrewCall::Kind::OnCall, {}};
            display.clearsSecondTime = true;
            return;
        case kCrewCallCrewCall:
        case kCrewCallShootingCall:
            labels(display, true, record->callSheetTimePlusMinus());
            commonCall(code, record->callSheetTimePlusMinus(), QString(), &display.call);
            return;
        case kCrewCallOwnTime:
            labels(display, false, 0);
            // The department record supplies the code and the day's block the time, which is why
            // the scheduled department is passed in.
            commonCall(code, 0, department.callTime(), &display.call);
            return;
        case kCrewCallPhrase:
            labels(display, false, 0);
            display.call = CrewCall{CrewCall::Kind::Phrase, record->callSheetSubstitutePhrase()};
            display.clearsSecondTime = true;
            return;
        default:
            return;
    }
}

// The member's own code decides first, then the line if there is one, otherwise the scheduled
// department. The presets leave the inputs open for the cases in which no level closes them.
CrewCallDisplay CrewCallChain::memberCall(const ScheduledParticipant& member,
                                          const ScheduledDepartmentAdditionalCrew* line,
                                          const ScheduledDepartment* department) const {
    CrewCallDisplay display;
    display.minutesShown = true;
    display.minutesEditable = true;
    display.timeEditable = true;
    display.minutes = member.callSheetTimePlusMinus();
    const qint64 code = normalCode(member.callSheetTimeType());
    if (code != kCrewCallAsLevelAbove) {
        ownLevel(CrewCallLevel::Member, code, member.callSheetTimePlusMinus(), member.callTime(),
                 member.callLinkToUUID(), member.participantUUID(), true, Store::Member, display);
        return display;
    }
    if (line == nullptr) {
        display.code = code;
        scheduledDepartmentLevel(department, Store::Member, display);
        return display;
    }
    // The member's row mirrors the line's result, including its store: a time made through the
    // line is kept on the line, not on the member.
    CrewCallDisplay lineDisplay = lineCall(*line, department);
    display = lineDisplay;
    // This closes the inputs, since the values are typed on the line's own row. It also forces the
    // time to be shown, so the line's choice is put back afterwards; otherwise an on-call line
    // would show a time field here.
    labels(display, lineDisplay.minutesShown, lineDisplay.minutes);
    display.timeShown = lineDisplay.timeShown;
    // lineCall reports a line's own code as level Member, which from the member's side is the
    // line.
    display.level =
        lineDisplay.level == CrewCallLevel::Member ? CrewCallLevel::Line : lineDisplay.level;
    // A phrase keeps a line member's second time.
    display.clearsSecondTime =
        lineDisplay.clearsSecondTime && lineDisplay.call.kind != CrewCall::Kind::Phrase;
    return display;
}

CrewCallDisplay CrewCallChain::lineCall(const ScheduledDepartmentAdditionalCrew& line,
                                        const ScheduledDepartment* department) const {
    CrewCallDisplay display;
    display.minutesShown = true;
    display.minutesEditable = true;
    display.timeEditable = true;
    display.minutes = line.callSheetTimePlusMinus();
    const qint64 code = normalCode(line.callSheetTimeType());
    if (code != kCrewCallAsLevelAbove) {
        // A line passes no participant of its own, so a crew link from it is not tested for
        // leading back.
        ownLevel(CrewCallLevel::Member, code, line.callSheetTimePlusMinus(), line.callTime(),
                 line.callLinkToUUID(), QString(), true, Store::Line, display);
        return display;
    }
    display.code = code;
    scheduledDepartmentLevel(department, Store::Line, display);
    return display;
}

CrewCallDisplay CrewCallChain::departmentCall(const ScheduledDepartment& department) const {
    CrewCallDisplay display;
    display.level = CrewCallLevel::ScheduledDepartment;
    display.minutesShown = true;
    display.minutesEditable = true;
    display.timeEditable = true;
    display.minutes = department.callSheetTimePlusMinus();
    const qint64 code = normalCode(department.callSheetTimeType());
    display.code = code;
    switch (code) {
        // Handled here and not by ownLevel, because the block keeps its result on the scheduled
        // department and does not ask for a second time to be cleared.
        case kCrewCallOnCall:
            hideBoth(display);
            display.call = CrewCall{CrewCall::Kind::OnCall, {}};
            display.storeOn = Store::ScheduledDepartment;
            return display;
        case kCrewCallCrewCall:
        case kCrewCallShootingCall:
        case kCrewCallOwnTime:
            ownLevel(CrewCallLevel::ScheduledDepartment, code, department.callSheetTimePlusMinus(),
                     department.callTime(), QString(), QString(), true, Store::ScheduledDepartment,
                     display);
            return display;
        case kCrewCallAsLevelAbove:
            // Replaces level and code with the department record's when that is found, so the test
            // below sees the record's code and not the block's 10.
            departmentLevel(department, display);
            // The department's own time is typed on the block.
            if (display.code == kCrewCallOwnTime) {
                display.timeEditable = true;
            }
            return display;
        default:
            return display;
    }
}

}  // namespace kestrin
