// What a shoot day's crew pane lists, read for the whole day at once: the notes of its scheduled
// departments and of their additional-crew lines, the titles of its crew and lines, and the name
// and data-sharing mark of the person of each crew assignment.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/record.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/note.h"
#include "kestrin/records/scheduled_department_additional_crew.h"
#include "kestrin/records/scheduled_department_participant.h"

#include <QHash>
#include <QSet>
#include <QString>

namespace kestrin {

// The live notes of the day's live scheduled departments and of their live additional-crew lines
// that are public or private to the owner, one use each; unordered.
void retainScheduledCrewNotesForStripBoardDayUUIDNoteOwnerUUID(Production& production,
                                                               RecordList<Note>& list,
                                                               const QString& stripBoardDayUUID,
                                                               const QString& noteOwnerUUID);

// The live titles of these crew assignments and additional-crew lines (the day's, which the
// caller holds), one use each, read in one query; unordered.
void retainDepartmentParticipantTitlesOf(
    Production& production, RecordList<DepartmentParticipantTitle>& list,
    const RecordList<ScheduledDepartmentParticipant>& assignments,
    const RecordList<ScheduledDepartmentAdditionalCrew>& lines);

// What a crew row shows of the person of a live crew call of the day.
struct ScheduledCrewPerson {
    QString fullName;         // as fullName gives it
    bool live = false;        // the person is not deleted
    bool sharesData = false;  // a live person sharing data (status 3 or 99)
    QString headShotAttachmentUUID;
};

// By ScheduledParticipantUUID; one query of the columns the rows show. Empty, logged, when SQLite
// refuses the query.
QHash<QString, ScheduledCrewPerson> scheduledCrewPeopleForStripBoardDayUUID(
    Production& production, const QString& stripBoardDayUUID);
// The scheduled departments of the live assignments (of any kind) whose crew call's person
// shares data.
QSet<QString> dataSharingScheduledDepartmentUUIDsOf(
    const RecordList<ScheduledDepartmentParticipant>& assignments,
    const QHash<QString, ScheduledCrewPerson>& peopleByCall);

}  // namespace kestrin
