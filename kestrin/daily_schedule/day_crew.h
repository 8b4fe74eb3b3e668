// The day's crew rows that a crew call edit holds while it runs, with the unit of work that writes
// them: the calls, lines and scheduled departments of the day (or of one department), their
// look-ups, and the resolving of every call through the chain before commit. The crew call edits
// are its one user.

#pragma once

#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/daily_schedule/crew_call_chain.h"
#include "kestrin/daily_schedule/crew_calls_stored.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scheduled_department_participant.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

namespace kestrin {

// The day's crew rows, held while an edit runs, with the unit that writes them. An edit of one
// scheduled department's rows holds that department's crew only, unless something else of the
// day may follow them; then, as for every other edit, the whole day's crew is held.
// Main thread only; lives for one edit.
class DayCrew {
public:
    DayCrew(Production& production, const QString& stripBoardDayUUID,
            const QString& scheduledDepartmentUUID = QString());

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
    ScheduledDepartmentParticipantPtr assignment(const QString& key) const;
    // The line an additional-crew assignment fills; null for regular crew.
    ScheduledDepartmentAdditionalCrewPtr lineOf(const ScheduledDepartmentParticipant& member) const;
    const RecordList<ScheduledDepartmentParticipant>& assignments() const {
        return m_assignments.list();
    }
    const RecordList<ScheduledDepartmentAdditionalCrew>& lines() const { return m_lines.list(); }

    CrewCallDisplay memberDisplay(const ScheduledDepartmentParticipant& member) const;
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

    void noteChanged(const ScheduledParticipant& call);
    void noteChanged(const ScheduledDepartmentAdditionalCrew& line);
    void noteChanged(const ScheduledDepartment& department);

    // A regular member without a second time of its own takes the department's.
    void followDepartmentSecondTime(const ScheduledParticipantPtr& call,
                                    const ScheduledDepartment* department);
    // A member's second time, the member touched only when it changes.
    void setSecondTime(const ScheduledParticipantPtr& call, qint64 minutes, const QString& time);

    // Resolves every call of the day and stores each where the chain keeps it, until a pass
    // changes nothing (links read the calls an earlier pass stored).
    void resolveAll();

    CrewCallEdit finish();

    CrewCallEdit refuse();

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

    void retainDay();

    // Every live call of the day, as the chain looks links up in them; `held` for an edit of the
    // pane's rows, which holds them.
    void retainCallsOfDay(bool held = false);

    // The live scheduled department of the day with its crew and lines, beside the day's calls;
    // false, holding the calls only, when a call or a line of the day outside it may follow its
    // crew's calls, or when the file can't be read.
    bool retainDepartment(const QString& scheduledDepartmentUUID);

    bool retainDepartmentCrew(const QString& scheduledDepartmentUUID);

    // The look-ups of the rows held, their order, and the people crew links hang on.
    void index();

    ScheduledDepartmentAdditionalCrewPtr lineByTitle(
        const ScheduledDepartmentParticipant& member) const;

    void store(const CrewCallDisplay& display, const ScheduledParticipantPtr& call,
               const ScheduledDepartmentAdditionalCrewPtr& line,
               const ScheduledDepartmentPtr& department);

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

}  // namespace kestrin
