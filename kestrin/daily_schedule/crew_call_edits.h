// The edits of a shoot day's crew calls, each one unit of work: a call type, minutes, an own
// time, a second time, an asterisk or a colour code on a crew member, an additional-crew line or
// a scheduled department; or a link made by a drop. Every edit ends by resolving the crew calls
// again through the chain and storing each resolved time where the chain keeps it, so members
// follow their department, lines follow theirs and links follow the crew member they hang on: an
// edit of one scheduled department's rows resolves that department's, unless a call elsewhere on
// the day may follow them; a drop, and every such case, resolves the whole day's. The changed
// records are announced after commit (CrewCallChanges::crewCallsStored).

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/daily_schedule/crew_call_chain.h"
#include "kestrin/daily_schedule/crew_calls_stored.h"

#include <QString>
#include <QStringList>

namespace kestrin {

// The record of a crew pane row an edit is for: a member by its ScheduledDepartmentParticipantUUID
// (the call lives on its ScheduledParticipant), a line or a scheduled department by its own key.
struct CrewCallKey {
    enum class Kind { Member, Line, Department };
    Kind kind = Kind::Member;
    QString uuid;
};

// Codes 10 and 1 to 4; links are made by drops only.
CrewCallEdit setCrewCallType(Production& production, const CrewCallKey& key, qint64 code);
CrewCallEdit setCrewCallMinutes(Production& production, const CrewCallKey& key, qint64 minutes);
// An own time, "HH:mm:ss" or "" (cleared); any other text is refused.
CrewCallEdit enterCrewCallTime(Production& production, const CrewCallKey& key, const QString& time);
// Minutes of the second time after the call; 0 clears the record's own second time, and a member
// outside lines then takes the department's.
CrewCallEdit setCrewSecondTimeMinutes(Production& production, const CrewCallKey& key,
                                      qint64 minutes);
// A second time, "HH:mm:ss" (its minutes from the call, truncated toward zero; refused while the
// call is no time) or "" (cleared as 0 minutes).
CrewCallEdit enterCrewSecondTime(Production& production, const CrewCallKey& key,
                                 const QString& time);
CrewCallEdit setCrewAsterisk(Production& production, const CrewCallKey& key,
                             const QString& asterisk);
// "" for none. A department's code reaches its regular crew; a line's the members of the lines
// of the same scheduled department.
CrewCallEdit setCrewColorCode(Production& production, const CrewCallKey& key,
                              const QString& colorCodeUUID);

// One call for everyone listed under a scheduled department (its crew and the crew filling its
// lines): with `ownCall` each keeps an own call (OwnCallFlag 1, CallTime ""), otherwise each gets
// `time` ("HH:mm:ss" or "") with OwnCallFlag 0. No call-time code changes, so the chain still
// decides what a member whose code follows another level shows.
CrewCallEdit setScheduledDepartmentCrewCallTime(Production& production,
                                                const QString& scheduledDepartmentUUID,
                                                bool ownCall, const QString& time);

// A crew pane drag text dropped on the crew member of `targetScheduledDepartmentParticipantUUID`:
// "ScheduledDepartmentParticipant:<assignment>:<day>:<call>" or
// "ScheduledDepartmentAdditionalCrew:<line>:<day>". The dragged call or line takes code 21 and
// the target's ParticipantUUID, its minutes kept. Refused: another day's text, the target itself,
// the same person under another department, a link that closes a chain of links back to the
// dragged member, a line dropped on a member who follows that line, a key that names nothing.
CrewCallEdit linkCrewToCrewMember(Production& production,
                                  const QString& targetScheduledDepartmentParticipantUUID,
                                  const QString& dragText);
// Whether the drop would be taken, without writing.
bool crewDropIsAcceptable(Production& production,
                          const QString& targetScheduledDepartmentParticipantUUID,
                          const QString& dragText);

// A crew pane drag text dropped on a cast row: the dragged call or line takes code 20 and the
// row's ActorUUID, its minutes kept, and follows that actor's hair and make-up time. Refused: a
// text of another day than the row's, a key that names nothing; NotFound for a row that is no
// live cast row.
CrewCallEdit linkCrewToActor(Production& production, const QString& targetScheduledActorUUID,
                             const QString& dragText);
bool crewDropOnActorIsAcceptable(Production& production, const QString& targetScheduledActorUUID,
                                 const QString& dragText);

// Resolves and stores every crew call of the day: when a pane opens it, and after the day's crew
// or shooting call changed.
CrewCallEdit storeCrewCallsOfDay(Production& production, const QString& stripBoardDayUUID);

}  // namespace kestrin
