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

using Store = CrewCallDisplay::Store;

QString lineKey(const QString& scheduledDepartmentUUID, const QString& titleUUID) {
    return scheduledDepartmentUUID + QLatin1Char('/') + titleUUID;
}

// The day's crew rows, held while an edit runs, with the unit that writes them. An edit of one
// scheduled department's rows holds that department's crew only, unless something else of the
// day may follow them; then, as for every other edit, the whole day's crew is held.
class DayCrew {
public:
    DayCrew(Production& production, const QString& stripBoardDayUUID,
            const QString& scheduledDepartmentUUID = QString())
        : m_production(production),
          m_departments(production),
          m_assignments(production),
          m_calls(production),
          m_lines(production),
          m_records(production),
          m_people(production),
          m_work(production) {
        if (stripBoardDayUUID.isEmpty() ||
            !getStripBoardDayForUUID(production, stripBoardDayUUID)) {
            return;
        }
        // The day's calls as the file holds them.
        m_day = loadRecord<StripBoardDay>(production, stripBoardDayUUID);
        m_chain.emplace(production, *m_day);
        if (scheduledDepartmentUUID.isEmpty() || !retainDepartment(scheduledDepartmentUUID)) {
            retainDay();
        }
        index();
    }

    bool hasDay() const { return m_day != nullptr; }
    const QString& dayUUID() const { return m_day->stripBoardDayUUID(); }
    const CrewCallChain& chain() const { return *m_chain; }
    UnitOfWork& work() { return m_work; }

    ScheduledDepartmentPtr department(const QString& key) const {
        return m_departmentByKey.value(key);
    }
    ScheduledParticipantPtr call(const QString& key) const { return m_callByKey.value(key); }
    ScheduledDepartmentAdditionalCrewPtr line(const QString& key) const {
        return m_lineByKey.value(key);
    }
    ScheduledDepartmentParticipantPtr assignment(const QString& key) const {
        for (const auto& assignment : m_assignments) {
            if (assignment->scheduledDepartmentParticipantUUID() == key) {
                return assignment;
            }
        }
        return nullptr;
    }
    // The line an additional-crew assignment fills; null for regular crew.
    ScheduledDepartmentAdditionalCrewPtr lineOf(
        const ScheduledDepartmentParticipant& member) const {
        if (member.additionalCrewFlag() == 0) {
            return nullptr;
        }
        const auto found = m_lineOfMember.constFind(&member);
        return found != m_lineOfMember.constEnd() ? *found : lineByTitle(member);
    }
    const RecordList<ScheduledDepartmentParticipant>& assignments() const {
        return m_assignments.list();
    }
    const RecordList<ScheduledDepartmentAdditionalCrew>& lines() const { return m_lines.list(); }

    CrewCallDisplay memberDisplay(const ScheduledDepartmentParticipant& member) const {
        const auto call = this->call(member.scheduledParticipantUUID());
        if (!call) {
            return {};
        }
        const auto line = lineOf(member);
        return m_chain->memberCall(*call, line.get(),
                                   department(member.scheduledDepartmentUUID()).get());
    }
    CrewCallDisplay lineDisplay(const ScheduledDepartmentAdditionalCrew& line) const {
        return m_chain->lineCall(line, department(line.scheduledDepartmentUUID()).get());
    }

    // Changes a record through `change` when `differs`; the unit saves it at the end.
    template <class R, class Change>
    void change(const std::shared_ptr<R>& record, Change&& change) {
        m_work.touch(record);
        change(*record);
        if (!record->isDirty()) {
            return;
        }
        if (m_changedRecords.insert(record.get()).second) {
            m_changed.push_back(record);
        }
        noteChanged(*record);
    }

    void noteChanged(const ScheduledParticipant& call) {
        m_changedCalls.add(call.scheduledParticipantUUID());
    }
    void noteChanged(const ScheduledDepartmentAdditionalCrew& line) {
        m_changedLines.add(line.scheduledDepartmentAdditionalCrewUUID());
        // The members of the line show what it decides.
        for (const auto& member : m_assignments) {
            const auto filled = lineOf(*member);
            if (filled && filled->scheduledDepartmentAdditionalCrewUUID() ==
                              line.scheduledDepartmentAdditionalCrewUUID()) {
                m_changedCalls.add(member->scheduledParticipantUUID());
            }
        }
    }
    void noteChanged(const ScheduledDepartment& department) {
        m_changedDepartments.add(department.scheduledDepartmentUUID());
        for (const auto& member : m_assignments) {
            if (member->scheduledDepartmentUUID() == department.scheduledDepartmentUUID()) {
                m_changedCalls.add(member->scheduledParticipantUUID());
            }
        }
        for (const auto& line : m_lines) {
            if (line->scheduledDepartmentUUID() == department.scheduledDepartmentUUID()) {
                m_changedLines.add(line->scheduledDepartmentAdditionalCrewUUID());
            }
        }
    }

    // A regular member without a second time of its own takes the department's.
    void followDepartmentSecondTime(const ScheduledParticipantPtr& call,
                                    const ScheduledDepartment* department) {
        const bool has = department && department->secondTimePlusMinus() != 0;
        setSecondTime(call, has ? department->secondTimePlusMinus() : 0,
                      has ? department->secondTime() : QString());
    }
    // A member's second time, the member touched only when it changes.
    void setSecondTime(const ScheduledParticipantPtr& call, qint64 minutes, const QString& time) {
        if (call->secondTimePlusMinus() == minutes && call->secondTime() == time) {
            return;
        }
        change(call, [&](ScheduledParticipant& record) {
            record.setSecondTimePlusMinus(minutes);
            record.setSecondTime(time);
        });
    }

    // Resolves every call of the day and stores each where the chain keeps it, until a pass
    // changes nothing (links read the calls an earlier pass stored).
    void resolveAll() {
        const size_t passes = 2 + m_calls.size() + m_lines.size();
        for (size_t pass = 0; pass < passes; ++pass) {
            const size_t before = m_storedCount;
            for (const auto& department : m_departments) {
                store(m_chain->departmentCall(*department), nullptr, nullptr, department);
            }
            for (const auto& line : m_lines) {
                store(lineDisplay(*line), nullptr, line, nullptr);
            }
            // Each key's call is one object: a person listed twice resolves once.
            std::unordered_set<const ScheduledParticipant*> resolved;
            for (const auto& member : m_assignments) {
                const auto call = this->call(member->scheduledParticipantUUID());
                if (!call || !resolved.insert(call.get()).second) {
                    continue;
                }
                const CrewCallDisplay display = memberDisplay(*member);
                store(display, call, lineOf(*member), nullptr);
                if (display.clearsSecondTime) {
                    setSecondTime(call, 0, QString());
                } else if (member->additionalCrewFlag() == 0 && call->secondTimePlusMinus() == 0) {
                    followDepartmentSecondTime(call,
                                               department(member->scheduledDepartmentUUID()).get());
                }
            }
            if (m_storedCount == before) {
                return;
            }
        }
    }

    CrewCallEdit finish() {
        resolveAll();
        return saveAndAnnounceCrewCalls(m_work, m_changed, m_day->stripBoardDayUUID(),
                                        m_changedCalls.keys, m_changedLines.keys,
                                        m_changedDepartments.keys);
    }

    CrewCallEdit refuse() {
        m_work.rollback();
        return CrewCallEdit::Refused;
    }

private:
    // Keys in the order first noted, each once; the empty key is never noted.
    struct NotedKeys {
        QStringList keys;
        QSet<QString> seen;
        void add(const QString& key) {
            if (!key.isEmpty() && !seen.contains(key)) {
                seen.insert(key);
                keys.append(key);
            }
        }
    };

    void retainDay() {
        const QString& dayUUID = m_day->stripBoardDayUUID();
        retainScheduledDepartmentsForStripBoardDayUUID(m_production, m_departments.list(), dayUUID);
        // The department records the chain reads for every member, held so it finds them.
        retainRecordsForKeys(
            m_production, m_records.list(),
            distinctKeysOf(m_departments.list(), &ScheduledDepartment::departmentUUID));
        retainScheduledDepartmentParticipantsForStripBoardDayUUID(m_production,
                                                                  m_assignments.list(), dayUUID);
        // A department's edit that needs the whole day has read the calls already.
        if (m_calls.empty()) {
            retainCallsOfDay();
        }
        retainScheduledDepartmentAdditionalCrewsForStripBoardDayUUID(m_production, m_lines.list(),
                                                                     dayUUID);
    }

    // Every live call of the day, as the chain looks links up in them; `held` for an edit of the
    // pane's rows, which holds them.
    void retainCallsOfDay(bool held = false) {
        if (held) {
            retainHeldScheduledParticipantsForStripBoardDayUUID(m_production, m_calls.list(),
                                                                m_day->stripBoardDayUUID());
        } else {
            retainScheduledParticipantsForStripBoardDayUUID(m_production, m_calls.list(),
                                                            m_day->stripBoardDayUUID());
        }
        m_callByKey.reserve(static_cast<qsizetype>(m_calls.size()));
        for (const auto& call : m_calls) {
            m_callByKey.insert(call->scheduledParticipantUUID(), call);
        }
    }

    // The live scheduled department of the day with its crew and lines, beside the day's calls;
    // false, holding the calls only, when a call or a line of the day outside it may follow its
    // crew's calls, or when the file can't be read.
    bool retainDepartment(const QString& scheduledDepartmentUUID) {
        retainRecordsForKeys(m_production, m_departments.list(), {scheduledDepartmentUUID});
        const bool held = m_departments.size() == 1 &&
                          m_departments.front()->stripBoardDayUUID() == dayUUID() &&
                          retainDepartmentCrew(scheduledDepartmentUUID);
        if (!held) {
            m_departments.release();
            m_records.release();
            m_assignments.release();
            m_lines.release();
        }
        return held;
    }

    bool retainDepartmentCrew(const QString& scheduledDepartmentUUID) {
        retainRecordsForKeys(m_production, m_records.list(),
                             {m_departments.front()->departmentUUID()});
        retainScheduledDepartmentParticipantsForScheduledDepartmentUUIDInRowOrder(
            m_production, m_assignments.list(), scheduledDepartmentUUID);
        retainCallsOfDay(true);
        retainScheduledDepartmentAdditionalCrewsForScheduledDepartmentUUID(
            m_production, m_lines.list(), scheduledDepartmentUUID);
        std::unordered_set<const ScheduledParticipant*> held;
        QStringList callKeys;
        QSet<QString> people;
        for (const auto& member : m_assignments) {
            const auto call = this->call(member->scheduledParticipantUUID());
            if (call && held.insert(call.get()).second) {
                callKeys.append(call->scheduledParticipantUUID());
                people.insert(call->participantUUID());
            }
        }
        people.remove(QString());
        for (const auto& call : m_calls) {
            if (call->callSheetTimeType() == kCrewCallLinkedToCrewMember &&
                !held.contains(call.get()) && people.contains(call->callLinkToUUID())) {
                return false;
            }
        }
        const auto follows =
            dayCrewOutsideDepartmentFollows(m_production, scheduledDepartmentUUID, dayUUID(),
                                            callKeys, QStringList(people.begin(), people.end()));
        return follows && !*follows;
    }

    // The look-ups of the rows held, their order, and the people crew links hang on.
    void index() {
        for (const auto& department : m_departments) {
            m_departmentByKey.insert(department->scheduledDepartmentUUID(), department);
        }
        m_chain->setDayCalls(m_calls.list());
        for (const auto& line : m_lines) {
            m_lineByKey.insert(line->scheduledDepartmentAdditionalCrewUUID(), line);
            m_lineByTitle.insert(
                lineKey(line->scheduledDepartmentUUID(), line->departmentParticipantTitleUUID()),
                line);
        }
        QSet<const ScheduledDepartmentParticipant*> linked;
        for (const auto& member : m_assignments) {
            if (member->additionalCrewFlag() != 0) {
                m_lineOfMember.insert(member.get(), lineByTitle(*member));
            }
            const auto call = m_callByKey.value(member->scheduledParticipantUUID());
            if (call && call->callSheetTimeType() == kCrewCallLinkedToCrewMember) {
                linked.insert(member.get());
            }
        }
        // Regular crew first, so that a person listed twice resolves by the regular place; crew
        // linked to crew last, so that one pass mostly finds what they hang on stored already.
        std::stable_sort(m_assignments.list().begin(), m_assignments.list().end(),
                         [&](const auto& first, const auto& second) {
                             if (first->additionalCrewFlag() != second->additionalCrewFlag()) {
                                 return first->additionalCrewFlag() < second->additionalCrewFlag();
                             }
                             return !linked.contains(first.get()) && linked.contains(second.get());
                         });
        // The people crew links hang on, held so the chain finds their names cached.
        QStringList linkedPeople;
        for (const auto& member : m_assignments) {
            const auto call = this->call(member->scheduledParticipantUUID());
            if (call && call->callSheetTimeType() == kCrewCallLinkedToCrewMember) {
                linkedPeople.append(call->callLinkToUUID());
            }
        }
        for (const auto& line : m_lines) {
            if (line->callSheetTimeType() == kCrewCallLinkedToCrewMember) {
                linkedPeople.append(line->callLinkToUUID());
            }
        }
        linkedPeople.removeDuplicates();
        linkedPeople.removeAll(QString());
        retainRecordsForKeys(m_production, m_people.list(), linkedPeople);
    }

    ScheduledDepartmentAdditionalCrewPtr lineByTitle(
        const ScheduledDepartmentParticipant& member) const {
        return m_lineByTitle.value(
            lineKey(member.scheduledDepartmentUUID(), member.departmentParticipantTitleUUID()));
    }

    void store(const CrewCallDisplay& display, const ScheduledParticipantPtr& call,
               const ScheduledDepartmentAdditionalCrewPtr& line,
               const ScheduledDepartmentPtr& department) {
        const QString time = display.call.storedTime();
        const auto apply = [&](const auto& record) {
            if (record && record->callTime() != time) {
                change(record, [&](auto& target) { target.setCallTime(time); });
                ++m_storedCount;
            }
        };
        switch (display.storeOn) {
            case Store::Member:
                apply(call);
                break;
            case Store::Line:
                apply(line);
                break;
            case Store::ScheduledDepartment:
                apply(department);
                break;
            case Store::Nowhere:
                break;
        }
    }

    Production& m_production;
    StripBoardDayPtr m_day;
    std::optional<CrewCallChain> m_chain;
    RetainedRecords<ScheduledDepartment> m_departments;
    RetainedRecords<ScheduledDepartmentParticipant> m_assignments;
    RetainedRecords<ScheduledParticipant> m_calls;
    RetainedRecords<ScheduledDepartmentAdditionalCrew> m_lines;
    RetainedRecords<Department> m_records;
    RetainedRecords<Participant> m_people;
    QHash<QString, ScheduledDepartmentPtr> m_departmentByKey;
    QHash<QString, ScheduledParticipantPtr> m_callByKey;
    QHash<QString, ScheduledDepartmentAdditionalCrewPtr> m_lineByKey;
    QHash<QString, ScheduledDepartmentAdditionalCrewPtr> m_lineByTitle;
    // The line each additional-crew assignment fills, worked out once.
    QHash<const ScheduledDepartmentParticipant*, ScheduledDepartmentAdditionalCrewPtr>
        m_lineOfMember;
    UnitOfWork m_work;
    std::vector<RecordPtr> m_changed;
    std::unordered_set<const Record*> m_changedRecords;
    NotedKeys m_changedCalls;
    NotedKeys m_changedLines;
    NotedKeys m_changedDepartments;
    size_t m_storedCount = 0;
};

// Where the key's live record is: its live scheduled department and that department's day.
struct KeyPlace {
    QString dayUUID;  // "" when the key names no live record
    QString scheduledDepartmentUUID;
};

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
        case CrewCallKey::Kind::Department:
            departmentUUID = key.uuid;
            break;
    }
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
    ScheduledDepartmentParticipantPtr member;
    ScheduledParticipantPtr call;
    ScheduledDepartmentAdditionalCrewPtr line;
    ScheduledDepartmentPtr department;
};

Target targetOf(const DayCrew& day, const CrewCallKey& key) {
    Target target;
    switch (key.kind) {
        case CrewCallKey::Kind::Member:
            target.member = day.assignment(key.uuid);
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

bool found(const Target& target) {
    return target.call || target.line || target.department;
}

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
    DayCrew day(production, place.dayUUID,
                reach == Reach::Department ? place.scheduledDepartmentUUID : QString());
    if (!day.hasDay()) {
        return CrewCallEdit::NotFound;
    }
    const Target target = targetOf(day, key);
    if (!found(target)) {
        return CrewCallEdit::NotFound;
    }
    if (!change(day, target)) {
        return day.refuse();
    }
    return day.finish();
}

// Runs the same setter on whichever record the target holds.
template <class Setter>
void setOnTarget(DayCrew& day, const Target& target, Setter&& setter) {
    if (target.call) {
        day.change(target.call, setter);
    } else if (target.line) {
        day.change(target.line, setter);
    } else {
        day.change(target.department, setter);
    }
}

bool offeredCode(qint64 code) {
    return code == kCrewCallAsLevelAbove || (code >= kCrewCallOnCall && code <= kCrewCallOwnTime);
}

// After a department's second time changed: its regular crew look one level up.
void regularCrewFollowSecondTime(DayCrew& day, const ScheduledDepartmentPtr& department) {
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
    if (target.department) {
        regularCrewFollowSecondTime(day, target.department);
    } else if (target.call && target.member->additionalCrewFlag() == 0 &&
               target.call->secondTimePlusMinus() == 0) {
        day.followDepartmentSecondTime(
            target.call, day.department(target.member->scheduledDepartmentUUID()).get());
    }
}

struct DragFields {
    enum class Kind { None, Member, Line } kind = Kind::None;
    QString key;
    QString dayUUID;
    QString callUUID;
};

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
    if (drag.dayUUID != day.dayUUID()) {
        return nullptr;
    }
    if (drag.kind == DragFields::Kind::Line) {
        return day.line(drag.key);
    }
    const auto dragged = drag.kind == DragFields::Kind::Member ? day.assignment(drag.key) : nullptr;
    const auto call = dragged ? day.call(dragged->scheduledParticipantUUID()) : nullptr;
    return call && call->scheduledParticipantUUID() == drag.callUUID ? call : nullptr;
}

// The record a drop on a crew member would link, or null with the drop refused.
RecordPtr linkedRecordOfDrop(const DayCrew& day, const ScheduledDepartmentParticipant& target,
                             const DragFields& drag) {
    const auto targetCall = day.call(target.scheduledParticipantUUID());
    const RecordPtr dragged = draggedRecordOfDay(day, drag);
    if (!targetCall || !dragged || targetCall->participantUUID().isEmpty()) {
        return nullptr;
    }
    const QString targetPerson = targetCall->participantUUID();
    if (const auto line = std::dynamic_pointer_cast<ScheduledDepartmentAdditionalCrew>(dragged)) {
        // A member who follows the line would follow themself through it.
        const auto targetLine = day.lineOf(target);
        const bool follows = targetCall->callSheetTimeType() == kCrewCallAsLevelAbove ||
                             targetCall->callSheetTimeType() == 0;
        return targetLine == line && follows ? nullptr : dragged;
    }
    const auto call = std::static_pointer_cast<ScheduledParticipant>(dragged);
    if (drag.key == target.scheduledDepartmentParticipantUUID() ||
        call->participantUUID() == targetPerson ||
        day.chain().crewLinkLeadsTo(targetPerson, call->participantUUID())) {
        return nullptr;
    }
    return call;
}

// Gives the dragged call or line the link code and key.
void linkDragged(DayCrew& day, const RecordPtr& dragged, qint64 code, const QString& linkUUID) {
    const auto link = [&](auto& record) {
        record.setCallSheetTimeType(code);
        record.setCallLinkToUUID(linkUUID);
    };
    if (auto call = std::dynamic_pointer_cast<ScheduledParticipant>(dragged)) {
        day.change(call, link);
    } else if (auto line = std::dynamic_pointer_cast<ScheduledDepartmentAdditionalCrew>(dragged)) {
        day.change(line, link);
    }
}

// The live cast row of the key; null for none.
ScheduledActorPtr castRowOf(Production& production, const QString& scheduledActorUUID) {
    const auto actor = getRecordForUUID<ScheduledActor>(production, scheduledActorUUID);
    return actor && actor->deletedFlag() == 0 && !actor->actorUUID().isEmpty() ? actor : nullptr;
}

}  // namespace

CrewCallEdit setCrewCallType(Production& production, const CrewCallKey& key, qint64 code) {
    if (!offeredCode(code)) {
        return CrewCallEdit::Refused;
    }
    return editKey(production, key, [&](DayCrew& day, const Target& target) {
        setOnTarget(day, target, [&](auto& record) { record.setCallSheetTimeType(code); });
        return true;
    });
}

CrewCallEdit setCrewCallMinutes(Production& production, const CrewCallKey& key, qint64 minutes) {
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
    return editKey(production, key, [&](DayCrew& day, const Target& target) {
        setOnTarget(day, target, [&](auto& record) { record.setCallTime(time); });
        return true;
    });
}

CrewCallEdit setCrewSecondTimeMinutes(Production& production, const CrewCallKey& key,
                                      qint64 minutes) {
    return editKey(production, key, [&](DayCrew& day, const Target& target) {
        const QString call = displayedCall(day, target).storedTime();
        const QString second = minutes == 0 ? QString() : crewCallTimeAfter(call, minutes);
        setOnTarget(day, target, [&](auto& record) {
            record.setSecondTimePlusMinus(minutes);
            record.setSecondTime(second);
        });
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
        qint64 minutes = 0;
        if (!time.isEmpty()) {
            const auto fromCall =
                minutesFromTimeOfDay(time, displayedCall(day, target).storedTime());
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
        if (target.call) {
            return true;
        }
        const QString departmentUUID = target.line ? target.line->scheduledDepartmentUUID()
                                                   : target.department->scheduledDepartmentUUID();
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
    const QString callTime = ownCall ? QString() : time;
    return editKey(production, {CrewCallKey::Kind::Department, scheduledDepartmentUUID},
                   [&](DayCrew& day, const Target&) {
                       for (const auto& member : day.assignments()) {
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
            const RecordPtr linked = linkedRecordOfDrop(day, *target.member, dragFields(dragText));
            if (!linked) {
                return false;
            }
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
    return day.hasDay() && draggedRecordOfDay(day, dragFields(dragText)) != nullptr;
}

CrewCallEdit linkCrewToActor(Production& production, const QString& targetScheduledActorUUID,
                             const QString& dragText) {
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
    linkDragged(day, dragged, kCrewCallLinkedToActor, actor->actorUUID());
    return day.finish();
}

CrewCallEdit storeCrewCallsOfDay(Production& production, const QString& stripBoardDayUUID) {
    DayCrew day(production, stripBoardDayUUID);
    if (!day.hasDay()) {
        return CrewCallEdit::NotFound;
    }
    return day.finish();
}

}  // namespace kestrin
