// Finders of unit memberships (UnitParticipant): the memberships of a unit, a department or a
// person, those holding a role or one of the two flags, one membership for a person, and the crew
// name lists printed on call sheets and production reports. Retains hand out live memberships
// only and set no order; single look-ups count no use.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/unit_participant.h"

#include <QString>
#include <QStringList>

namespace kestrin {

void retainUnitParticipantsForUnitUUID(Production& production, RecordList<UnitParticipant>& list,
                                       const QString& unitUUID);
void retainUnitParticipantsForUnitUUIDForDepartmentUUID(Production& production,
                                                        RecordList<UnitParticipant>& list,
                                                        const QString& unitUUID,
                                                        const QString& departmentUUID);
void retainUnitParticipantsForParticipantUUID(Production& production,
                                              RecordList<UnitParticipant>& list,
                                              const QString& participantUUID);
void retainUnitParticipantsForParticipantUUIDInUnitUUID(Production& production,
                                                        RecordList<UnitParticipant>& list,
                                                        const QString& participantUUID,
                                                        const QString& unitUUID);
// The memberships of the unit with a live role row of the code; each once.
void retainUnitParticipantsForUnitUUIDWithUnitRoleType(Production& production,
                                                       RecordList<UnitParticipant>& list,
                                                       const QString& unitUUID,
                                                       qint64 unitRoleType);
// The participant's memberships in the unit that hold a live department-head role.
void retainUnitParticipantsForParticipantUUIDAsDepartmentHeadInUnitUUID(
    Production& production, RecordList<UnitParticipant>& list, const QString& participantUUID,
    const QString& unitUUID);
// The live memberships of every unit with RecurringFlag 1 (carried into a new episode).
void retainRecurringUnitParticipants(Production& production, RecordList<UnitParticipant>& list);
// The live memberships of the unit with AddToAllStripsFlag 1.
void retainAddToAllStripsUnitParticipantsForUnitUUID(Production& production,
                                                     RecordList<UnitParticipant>& list,
                                                     const QString& unitUUID);

// The membership the query gives last among the person's live memberships (in any unit; in the
// unit; in the unit and department; with the title too); null when none.
UnitParticipantPtr getUnitParticipantForParticipantUUID(Production& production,
                                                        const QString& participantUUID);
UnitParticipantPtr getUnitParticipantForParticipantUUIDForUnitUUID(Production& production,
                                                                   const QString& participantUUID,
                                                                   const QString& unitUUID);
UnitParticipantPtr getUnitParticipantForParticipantUUIDForUnitUUIDForDepartmentUUID(
    Production& production, const QString& participantUUID, const QString& unitUUID,
    const QString& departmentUUID);
UnitParticipantPtr
getUnitParticipantForParticipantUUIDForUnitUUIDForDepartmentUUIDForDepartmentParticipantTitleUUID(
    Production& production, const QString& participantUUID, const QString& unitUUID,
    const QString& departmentUUID, const QString& departmentParticipantTitleUUID);

// The full names of the title's holders in the unit and of its above-the-line holders, each
// person once, by name (the file creator first), joined by ", "; "" for none.
QString unitParticipantNamesForUnitUUIDForDepartmentParticipantTitleUUID(
    Production& production, const QString& unitUUID, const QString& departmentParticipantTitleUUID);
// The same over several units, without the above-the-line holders.
QString unitParticipantNamesForUnitsForDepartmentParticipantTitleUUID(
    Production& production, const QStringList& unitUUIDs,
    const QString& departmentParticipantTitleUUID);
// One entry per membership of the title in the unit (a person with two is listed twice), by name,
// each "Full Name" with " <phone>" when there is one, joined by ", ".
QString unitParticipantNamesWithPhoneNumbersForUnitUUIDForDepartmentParticipantTitleUUID(
    Production& production, const QString& unitUUID, const QString& departmentParticipantTitleUUID);
// The title's above-the-line holders, then its holders in the unit by CallSheetSortOrder, each
// once. The records carry no use for the caller.
RecordList<Participant> participantsForUnitUUIDForDepartmentParticipantTitleUUID(
    Production& production, const QString& unitUUID, const QString& departmentParticipantTitleUUID);

}  // namespace kestrin
