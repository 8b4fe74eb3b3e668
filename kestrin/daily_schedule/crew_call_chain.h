// The call of a crew member, an additional-crew line or a scheduled department on one shoot day,
// resolved from the chain of call-time codes: the member's own, the line's (for a member filling
// a line), the scheduled department's, then the department record's. A resolved call is a time
// of day ("HH:mm:ss"), on call, a substitute phrase, or nothing. Formatting is the caller's: the
// printed sheet compresses it, the rows show it in the user's style.
//
// A linked call (codes 20 and 21) is the base plus the record's minutes; a base that is missing
// (no make-up time, no call, no call on the day) gives no time, never the clock's, and a chain of
// crew links that leads back to where it started gives no time either.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/record.h"
#include "kestrin/records/department.h"
#include "kestrin/records/scheduled_department.h"
#include "kestrin/records/scheduled_department_additional_crew.h"
#include "kestrin/records/scheduled_participant.h"
#include "kestrin/records/strip_board_day.h"

#include <QHash>
#include <QString>
#include <optional>

namespace kestrin {

// The codes shared by crew, additional crew, scheduled departments and departments.
inline constexpr qint64 kCrewCallOnCall = 1;
inline constexpr qint64 kCrewCallCrewCall = 2;
inline constexpr qint64 kCrewCallShootingCall = 3;
inline constexpr qint64 kCrewCallOwnTime = 4;
inline constexpr qint64 kCrewCallPhrase = 5;  // department records only
inline constexpr qint64 kCrewCallAsLevelAbove = 10;
inline constexpr qint64 kCrewCallLinkedToActor = 20;
inline constexpr qint64 kCrewCallLinkedToCrewMember = 21;

struct CrewCall {
    enum class Kind { None, Time, OnCall, Phrase };
    Kind kind = Kind::None;
    QString text;  // "HH:mm:ss" for a time, the phrase for a phrase

    // The form kept in a record's CallTime: the time, or "" for every other kind.
    QString storedTime() const { return kind == Kind::Time ? text : QString(); }
    bool operator==(const CrewCall&) const = default;
};

enum class CrewCallLevel { Member, Line, ScheduledDepartment, Department };

// How a row shows and keeps its call.
struct CrewCallDisplay {
    enum class Store { Nowhere, Member, Line, ScheduledDepartment };

    CrewCall call;
    CrewCallLevel level = CrewCallLevel::Member;  // the level whose code decided
    qint64 code = 0;                              // that level's code
    bool minutesShown = false;
    qint64 minutes = 0;
    bool minutesEditable = false;  // an input rather than a label (before the user's rights)
    bool timeShown = true;
    bool timeEditable = false;
    // On call (or a phrase, outside additional-crew lines): the second time is cleared.
    bool clearsSecondTime = false;
    // The linked actor's call-sheet name or crew member's full name; "" when not linked.
    QString linkedName;
    Store storeOn = Store::Nowhere;
};

// Main thread (reads the production). Made for one shoot day; reads its calls once.
class CrewCallChain {
public:
    CrewCallChain(Production& production, const StripBoardDay& day);

    // The printed sheet's rule: the record's code as stored, then the scheduled department's,
    // then the department record's; no line level, no phrase.
    CrewCall printedCall(qint64 code, qint64 minutes, const QString& ownTime,
                         const QString& linkUUID, const ScheduledDepartment* department) const;

    // A crew member's row; `line` is the line the member fills (null for regular crew). A stored
    // code 0 counts as 10.
    CrewCallDisplay memberCall(const ScheduledParticipant& member,
                               const ScheduledDepartmentAdditionalCrew* line,
                               const ScheduledDepartment* department) const;
    CrewCallDisplay lineCall(const ScheduledDepartmentAdditionalCrew& line,
                             const ScheduledDepartment* department) const;
    CrewCallDisplay departmentCall(const ScheduledDepartment& department) const;

    // Whether the chain of code-21 links of the day, followed from the crew member
    // `participantUUID`, reaches the crew member `startUUID` (who would then follow themself).
    bool crewLinkLeadsTo(const QString& participantUUID, const QString& startUUID) const;

    const QString& stripBoardDayUUID() const { return m_stripBoardDayUUID; }
    // The day's crew calls, for a caller that holds them: crew links then look the calls up here
    // (each person's first, in the list's order) instead of in the file.
    void setDayCalls(const RecordList<ScheduledParticipant>& calls);
    // The full names of the day's live crew by ParticipantUUID, for a caller that has read them:
    // a crew link to one of them takes the name from here instead of reading the person.
    void setDayPeople(const QHash<QString, QString>& namesByPerson);

private:
    // Codes 1 to 4 of any level: false for the others.
    bool commonCall(qint64 code, qint64 minutes, const QString& ownTime, CrewCall* call) const;
    CrewCall linkedCall(qint64 code, qint64 minutes, const QString& linkUUID,
                        const QString& ownParticipantUUID, QString* linkedName,
                        bool* linkExists) const;
    // A level whose record holds the code itself (a member, a line); `editable` for the row's own
    // record; `store` where a time it makes is kept.
    void ownLevel(CrewCallLevel level, qint64 code, qint64 minutes, const QString& ownTime,
                  const QString& linkUUID, const QString& ownParticipantUUID, bool editable,
                  CrewCallDisplay::Store store, CrewCallDisplay& display) const;
    void scheduledDepartmentLevel(const ScheduledDepartment* department,
                                  CrewCallDisplay::Store store, CrewCallDisplay& display) const;
    void departmentLevel(const ScheduledDepartment& department, CrewCallDisplay& display) const;
    DepartmentPtr departmentOf(const ScheduledDepartment& department) const;
    // The person's live call of the day; null for none.
    ScheduledParticipantPtr callOfPerson(const QString& participantUUID) const;

    Production& m_production;
    QString m_stripBoardDayUUID;
    // The day's calls as seconds since midnight, read once.
    std::optional<qint64> m_crewCall;
    std::optional<qint64> m_shootingCall;
    std::optional<QHash<QString, ScheduledParticipantPtr>> m_callsByPerson;
    QHash<QString, QString> m_namesByPerson;
};

// The time of day `minutes` after the "HH:mm:ss" base (before it when negative); "" for an empty
// or unreadable base.
QString crewCallTimeAfter(const QString& base, qint64 minutes);

}  // namespace kestrin
