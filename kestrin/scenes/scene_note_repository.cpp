/*
 * Reads a scene's notes by kind and deletes a scene note together with its Note when nothing else
 * files it. The text of a note lives in a Note row, and a scene note row only files it under a
 * scene, so one Note can have several filings. That split shapes the queries: listing public notes
 * needs a join to the Note, and the delete must count the other filings first.
 */
#include "kestrin/scenes/scene_note_repository.h"

#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/transaction.h"
#include "kestrin/platform/logging.h"
#include "kestrin/records/note.h"
#include "kestrin/scenes/scene_queries.h"

namespace kestrin {

namespace {

const FinderText kSceneNotesForScene(
    "SELECT SceneNoteUUID FROM tblSceneNote WHERE SceneUUID = ? AND DeletedFlag = 0 ORDER BY "
    "SortOrder");
const FinderText kSceneNotesForSceneOfType(
    "SELECT SceneNoteUUID FROM tblSceneNote WHERE SceneUUID = ? AND SceneNoteType = ? AND "
    "DeletedFlag = 0 ORDER BY SortOrder");
// The inner join also leaves out a scene note whose Note row is missing. PrivateFlag belongs to
// the Note, while the kind and the order come from the filing.
const FinderText kPublicSceneNotesForSceneOfType(
    "SELECT tblSceneNote.SceneNoteUUID FROM tblSceneNote JOIN tblNote ON tblNote.NoteUUID = "
    "tblSceneNote.NoteUUID WHERE tblSceneNote.SceneUUID = ? AND tblSceneNote.SceneNoteType = ? "
    "AND tblSceneNote.DeletedFlag = 0 AND tblNote.PrivateFlag = 0 AND tblNote.DeletedFlag = 0 "
    "ORDER BY tblSceneNote.SortOrder");
const FinderText kAnyNotesForSceneOfType(
    "SELECT COUNT(*) FROM tblSceneNote WHERE SceneUUID = ? AND SceneNoteType = ? AND "
    "DeletedFlag = 0");
// The second key leaves out the filing being deleted, which is still live when the count runs;
// without it the count could not reach 0.
const FinderText kOtherSceneNotesOfNote(
    "SELECT COUNT(*) FROM tblSceneNote WHERE NoteUUID = ? AND SceneNoteUUID <> ? AND "
    "DeletedFlag = 0");

}  // namespace

// Takes the wide integer and not the enum, so a number outside the known kinds can be passed and
// falls to the default.
QString labelForSceneNoteType(qint64 sceneNoteType) {
    switch (sceneNoteType) {
        case kSetNotes:
            return QStringLiteral("Set Notes");
        case kEffectsNotes:
            return QStringLiteral("Effects Notes");
        case kTransitionNotes:
            return QStringLiteral("Transition Notes");
        case kTrackingNotes:
            return QStringLiteral("Tracking Notes");
        case kEditorNotes:
            return QStringLiteral("Editor Notes");
        case kQuestionNotes:
            return QStringLiteral("Questions");
        case kExtrasNotes:
            return QStringLiteral("Extras Notes");
        case kOweNotes:
            return QStringLiteral("Owe Notes");
        default:
            return QString();
    }
}

int sortBySortOrder(const SceneNote& first, const SceneNote& second) {
    return first.sortOrder() < second.sortOrder() ? -1 : 1;
}

void retainSceneNotesForSceneUUID(Production& production, RecordList<SceneNote>& list,
                                  const QString& sceneUUID) {
    retainRecords(production, list, Query(kSceneNotesForScene, {sceneUUID}));
}

void retainSceneNotesForSceneUUIDForSceneNoteType(Production& production,
                                                  RecordList<SceneNote>& list,
                                                  const QString& sceneUUID, int sceneNoteType) {
    retainRecords(production, list, Query(kSceneNotesForSceneOfType, {sceneUUID, sceneNoteType}));
}

void retainPublicSceneNotesForSceneUUIDForSceneNoteType(Production& production,
                                                        RecordList<SceneNote>& list,
                                                        const QString& sceneUUID,
                                                        int sceneNoteType) {
    retainRecords(production, list,
                  Query(kPublicSceneNotesForSceneOfType, {sceneUUID, sceneNoteType}));
}

bool anyNotesForSceneUUIDForSceneNoteType(Production& production, const QString& sceneUUID,
                                          int sceneNoteType) {
    const auto count =
        integerForQuery(production, kAnyNotesForSceneOfType, {sceneUUID, sceneNoteType});
    // No value means that the query couldn't be run, which differs from a count of 0: both answer
    // false, but only the failure is logged.
    if (!count) {
        qCWarning(lcKestrinDatabase).noquote() << QStringLiteral("Error retainSceneNotes:'%1'")
                                                      .arg(sqliteMessage(production.database()));
        return false;
    }
    return *count > 0;
}

bool deleteSceneNoteUUID(Production& production, const QString& sceneNoteUUID) {
    Transaction transaction(production.database());
    const QString deleteGroup = stringWithUUID();
    RetainedRecords<SceneNote> sceneNotes(production,
                                          queryForKey(SceneNote::tableDef(), sceneNoteUUID));
    if (sceneNotes.empty()) {
        // A key that finds no scene note counts as success, as there is nothing to delete or
        // commit.
        return true;
    }
    const QString noteUUID = sceneNotes.front()->noteUUID();
    // A copied scene files the same Note under its own scene note; the Note stays for it.
    const qint64 otherFilings =
        integerForQuery(production, kOtherSceneNotesOfNote, {noteUUID, sceneNoteUUID}).value_or(1);
    // A failed count is read as 1, so in doubt the Note is kept. For a Note filed under scenes A
    // and B, deleting A's filing counts 1 and keeps it; deleting B's afterwards counts 0 and takes
    // the Note too.
    if (otherFilings == 0) {
        RetainedRecords<Note> notes(production, queryForKey(Note::tableDef(), noteUUID));
        if (!deleteRecordsWithGroupUUID(notes, deleteGroup)) {
            return false;
        }
    }
    // The filing is deleted in either case, and the commit waits for it, so a failure here doesn't
    // leave the Note deleted alone.
    return deleteRecordsWithGroupUUID(sceneNotes, deleteGroup) && transaction.commit();
}

}  // namespace kestrin
