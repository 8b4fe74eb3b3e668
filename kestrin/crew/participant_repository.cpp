/*
 * Answers questions about the participants of a production from its tables: who created the file,
 * who works on a day or in a unit, who stands above or below the line, and whether a person may be
 * deleted or brought back. The list functions pair a fixed query with a retain into the caller's
 * list, and the yes or no functions count rows. Some queries leave soft-deleted people in and
 * others shut them out, so the choice of query is part of each function's meaning. Restoring a
 * person is the one write, and it has to bring both the stored row and any cached object up to
 * date.
 */
#include "kestrin/crew/participant_repository.h"

#include "kestrin/catalogue_tables.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/crew/live_row_count.h"
#include "kestrin/notes/object_forum_repository.h"
#include "kestrin/platform/logging.h"
#include "kestrin/records/call_sheet_approval.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_approval.h"
#include "kestrin/records/strip_board_strip_department_participant.h"
#include "kestrin/records/unit_participant.h"

namespace kestrin {

namespace {

const FinderText kCountDeletedParticipant(
    "SELECT COUNT(ParticipantUUID) FROM tblParticipant WHERE ParticipantUUID = ? AND "
    "DeletedFlag = 1");
// Finds creators whether soft-deleted or not, while the query below wants live rows only.
// retainFileCreator uses this one and getFileOwner the other.
const FinderText kFileCreators(
    "SELECT ParticipantUUID FROM tblParticipant WHERE FileCreatorFlag = 1");
const FinderText kLiveFileCreators(
    "SELECT ParticipantUUID FROM tblParticipant WHERE FileCreatorFlag = 1 AND DeletedFlag = 0");
const FinderText kCountScriptManagers(
    "SELECT COUNT(ParticipantUUID) FROM tblParticipant WHERE ScriptManagerFlag = 1 AND "
    "DeletedFlag = 0");
const FinderText kScheduledForCallSheet(
    "SELECT ParticipantUUID FROM tblScheduledParticipant WHERE StripBoardDayUUID = ? AND "
    "DeletedFlag = 0");
// Goes from the day to its strips, from the strips to their departments, and from those to the
// people assigned, and each of the three links must be live. A person assigned in two departments
// of the day's strips comes back as two rows.
const FinderText kCrewOfStripBoardDay(
    "SELECT tblStripBoardStripDepartmentParticipant.ParticipantUUID FROM "
    "tblStripBoardStripDepartmentParticipant INNER JOIN tblStripDepartment ON "
    "tblStripDepartment.StripDepartmentUUID = "
    "tblStripBoardStripDepartmentParticipant.StripDepartmentUUID INNER JOIN "
    "tblStripBoardDayStrip ON tblStripBoardDayStrip.StripUUID = tblStripDepartment.StripUUID "
    "WHERE tblStripBoardDayStrip.StripBoardDayUUID = ? AND "
    "tblStripBoardStripDepartmentParticipant.DeletedFlag = 0 AND "
    "tblStripDepartment.DeletedFlag = 0 AND tblStripBoardDayStrip.DeletedFlag = 0");
// The memberships are tested with IN rather than joined, so a person with two live memberships of
// the unit still comes back once.
const FinderText kMembersOfUnit(
    "SELECT ParticipantUUID FROM tblParticipant WHERE DeletedFlag = 0 AND ParticipantUUID IN "
    "(SELECT ParticipantUUID FROM tblUnitParticipant WHERE UnitUUID = ? AND DeletedFlag = 0)");
const FinderText kParticipantAboveTheLine(
    "SELECT ParticipantUUID FROM tblParticipant INNER JOIN tblDepartmentParticipantTitle ON "
    "tblDepartmentParticipantTitle.DepartmentParticipantTitleUUID = "
    "tblParticipant.DepartmentParticipantTitleUUID WHERE "
    "tblDepartmentParticipantTitle.AboveTheLineFlag = 1 AND "
    "tblDepartmentParticipantTitle.DeletedFlag = 0 AND tblParticipant.DeletedFlag = 0");
// The title must itself be above the line: the key of a title with flag 0 gives no rows, even when
// people hold it. This is the one participant list here with a set order, that of the call sheet.
const FinderText kAboveTheLineForTitle(
    "SELECT ParticipantUUID FROM tblParticipant INNER JOIN tblDepartmentParticipantTitle ON "
    "tblDepartmentParticipantTitle.DepartmentParticipantTitleUUID = "
    "tblParticipant.DepartmentParticipantTitleUUID WHERE "
    "tblDepartmentParticipantTitle.AboveTheLineFlag = 1 AND "
    "tblDepartmentParticipantTitle.DeletedFlag = 0 AND tblParticipant.DeletedFlag = 0 AND "
    "tblDepartmentParticipantTitle.DepartmentParticipantTitleUUID = ? ORDER BY "
    "tblParticipant.CallSheetSortOrder");
// Needed beside the below-the-line query, whose inner join drops everybody without a title row.
const FinderText kWithoutTitle(
    "SELECT ParticipantUUID FROM tblParticipant WHERE DepartmentParticipantTitleUUID = '' AND "
    "DeletedFlag = 0");
const FinderText kBelowTheLine(
    "SELECT ParticipantUUID FROM tblParticipant INNER JOIN tblDepartmentParticipantTitle ON "
    "tblDepartmentParticipantTitle.DepartmentParticipantTitleUUID = "
    "tblParticipant.DepartmentParticipantTitleUUID WHERE "
    "tblDepartmentParticipantTitle.AboveTheLineFlag = 0 AND "
    "tblDepartmentParticipantTitle.DeletedFlag = 0 AND tblParticipant.DeletedFlag = 0");
// The first three columns are read by position in progressReportParticipants, so their order here
// fixes which text is the name and which the title.
const FinderText kProgressReportParticipants(
    "SELECT FirstName,LastName,tblDepartmentParticipantTitle.Title FROM tblParticipant INNER JOIN "
    "tblDepartmentParticipantTitle ON tblDepartmentParticipantTitle.DepartmentParticipantTitleUUID "
    "= tblParticipant.DepartmentParticipantTitleUUID INNER JOIN tblDepartment ON "
    "tblDepartment.DepartmentUUID = tblDepartmentParticipantTitle.DepartmentUUID WHERE "
    "tblDepartmentParticipantTitle.OskelarIncludeInReportHeaderFlag = 1 AND "
    "tblDepartmentParticipantTitle.DeletedFlag = 0 AND tblDepartment.DeletedFlag = 0 AND "
    "tblParticipant.DeletedFlag = 0 ORDER BY "
    "tblDepartment.SortOrder,tblDepartmentParticipantTitle.SortOrder");

void logRetainError(Production& production) {
    // SQLite keeps the message of the latest call on the connection, so this has to run straight
    // after the failure, before another statement is tried.
    qCWarning(lcKestrinDatabase).noquote() << QStringLiteral("Error retainParticipants:'%1'")
                                                  .arg(sqliteMessage(production.database()));
}

}  // namespace

bool deletedParticipantExistsForParticipantUUID(Production& production,
                                                const QString& participantUUID) {
    // False both for a live participant and for a key the table lacks, so it can't be used to tell
    // whether the person exists.
    return countIsPositive(production, kCountDeletedParticipant, {participantUUID});
}

bool restoreParticipantUUID(Production& production, const QString& participantUUID) {
    // Works on a fresh object read from the file, not on the cached one, so that saving it doesn't
    // also write edits still pending on the cached object.
    auto participant = std::make_shared<Participant>();
    if (!participant->loadFromPrimaryKey(participantUUID, production)) {
        return false;
    }
    participant->setDeletedFlag(0);
    if (!participant->save()) {
        return false;
    }
    // An object the cache still holds must not go on reading as deleted: retains would skip it.
    if (const auto cached = recordForUUID<Participant>(production, participantUUID)) {
        // Read before the setter, which may itself mark the object as changed. An object that was
        // clean is made clean again, since the flag is already in the file; one with pending edits
        // keeps its marks, because clearing them would leave those edits unsaved.
        const bool hadChanges = cached->isDirty();
        cached->setDeletedFlag(0);
        if (!hadChanges) {
            cached->clearDirtyFlags();
        }
    }
    return true;
}

ParticipantPtr retainFileCreator(Production& production) {
    RecordList<Participant> creators;
    // Retains every creator found, though one is wanted; the others are given back below.
    retainRecords(production, creators, Query(kFileCreators));
    if (creators.empty()) {
        return nullptr;
    }
    ParticipantPtr creator = creators.front();
    // The creator is taken out of the list before the release, so its use isn't given back with
    // the rest and passes to the caller.
    creators.erase(creators.begin());
    releaseRecords(production, creators, false);
    return creator;
}

ParticipantPtr getFileOwner(Production& production) {
    const QStringList keys =
        textsForQuery(production, kLiveFileCreators, {}).value_or(QStringList());
    // Differs from retainFileCreator in three ways: a deleted creator doesn't count, the last row
    // is taken instead of the first, and no use is counted for the caller.
    return keys.isEmpty() ? nullptr : getRecordForUUID<Participant>(production, keys.last());
}

bool hasScriptManager(Production& production) {
    return countIsPositive(production, kCountScriptManagers, {});
}

// Refuses at the first reason found, going from cheap tests to queries: an empty key, the current
// user, the file creator, then live rows that name the person, and finally the object forums. A
// check that can't be answered refuses as well, so a database error in the table checks never
// reads as permission to delete.
bool isOKToDeleteParticipantUUID(Production& production, const QString& participantUUID) {
    if (participantUUID.isEmpty()) {
        return false;
    }
    const auto user = production.currentUser();
    if (user && user->participantUUID() == participantUUID) {
        return false;
    }
    const auto participant = getRecordForUUID<Participant>(production, participantUUID);
    // A key without a record isn't refused here; the rows that may still name it decide.
    if (participant && participant->fileCreatorFlag() == 1) {
        return false;
    }
    // In the order the checks are asked; the first row found (or check that fails) ends it.
    const struct {
        // Table and column are paired because the person's key has another name in tblStrip, where
        // it is the strip's owner.
        const TableDef& table;
        int column;
    } checks[] = {
        {tables::tblStrip, Strip::kStripOwnerUUID},
        {tables::tblCallSheetApproval, CallSheetApproval::kParticipantUUID},
        {tables::tblStripBoardApproval, StripBoardApproval::kParticipantUUID},
        {tables::tblStripBoardStripDepartmentParticipant,
         StripBoardStripDepartmentParticipant::kParticipantUUID},
        {tables::tblUnitParticipant, UnitParticipant::kParticipantUUID},
    };
    for (const auto& check : checks) {
        if (liveRowsNameOrUnknown(production, check.table, check.column, participantUUID)) {
            return false;
        }
    }
    return !anyObjectForumsForParticipantUUID(production, participantUUID);
}

void retainParticipantsScheduledForCallSheetForStripBoardDayUUID(Production& production,
                                                                 RecordList<Participant>& list,
                                                                 const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kScheduledForCallSheet, {stripBoardDayUUID}));
}

void retainParticipantsForStripBoardDayUUID(Production& production, RecordList<Participant>& list,
                                            const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kCrewOfStripBoardDay, {stripBoardDayUUID}));
}

void retainParticipantsForUnitUUID(Production& production, RecordList<Participant>& list,
                                   const QString& unitUUID) {
    retainRecordsFromRows(production, list, kMembersOfUnit, {unitUUID});
}

void retainAboveTheLineParticipants(Production& production, RecordList<Participant>& list) {
    retainRecords(production, list, Query(kParticipantAboveTheLine));
}

void retainAboveTheLineParticipantsForDepartmentParticipantTitleUUID(
    Production& production, RecordList<Participant>& list,
    const QString& departmentParticipantTitleUUID) {
    retainRecords(production, list, Query(kAboveTheLineForTitle, {departmentParticipantTitleUUID}));
}

void retainBelowTheLineParticipants(Production& production, RecordList<Participant>& list) {
    // Both retains go into the same list, people without a title first. The second query can't
    // supply them, as its join needs a title row.
    retainRecords(production, list, Query(kWithoutTitle));
    retainRecords(production, list, Query(kBelowTheLine));
}

QString progressReportParticipants(Production& production) {
    Statement statement;
    if (!statement.prepare(production.database(), kProgressReportParticipants.sql())) {
        logRetainError(production);
        return QString();
    }
    QString text;
    // The rows come by department and then by title order, and are joined as "Ann Reed, Director *
    // Bo Cole, Producer". Any result other than a row ends the loop, and the text gathered so far
    // is returned.
    while (statement.step() == SQLITE_ROW) {
        // Each entry adds at least its space and comma, so the text is empty only before the first
        // one, even when the names are blank.
        if (!text.isEmpty()) {
            text += QStringLiteral(" * ");
        }
        text += statement.columnText(0) + u' ' + statement.columnText(1) + QStringLiteral(", ") +
                statement.columnText(2);
    }
    return text;
}

}  // namespace kestrin
