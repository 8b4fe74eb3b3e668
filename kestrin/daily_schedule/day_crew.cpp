// The day's crew held for one crew call edit: what it reads, how it indexes the rows, and how
// it resolves and stores every call before commit.

#include "kestrin/daily_schedule/day_crew.h"

#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/crew/scheduled_additional_crew_repository.h"
#include "kestrin/crew/scheduled_department_participant_repository.h"
#include "kestrin/crew/scheduled_department_repository.h"
#include "kestrin/crew/scheduled_participant_repository.h"
#include "kestrin/daily_schedule/department_crew_reads.h"

#include <algorithm>

namespace kestrin {

namespace {

using Store = CrewCallDisplay::Store;

// Builds the look-up key of a line from two keys, so department `d1` and title `t9` give `d1/t9`.
// index() files lines under it and lineByTitle() asks with it, so both must go through here.
QString lineKey(const QString& scheduledDepartmentUUID, const QString& titleUUID) {
    return scheduledDepartmentUUID + QLatin1Char('/') + titleUUID;
}

}  // namespace

DayCrew::DayCrew(Production& production, const QString& stripBoardDayUUID,
                 const QString& scheduledDepartmentUUID)
    : m_production(production),
      m_departments(production),
      m_assignments(production),
      m_calls(production),
      m_lines(production),
      m_records(production),
      m_people(production),
      m_work(production) {
    // Without a day both m_day and m_chain stay empty and nothing is read. dayUUID(), chain(),
    // resolveAll() and finish() dereference them, so a caller has to ask hasDay() first.
    if (stripBoardDayUUID.isEmpty() || !getStripBoardDayForUUID(production, stripBoardDayUUID)) {
        return;
    }
    // The day's calls as the file holds them.
    m_day = loadRecord<StripBoardDay>(production, stripBoardDayUUID);
    m_chain.emplace(production, *m_day);
    // The narrow read is tried first. When it answers false it has dropped its department rows but
    // may still hold the day's calls, which retainDay() then reuses.
    if (scheduledDepartmentUUID.isEmpty() || !retainDepartment(scheduledDepartmentUUID)) {
        retainDay();
    }
    // Runs after either read, as it works on whichever rows ended up held.
    index();
}

// Searches the held rows only, so after a one-department read an assignment of another department
// gives null.
ScheduledDepartmentParticipantPtr DayCrew::assignment(const QString& key) const {
    for (const auto& assignment : m_assignments) {
        if (assignment->scheduledDepartmentParticipantUUID() == key) {
            return assignment;
        }
    }
    return nullptr;
}

ScheduledDepartmentAdditionalCrewPtr DayCrew::lineOf(
    const ScheduledDepartmentParticipant& member) const {
    if (member.additionalCrewFlag() == 0) {
        return nullptr;
    }
    // The map is keyed by the record's address. A member object that index() did not see, such as
    // another copy of the row, falls back to the look-up by title.
    const auto found = m_lineOfMember.constFind(&member);
    return found != m_lineOfMember.constEnd() ? *found : lineByTitle(member);
}

CrewCallDisplay DayCrew::memberDisplay(const ScheduledDepartmentParticipant& member) const {
    const auto call = this->call(member.scheduledParticipantUUID());
    if (!call) {
        return {};
    }
    // The line is null for regular crew, and the department is null when it is not held; the chain
    // gets both as plain pointers.
    const auto line = lineOf(member);
    return m_chain->memberCall(*call, line.get(),
                               department(member.scheduledDepartmentUUID()).get());
}

void DayCrew::noteChanged(const ScheduledParticipant& call) {
    m_changedCalls.add(call.scheduledParticipantUUID());
}

void DayCrew::noteChanged(const ScheduledDepartmentAdditionalCrew& line) {
    // Several members with the same department and title fill one line, so one change here can
    // note many calls.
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

// Notes the department together with every held member and line under it, whichever of its fields
// changed, because their displays are resolved with the department as input.
void DayCrew::noteChanged(const ScheduledDepartment& department) {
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

void DayCrew::followDepartmentSecondTime(const ScheduledParticipantPtr& call,
                                         const ScheduledDepartment* department) {
    // An offset of 0 means no second time, whatever the time text says. A department at -30 passes
    // on -30 and its time; a null department or one at 0 sets the call to 0 and an empty time.
    const bool has = department && department->secondTimePlusMinus() != 0;
    setSecondTime(call, has ? department->secondTimePlusMinus() : 0,
                  has ? department->secondTime() : QString());
}

void DayCrew::setSecondTime(const ScheduledParticipantPtr& call, qint64 minutes,
                            const QString& time) {
    if (call->secondTimePlusMinus() == minutes && call->secondTime() == time) {
        return;
    }
    change(call, [&](ScheduledParticipant& record) {
        record.setSecondTimePlusMinus(minutes);
        record.setSecondTime(time);
    });
}

void DayCrew::resolveAll() {
    // The upper bound ends the loop even if links run in a circle and keep changing each other.
    // With 10 calls and 3 lines it is 15 passes; normally a pass that stores nothing returns
    // earlier.
    const size_t passes = 2 + m_calls.size() + m_lines.size();
    for (size_t pass = 0; pass < passes; ++pass) {
        const size_t before = m_storedCount;
        // Departments go first, then lines, then members: a line is resolved with its department
        // and a member with both, so a new department time can reach its crew within the same
        // pass.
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
            // Clearing excludes following, otherwise the department's second time would come
            // straight back. A regular member with an offset of its own, say -15, keeps it even
            // when the department has -30; only an offset of 0 takes the department's.
            if (display.clearsSecondTime) {
                setSecondTime(call, 0, QString());
            } else if (member->additionalCrewFlag() == 0 && call->secondTimePlusMinus() == 0) {
                followDepartmentSecondTime(call,
                                           department(member->scheduledDepartmentUUID()).get());
            }
        }
        // Only call times written by store() are counted, so a second time set during the pass
        // does not ask for another one.
        if (m_storedCount == before) {
            return;
        }
    }
}

CrewCallEdit DayCrew::finish() {
    // Must come before the save: resolving adds further records to m_changed and further keys to
    // the three noted lists, and these are what gets saved and announced.
    resolveAll();
    return saveAndAnnounceCrewCalls(m_work, m_changed, m_day->stripBoardDayUUID(),
                                    m_changedCalls.keys, m_changedLines.keys,
                                    m_changedDepartments.keys);
}

CrewCallEdit DayCrew::refuse() {
    // Takes back what change() touched in the unit, and skips the resolving, saving and announcing
    // of finish().
    m_work.rollback();
    return CrewCallEdit::Refused;
}

void DayCrew::retainDay() {
    const QString& dayUUID = m_day->stripBoardDayUUID();
    retainScheduledDepartmentsForStripBoardDayUUID(m_production, m_departments.list(), dayUUID);
    // The department records the chain reads for every member, held so it finds them.
    retainRecordsForKeys(
        m_production, m_records.list(),
        distinctKeysOf(m_departments.list(), &ScheduledDepartment::departmentUUID));
    retainScheduledDepartmentParticipantsForStripBoardDayUUID(m_production, m_assignments.list(),
                                                              dayUUID);
    // A department's edit that needs the whole day has read the calls already.
    if (m_calls.empty()) {
        retainCallsOfDay();
    }
    retainScheduledDepartmentAdditionalCrewsForStripBoardDayUUID(m_production, m_lines.list(),
                                                                 dayUUID);
}

void DayCrew::retainCallsOfDay(bool held) {
    if (held) {
        retainHeldScheduledParticipantsForStripBoardDayUUID(m_production, m_calls.list(),
                                                            m_day->stripBoardDayUUID());
    } else {
        retainScheduledParticipantsForStripBoardDayUUID(m_production, m_calls.list(),
                                                        m_day->stripBoardDayUUID());
    }
    // The calls are indexed here and not in index(), because retainDepartmentCrew() already needs
    // call() to decide whether the narrow read is enough.
    m_callByKey.reserve(static_cast<qsizetype>(m_calls.size()));
    for (const auto& call : m_calls) {
        m_callByKey.insert(call->scheduledParticipantUUID(), call);
    }
}

bool DayCrew::retainDepartment(const QString& scheduledDepartmentUUID) {
    retainRecordsForKeys(m_production, m_departments.list(), {scheduledDepartmentUUID});
    // The order of the tests matters: front() is only valid once the size is known to be 1, and
    // the crew is read only for a department that belongs to this day.
    const bool held = m_departments.size() == 1 &&
                      m_departments.front()->stripBoardDayUUID() == dayUUID() &&
                      retainDepartmentCrew(scheduledDepartmentUUID);
    if (!held) {
        // Everything but m_calls and m_callByKey is dropped, so retainDay() starts from empty
        // lists yet need not read the calls again.
        m_departments.release();
        m_records.release();
        m_assignments.release();
        m_lines.release();
    }
    return held;
}

bool DayCrew::retainDepartmentCrew(const QString& scheduledDepartmentUUID) {
    retainRecordsForKeys(m_production, m_records.list(), {m_departments.front()->departmentUUID()});
    retainScheduledDepartmentParticipantsForScheduledDepartmentUUIDInRowOrder(
        m_production, m_assignments.list(), scheduledDepartmentUUID);
    // All calls of the day are read even for one department, since a link to it can sit on a call
    // outside it.
    retainCallsOfDay(true);
    retainScheduledDepartmentAdditionalCrewsForScheduledDepartmentUUID(m_production, m_lines.list(),
                                                                       scheduledDepartmentUUID);
    std::unordered_set<const ScheduledParticipant*> held;
    QStringList callKeys;
    QSet<QString> people;
    for (const auto& member : m_assignments) {
        const auto call = this->call(member->scheduledParticipantUUID());
        // A person listed twice shares one call object, so its key and person are gathered once.
        if (call && held.insert(call.get()).second) {
            callKeys.append(call->scheduledParticipantUUID());
            people.insert(call->participantUUID());
        }
    }
    // A call without a person would otherwise put the empty key in the set, and any outside call
    // with an empty link would then seem to follow this crew.
    people.remove(QString());
    for (const auto& call : m_calls) {
        // If this crew includes person `p1` and a call outside it is linked to `p1`, that call may
        // move with the edit, so the whole day is needed. Linked calls inside the crew are held
        // anyway and do not count.
        if (call->callSheetTimeType() == kCrewCallLinkedToCrewMember &&
            !held.contains(call.get()) && people.contains(call->callLinkToUUID())) {
            return false;
        }
    }
    const auto follows =
        dayCrewOutsideDepartmentFollows(m_production, scheduledDepartmentUUID, dayUUID(), callKeys,
                                        QStringList(people.begin(), people.end()));
    // A failed read has no value and counts as being followed, which leads to the wider read of
    // the whole day.
    return follows && !*follows;
}

void DayCrew::index() {
    for (const auto& department : m_departments) {
        m_departmentByKey.insert(department->scheduledDepartmentUUID(), department);
    }
    m_chain->setDayCalls(m_calls.list());
    for (const auto& line : m_lines) {
        m_lineByKey.insert(line->scheduledDepartmentAdditionalCrewUUID(), line);
        // When two lines share a department and title, the one held later replaces the earlier in
        // this map, and members of that title fill it. m_lineByKey still finds both.
        m_lineByTitle.insert(
            lineKey(line->scheduledDepartmentUUID(), line->departmentParticipantTitleUUID()), line);
    }
    QSet<const ScheduledDepartmentParticipant*> linked;
    for (const auto& member : m_assignments) {
        if (member->additionalCrewFlag() != 0) {
            // Needs m_lineByTitle complete, hence after the loop over the lines. A member without
            // a matching line is stored with null, so lineOf() answers null without looking again.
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
                         // The flag decides before the link does: a linked regular member still
                         // comes ahead of unlinked additional crew. Equal members keep the order
                         // they were read in, as the sort is stable.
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
    // Many rows may hang on one person and some links may be blank, so the list is reduced to
    // distinct, non-empty keys before the read.
    linkedPeople.removeDuplicates();
    linkedPeople.removeAll(QString());
    retainRecordsForKeys(m_production, m_people.list(), linkedPeople);
}

ScheduledDepartmentAdditionalCrewPtr DayCrew::lineByTitle(
    const ScheduledDepartmentParticipant& member) const {
    return m_lineByTitle.value(
        lineKey(member.scheduledDepartmentUUID(), member.departmentParticipantTitleUUID()));
}

void DayCrew::store(const CrewCallDisplay& display, const ScheduledParticipantPtr& call,
                    const ScheduledDepartmentAdditionalCrewPtr& line,
                    const ScheduledDepartmentPtr& department) {
    const QString time = display.call.storedTime();
    const auto apply = [&](const auto& record) {
        // The comparison is what lets resolveAll() come to rest; counting a time that is already
        // stored would make every pass look like a change. A null record is skipped, as when
        // additional crew has no line.
        if (record && record->callTime() != time) {
            change(record, [&](auto& target) { target.setCallTime(time); });
            ++m_storedCount;
        }
    };
    // The display, not the kind of row resolved, picks the target: resolving a member can write to
    // its line. resolveAll() passes null for the department there, so a member never writes to
    // that.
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

}  // namespace kestrin
