// The crew pane's notes and titles of a shoot day.

#include "kestrin/crew/scheduled_crew_day_reads.h"

#include "kestrin/core/finder_text.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/platform/logging.h"

namespace kestrin {

namespace {

// The live additional-crew lines of the day's live scheduled departments, as a join that selects
// the line's `column`.
#define TARVO_LINES_OF_DAY(column)                                                             \
    "SELECT tblScheduledDepartmentAdditionalCrew." column                                      \
    " FROM tblScheduledDepartmentAdditionalCrew INNER JOIN tblScheduledDepartment ON "         \
    "tblScheduledDepartment.ScheduledDepartmentUUID = "                                        \
    "tblScheduledDepartmentAdditionalCrew.ScheduledDepartmentUUID WHERE "                      \
    "tblScheduledDepartment.StripBoardDayUUID = ? AND tblScheduledDepartment.DeletedFlag = 0 " \
    "AND tblScheduledDepartmentAdditionalCrew.DeletedFlag = 0"

// The placeholders bind in the order owner, day, day: the owner stands in the privacy test, and
// the two branches of the union need the day once each. A note with PrivateFlag 1 matches only
// when its owner is the one given. UNION ALL may leave repeats in the key set, which cannot repeat
// a note because IN only tests membership.
const FinderText kCrewNotesOfDayForOwner(
    "SELECT NoteUUID FROM tblNote WHERE (PrivateFlag = 0 OR (PrivateFlag = 1 AND NoteOwnerUUID = "
    "?)) AND EntityUUID IN (SELECT ScheduledDepartmentUUID FROM tblScheduledDepartment WHERE "
    "StripBoardDayUUID = ? AND DeletedFlag = 0 UNION ALL " TARVO_LINES_OF_DAY(
        "ScheduledDepartmentAdditionalCrewUUID") ")");

#undef TARVO_LINES_OF_DAY

// Sharing data: status 3 (sharing) or 99 (accepted).
const FinderText kCrewPeopleOfDay(
    "SELECT tblScheduledParticipant.ScheduledParticipantUUID, tblParticipant.FirstName, "
    "tblParticipant.LastName, tblParticipant.DeletedFlag = 0, "
    "tblParticipant.DataSharingStatus IN (3, 99) AND tblParticipant.DeletedFlag = 0, "
    "tblParticipant.HeadShotAttachmentUUID FROM "
    "tblScheduledParticipant JOIN tblParticipant ON tblParticipant.ParticipantUUID = "
    "tblScheduledParticipant.ParticipantUUID WHERE tblScheduledParticipant.StripBoardDayUUID = ? "
    "AND tblScheduledParticipant.DeletedFlag = 0");

}  // namespace

void retainScheduledCrewNotesForStripBoardDayUUIDNoteOwnerUUID(Production& production,
                                                               RecordList<Note>& list,
                                                               const QString& stripBoardDayUUID,
                                                               const QString& noteOwnerUUID) {
    // The order must follow the placeholders of the query text; putting the day first would
    // compare it with NoteOwnerUUID.
    retainRecordsFromRows(production, list, kCrewNotesOfDayForOwner,
                          {noteOwnerUUID, stripBoardDayUUID, stripBoardDayUUID});
}

void retainDepartmentParticipantTitlesOf(
    Production& production, RecordList<DepartmentParticipantTitle>& list,
    const RecordList<ScheduledDepartmentParticipant>& assignments,
    const RecordList<ScheduledDepartmentAdditionalCrew>& lines) {
    QStringList keys = distinctKeysOf(
        assignments, &ScheduledDepartmentParticipant::departmentParticipantTitleUUID);
    // Adds the lines' titles to those of the assignments without repeats. Assignments naming T1
    // and T2 and lines naming T2 and T3 give T1, T2, T3, so T2 is asked for once.
    for (const QString& key : distinctKeysOf(
             lines, &ScheduledDepartmentAdditionalCrew::departmentParticipantTitleUUID)) {
        if (!keys.contains(key)) {
            keys.append(key);
        }
    }
    retainRecordsForKeys(production, list, keys);
}

QHash<QString, ScheduledCrewPerson> scheduledCrewPeopleForStripBoardDayUUID(
    Production& production, const QString& stripBoardDayUUID) {
    QHash<QString, ScheduledCrewPerson> people;
    // Columns are read by position, so the select list and these indexes must change together.
    // Columns 3 and 4 are conditions worked out in SQL, which give 1 when true. The query does not
    // filter on the person's DeletedFlag, so a live call of a deleted person still gets an entry,
    // with live and sharesData false. A person with status 99 who is not deleted gets both marks.
    const bool read = forEachRowOfQuery(
        production, kCrewPeopleOfDay, {stripBoardDayUUID}, [&](const Statement& row) {
            people.insert(
                row.columnText(0),
                {fullNameFromNames(row.columnText(1), row.columnText(2)), row.columnInteger(3) == 1,
                 row.columnInteger(4) == 1, row.columnText(5)});
        });
    if (!read) {
        // The failure reaches the caller only as a map with entries lacking, not as an error
        // value. The message is fetched straight away because SQLite keeps just the latest error
        // of a connection.
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error: %1").arg(sqliteMessage(production.database()));
    }
    return people;
}

QSet<QString> dataSharingScheduledDepartmentUUIDsOf(
    const RecordList<ScheduledDepartmentParticipant>& assignments,
    const QHash<QString, ScheduledCrewPerson>& peopleByCall) {
    QSet<QString> departments;
    for (const auto& assignment : assignments) {
        // A call without an entry in the map yields a default ScheduledCrewPerson, whose
        // sharesData is false, so the assignment is passed over. value() does not add the lacking
        // key to the map.
        if (assignment->deletedFlag() == 0 &&
            peopleByCall.value(assignment->scheduledParticipantUUID()).sharesData) {
            departments.insert(assignment->scheduledDepartmentUUID());
        }
    }
    return departments;
}

}  // namespace kestrin
