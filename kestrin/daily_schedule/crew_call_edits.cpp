// The crew call edits: the day's crew held while an edit runs, one unit of work per edit, the
// day's calls resolved again before commit and the changed records announced after it.

#include "kestrin/daily_schedule/crew_call_edits.h"

#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/scheduled_additional_crew_repository.h"
#include "kestrin/crew/scheduled_department_participant_repository.h"
#include "kestrin/crew/scheduled_department_repository.h"
#include "kestrin/crew/scheduled_participant_repository.h"
#include "kestrin/daily_schedule/day_crew.h"
#include "kestrin/daily_schedule/department_crew_reads.h"
#include "kestrin/daily_schedule/shooting_day_time.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scheduled_actor.h"
#include "kestrin/records/scheduled_department_participant.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <optional>
#include <unordered_set>

namespace kestrin {

namespace {

// Where the key's live record is: its live scheduled department and that department's day.
struct KeyPlace {
    // editKey and crewDropIsAcceptable test this one field, so each failed lookup in placeOfKey
    // has to leave it empty.
    QString dayUUID;  // "" when the key names no live record
    QString scheduledDepartmentUUID;
};

// Walks from the key to its day one record at a time, before any DayCrew exists: member or line to
// its scheduled department, and that to its StripBoardDayUUID. A missing or soft-deleted record at
// either step gives an empty KeyPlace. editKey needs both answers, the day to hold and the
// department to narrow it to.
KeyPlace placeOfKey(Production& production, const CrewCallKey& key) {
    QString departmentUUID;
    switch (key.kind) {
        case CrewCallKey::Kind::Member: {
            const auto member =
                getRecordForUUID<ScheduledDepartmentParticipant>(production, key.uuid);
            if (!member || member->deletedFlag() != 0) {
                return {};
            }
            departmentUUID = member->scheduledDepartmentUUID();
            break;
        }
        case CrewCallKey::Kind::Line: {
            const auto line =
                getRecordForUUID<ScheduledDepartmentAdditionalCrew>(production, key.uuid);
            if (!line || line->deletedFlag() != 0) {
                return {};
            }
            departmentUUID = line->scheduledDepartmentUUID();
            break;
        }
        // A department key needs no first read; the shared check below finds out whether it is
        // live.
        case CrewCallKey::Kind::Department:
            departmentUUID = key.uuid;
            break;
    }
    // Runs for all three kinds, so a live member or line under a deleted department still counts
    // as not found.
    const auto department = getRecordForUUID<ScheduledDepartment>(production, departmentUUID);
    if (!department || department->deletedFlag() != 0) {
        return {};
    }
    return {department->stripBoardDayUUID(), departmentUUID};
}

// How much of the day an edit holds: a setter changes the rows of the key's scheduled department
// only; a drop links rows of anywhere on the day.
enum class Reach { Department, Day };

// What an edit works on: the record that holds the row's values, with its own display.
struct Target {
    // Goes with `call`: the call holds the values an edit changes, while the assignment tells the
    // department and whether the person fills an additional-crew line.
    ScheduledDepartmentParticipantPtr member;
    ScheduledParticipantPtr call;
    ScheduledDepartmentAdditionalCrewPtr line;
    ScheduledDepartmentPtr department;
};

// Looks the key up again among the records the DayCrew holds, so that edits change those objects
// and not the ones placeOfKey read. A lookup here can still come back null, which is why editKey
// asks found() next.
Target targetOf(const DayCrew& day, const CrewCallKey& key) {
    Target target;
    switch (key.kind) {
        case CrewCallKey::Kind::Member:
            target.member = day.assignment(key.uuid);
            // An assignment can be present without its call; `call` is then null and the target
            // counts as not found.
            target.call =
                target.member ? day.call(target.member->scheduledParticipantUUID()) : nullptr;
            break;
        case CrewCallKey::Kind::Line:
            target.line = day.line(key.uuid);
            break;
        case CrewCallKey::Kind::Department:
            target.department = day.department(key.uuid);
            break;
    }
    return target;
}

// Tests the call and not the member, because the values live on the call. Once this holds, a set
// `call` implies a set `member`, and code further down dereferences `member` on that ground.
bool found(const Target& target) {
    return target.call || target.line || target.department;
}

// Gives the call as the chain resolves it, which can differ from the record's own CallTime when
// its code follows another level. Needs a target that passed found(): the last branch dereferences
// the department untested.
CrewCall displayedCall(const DayCrew& day, const Target& target) {
    if (target.call) {
        return day.memberDisplay(*target.member).call;
    }
    if (target.line) {
        return day.lineDisplay(*target.line).call;
    }
    return day.chain().departmentCall(*target.department).call;
}

// Runs `change` on the key's record inside one unit; `change` answers false to refuse.
template <class Change>
CrewCallEdit editKey(Production& production, const CrewCallKey& key, Change&& change,
                     Reach reach = Reach::Department) {
    const KeyPlace place = placeOfKey(production, key);
    if (place.dayUUID.isEmpty()) {
        return CrewCallEdit::NotFound;
    }
    // For Reach::Day the department is passed empty, since a dragged record may sit under another
    // department than the target's.
    DayCrew day(production, place.dayUUID,
                reach == Reach::Department ? place.scheduledDepartmentUUID : QString());
    if (!day.hasDay()) {
        return CrewCallEdit::NotFound;
    }
    const Target target = targetOf(day, key);
    if (!found(target)) {
        return CrewCallEdit::NotFound;
    }
    // The changes passed in here answer false only before their first day.change(), so a refusal
    // leaves no half-made edit behind. Keep that order in a new edit: decide first, then change.
    if (!change(day, target)) {
        return day.refuse();
    }
    return day.finish();
}

// Runs the same setter on whichever record the target holds.
template <class Setter>
void setOnTarget(DayCrew& day, const Target& target, Setter&& setter) {
    // The setter is instantiated for all three record types, so a field edited through here needs
    // the same setter name on each of them. The last branch takes the department for granted, as
    // found() has ensured.
    if (target.call) {
        day.change(target.call, setter);
    } else if (target.line) {
        day.change(target.line, setter);
    } else {
        day.change(target.department, setter);
    }
}

// Lets through code 10 and the range 1 to 4. Link codes stay out: 21 is not 10 and lies above 4,
// so a link cannot be set without the key it hangs on. 0 is out as well, although
// linkedRecordOfDrop reads a stored 0 as following.
bool offeredCode(qint64 code) {
    return code == kCrewCallAsLevelAbove || (code >= kCrewCallOnCall && code <= kCrewCallOwnTime);
}

// After a department's second time changed: its regular crew look one level up.
void regularCrewFollowSecondTime(DayCrew& day, const ScheduledDepartmentPtr& department) {
    // Flag 0 marks the regular crew; people who fill additional-crew lines are passed over. An
    // assignment without a held call is skipped. Members with second-time minutes of their own are
    // handed on too, as no minutes are tested here.
    for (const auto& member : day.assignments()) {
        if (member->scheduledDepartmentUUID() == department->scheduledDepartmentUUID() &&
            member->additionalCrewFlag() == 0) {
            if (const auto call = day.call(member->scheduledParticipantUUID())) {
                day.followDepartmentSecondTime(call, department.get());
            }
        }
    }
}

void afterSecondTimeChange(DayCrew& day, const Target& target) {
    // Has to run after the setter, because it reads the minutes just stored: 0 means the member
    // has no second time of their own and looks to the department. A line target matches neither
    // branch, so nothing else changes for it.
    if (target.department) {
        regularCrewFollowSecondTime(day, target.department);
    } else if (target.call && target.member->additionalCrewFlag() == 0 &&
               target.call->secondTimePlusMinus() == 0) {
        day.followDepartmentSecondTime(
            target.call, day.department(target.member->scheduledDepartmentUUID()).get());
    }
}

// The parts of a drag text. Kind::None stands for a text that could not be read, and `callUUID` is
// filled for a member only.
struct DragFields {
    enum class Kind { None, Member, Line } kind = Kind::None;
    QString key;
    QString dayUUID;
    QString callUUID;
};

// The number of fields must match exactly, so a missing or extra colon gives Kind::None. For
// example "ScheduledDepartmentAdditionalCrew:L1:D1" splits into three fields and gives a Line with
// key L1, day D1 and no call.
DragFields dragFields(const QString& text) {
    const QStringList fields = text.split(QLatin1Char(':'));
    DragFields drag;
    if (fields.size() == 4 && fields[0] == QLatin1String("ScheduledDepartmentParticipant")) {
        drag = {DragFields::Kind::Member, fields[1], fields[2], fields[3]};
    } else if (fields.size() == 3 &&
               fields[0] == QLatin1String("ScheduledDepartmentAdditionalCrew")) {
        drag = {DragFields::Kind::Line, fields[1], fields[2], {}};
    }
    return drag;
}

// The call or line a drag text of the day names; null for another day's text, another kind or a
// key that names nothing.
RecordPtr draggedRecordOfDay(const DayCrew& day, const DragFields& drag) {
    // Compared before any lookup, so that a text dragged from another day's pane is turned down by
    // its day alone.
    if (drag.dayUUID != day.dayUUID()) {
        return nullptr;
    }
    if (drag.kind == DragFields::Kind::Line) {
        return day.line(drag.key);
    }
    const auto dragged = drag.kind == DragFields::Kind::Member ? day.assignment(drag.key) : nullptr;
    const auto call = dragged ? day.call(dragged->scheduledParticipantUUID()) : nullptr;
    // The text carries the call the assignment had when the drag began. If the assignment points
    // at another call by now, the text is out of date and names nothing.
    return call && call->scheduledParticipantUUID() == drag.callUUID ? call : nullptr;
}

// The record a drop on a crew member would link, or null with the drop refused.
RecordPtr linkedRecordOfDrop(const DayCrew& day, const ScheduledDepartmentParticipant& target,
                             const DragFields& drag) {
    const auto targetCall = day.call(target.scheduledParticipantUUID());
    const RecordPtr dragged = draggedRecordOfDay(day, drag);
    // The link stores the target's ParticipantUUID, so a target call without a person leaves
    // nothing to link to.
    if (!targetCall || !dragged || targetCall->participantUUID().isEmpty()) {
        return nullptr;
    }
    const QString targetPerson = targetCall->participantUUID();
    // draggedRecordOfDay returns either a line or a call, so whatever fails this cast is a call
    // and the static cast further down holds.
    if (const auto line = std::dynamic_pointer_cast<ScheduledDepartmentAdditionalCrew>(dragged)) {
        // A member who follows the line would follow themself through it.
        const auto targetLine = day.lineOf(target);
        // A stored 0 counts as following, just like code 10. If a member fills line L1 with code
        // 10, dropping L1 on them is refused; with code 2 they do not follow the line and the drop
        // is allowed.
        const bool follows = targetCall->callSheetTimeType() == kCrewCallAsLevelAbove ||
                             targetCall->callSheetTimeType() == 0;
        // A target outside any line compares unequal to the dragged one, so the drop goes through.
        return targetLine == line && follows ? nullptr : dragged;
    }
    const auto call = std::static_pointer_cast<ScheduledParticipant>(dragged);
    // The person is compared as well as the assignment, since one person can be listed twice on
    // the day and the link would name themself. The chain test stops loops: if A is already linked
    // to B, dropping B on A asks whether A's links lead to B, finds they do, and refuses.
    if (drag.key == target.scheduledDepartmentParticipantUUID() ||
        call->participantUUID() == targetPerson ||
        day.chain().crewLinkLeadsTo(targetPerson, call->participantUUID())) {
        return nullptr;
    }
    return call;
}

// Gives the dragged call or line the link code and key.
void linkDragged(DayCrew& day, const RecordPtr& dragged, qint64 code, const QString& linkUUID) {
    // Touches just the code and the key, which is how the dragged record keeps its minutes.
    const auto link = [&](auto& record) {
        record.setCallSheetTimeType(code);
        record.setCallLinkToUUID(linkUUID);
    };
    // change() takes the concrete record type, so the type is recovered here. Callers have ruled
    // out null before.
    if (auto call = std::dynamic_pointer_cast<ScheduledParticipant>(dragged)) {
        day.change(call, link);
    } else if (auto line = std::dynamic_pointer_cast<ScheduledDepartmentAdditionalCrew>(dragged)) {
        day.change(line, link);
    }
}

// The live cast row of the key; null for none.
ScheduledActorPtr castRowOf(Production& production, const QString& scheduledActorUUID) {
    // An actor row without an ActorUUID is turned away too, because linkCrewToActor stores that
    // key as the link.
    const auto actor = getRecordForUUID<ScheduledActor>(production, scheduledActorUUID);
    return actor && actor->deletedFlag() == 0 && !actor->actorUUID().isEmpty() ? actor : nullptr;
}

}  // namespace

CrewCallEdit setCrewCallType(Production& production, const CrewCallKey& key, qint64 code) {
    // Checked ahead of the key, so a code that is not offered answers Refused even when the key
    // names no record.
    if (!offeredCode(code)) {
        return CrewCallEdit::Refused;
    }
    return editKey(production, key, [&](DayCrew& day, const Target& target) {
        setOnTarget(day, target, [&](auto& record) { record.setCallSheetTimeType(code); });
        return true;
    });
}

CrewCallEdit setCrewCallMinutes(Production& production, const CrewCallKey& key, qint64 minutes) {
    // The minutes go in as given, and the call type code is left as it is.
    return editKey(production, key, [&](DayCrew& day, const Target& target) {
        setOnTarget(day, target, [&](auto& record) { record.setCallSheetTimePlusMinus(minutes); });
        return true;
    });
}

CrewCallEdit enterCrewCallTime(Production& production, const CrewCallKey& key,
                               const QString& time) {
    if (!isCrewTimeText(time)) {
        return CrewCallEdit::Refused;
    }
    // Stores the time without switching the call type code, so a record whose code follows another
    // level goes on following it.
    return editKey(production, key, [&](DayCrew& day, const Target& target) {
        setOnTarget(day, target, [&](auto& record) { record.setCallTime(time); });
        return true;
    });
}

CrewCallEdit setCrewSecondTimeMinutes(Production& production, const CrewCallKey& key,
                                      qint64 minutes) {
    return editKey(production, key, [&](DayCrew& day, const Target& target) {
        // Measured from the displayed call and not from the record's own time: a member who
        // follows a department called at 07:00:00 gets their second time counted from 07:00:00
        // even if their own CallTime is empty.
        const QString call = displayedCall(day, target).storedTime();
        // 0 means no second time at all, not a second time equal to the call, so the text is
        // cleared with it.
        const QString second = minutes == 0 ? QString() : crewCallTimeAfter(call, minutes);
        setOnTarget(day, target, [&](auto& record) {
            record.setSecondTimePlusMinus(minutes);
            record.setSecondTime(second);
        });
        // Comes after the setter, since it decides by the new minutes whether a member falls back
        // to the department.
        afterSecondTimeChange(day, target);
        return true;
    });
}

CrewCallEdit enterCrewSecondTime(Production& production, const CrewCallKey& key,
                                 const QString& time) {
    if (!isCrewTimeText(time)) {
        return CrewCallEdit::Refused;
    }
    return editKey(production, key, [&](DayCrew& day, const Target& target) {
        // Stays 0 for an empty text, so clearing here stores the same pair as
        // setCrewSecondTimeMinutes with 0.
        qint64 minutes = 0;
        if (!time.isEmpty()) {
            const auto fromCall =
                minutesFromTimeOfDay(time, displayedCall(day, target).storedTime());
            // No minutes can be counted from a call that shows no time. This leaves before the
            // setter runs, so nothing has changed yet.
            if (!fromCall) {
                return false;
            }
            minutes = *fromCall;
        }
        setOnTarget(day, target, [&](auto& record) {
            record.setSecondTimePlusMinus(minutes);
            record.setSecondTime(time);
        });
        // A department's cleared second time is kept to itself.
        if (!(target.department && time.isEmpty())) {
            // A member's cleared time does come through here: the minutes are 0 by now, so one of
            // the regular crew takes the department's second time again.
            afterSecondTimeChange(day, target);
        }
        return true;
    });
}

CrewCallEdit setCrewAsterisk(Production& production, const CrewCallKey& key,
                             const QString& asterisk) {
    return editKey(production, key, [&](DayCrew& day, const Target& target) {
        setOnTarget(day, target, [&](auto& record) { record.setAsterisk(asterisk); });
        return true;
    });
}

CrewCallEdit setCrewColorCode(Production& production, const CrewCallKey& key,
                              const QString& colorCodeUUID) {
    return editKey(production, key, [&](DayCrew& day, const Target& target) {
        const auto setCode = [&](auto& record) {
            record.setCallSheetCrewColorCodeUUID(colorCodeUUID);
        };
        setOnTarget(day, target, setCode);
        // A member's colour is their own and spreads no further; lines and departments go on to
        // their crew.
        if (target.call) {
            return true;
        }
        const QString departmentUUID = target.line ? target.line->scheduledDepartmentUUID()
                                                   : target.department->scheduledDepartmentUUID();
        // Members are picked by flag and department, not by the line they fill. With lines L1 and
        // L2 in one department, coding L1 changes L1 and the members of both lines, while L2's own
        // record keeps its code.
        const qint64 flag = target.line ? 1 : 0;
        for (const auto& member : day.assignments()) {
            if (member->scheduledDepartmentUUID() == departmentUUID &&
                member->additionalCrewFlag() == flag) {
                if (const auto call = day.call(member->scheduledParticipantUUID())) {
                    day.change(call, setCode);
                }
            }
        }
        return true;
    });
}

CrewCallEdit setScheduledDepartmentCrewCallTime(Production& production,
                                                const QString& scheduledDepartmentUUID,
                                                bool ownCall, const QString& time) {
    if (!isCrewTimeText(time)) {
        return CrewCallEdit::Refused;
    }
    // An own call wins over the time: `time` is dropped here, though it still had to pass the
    // check above.
    const QString callTime = ownCall ? QString() : time;
    // The department key serves to find and hold the day; the target goes unused because the
    // department's own record is not changed.
    return editKey(production, {CrewCallKey::Kind::Department, scheduledDepartmentUUID},
                   [&](DayCrew& day, const Target&) {
                       for (const auto& member : day.assignments()) {
                           // additionalCrewFlag is not tested, so the crew filling the lines are
                           // reached along with the regular crew.
                           if (member->scheduledDepartmentUUID() != scheduledDepartmentUUID) {
                               continue;
                           }
                           if (const auto call = day.call(member->scheduledParticipantUUID())) {
                               day.change(call, [&](ScheduledParticipant& record) {
                                   record.setOwnCallFlag(ownCall ? 1 : 0);
                                   record.setCallTime(callTime);
                               });
                           }
                       }
                       return true;
                   });
}

bool crewDropIsAcceptable(Production& production,
                          const QString& targetScheduledDepartmentParticipantUUID,
                          const QString& dragText) {
    // Asks linkedRecordOfDrop just as linkCrewToCrewMember does, so the answer given while
    // dragging matches the drop. Put a new refusal in that shared function, or the two will
    // disagree.
    const QString dayUUID = placeOfKey(production, {CrewCallKey::Kind::Member,
                                                    targetScheduledDepartmentParticipantUUID})
                                .dayUUID;
    if (dayUUID.isEmpty()) {
        return false;
    }
    DayCrew day(production, dayUUID);
    const auto target =
        day.hasDay() ? day.assignment(targetScheduledDepartmentParticipantUUID) : nullptr;
    return target && linkedRecordOfDrop(day, *target, dragFields(dragText)) != nullptr;
}

CrewCallEdit linkCrewToCrewMember(Production& production,
                                  const QString& targetScheduledDepartmentParticipantUUID,
                                  const QString& dragText) {
    return editKey(
        production, {CrewCallKey::Kind::Member, targetScheduledDepartmentParticipantUUID},
        [&](DayCrew& day, const Target& target) {
            // `member` can be dereferenced here because found() required a call, and targetOf sets
            // a call only through its member.
            const RecordPtr linked = linkedRecordOfDrop(day, *target.member, dragFields(dragText));
            if (!linked) {
                return false;
            }
            // The link names the target's person, not their assignment, so it does not depend on
            // which department lists them.
            linkDragged(day, linked, kCrewCallLinkedToCrewMember, target.call->participantUUID());
            return true;
        },
        Reach::Day);
}

bool crewDropOnActorIsAcceptable(Production& production, const QString& targetScheduledActorUUID,
                                 const QString& dragText) {
    const auto actor = castRowOf(production, targetScheduledActorUUID);
    if (!actor) {
        return false;
    }
    DayCrew day(production, actor->stripBoardDayUUID());
    // Day and key are all that is checked: the same-person and loop tests of a drop on crew do not
    // apply to a cast row.
    return day.hasDay() && draggedRecordOfDay(day, dragFields(dragText)) != nullptr;
}

CrewCallEdit linkCrewToActor(Production& production, const QString& targetScheduledActorUUID,
                             const QString& dragText) {
    // editKey cannot serve here, as a cast row is no CrewCallKey kind. The actor's record supplies
    // the day, and the whole day is held because the dragged record may be under any department.
    const auto actor = castRowOf(production, targetScheduledActorUUID);
    if (!actor) {
        return CrewCallEdit::NotFound;
    }
    DayCrew day(production, actor->stripBoardDayUUID());
    if (!day.hasDay()) {
        return CrewCallEdit::NotFound;
    }
    const RecordPtr dragged = draggedRecordOfDay(day, dragFields(dragText));
    if (!dragged) {
        return day.refuse();
    }
    // Stores the ActorUUID rather than the cast row's own key, which is why castRowOf insists on
    // one.
    linkDragged(day, dragged, kCrewCallLinkedToActor, actor->actorUUID());
    return day.finish();
}

CrewCallEdit storeCrewCallsOfDay(Production& production, const QString& stripBoardDayUUID) {
    DayCrew day(production, stripBoardDayUUID);
    if (!day.hasDay()) {
        return CrewCallEdit::NotFound;
    }
    // No record is changed beforehand; the resolving and storing is left to the same closing step
    // the edits use.
    return day.finish();
}

}  // namespace kestrin
