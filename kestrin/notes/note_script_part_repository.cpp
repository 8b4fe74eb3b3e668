#include "kestrin/notes/note_script_part_repository.h"

#include "kestrin/core/row_retain.h"
#include "kestrin/core/value_queries.h"

namespace kestrin {

namespace {

const FinderText kAnchorsOfNote(
    "SELECT NoteScriptPartUUID FROM tblNoteScriptPart WHERE NoteUUID = ? AND DeletedFlag = 0");
// SQLite takes the bare columns of a group from the row that holds its MAX. A soft-deleted anchor
// is passed over for the note's highest live one; a script part counts whatever its DeletedFlag.
const FinderText kLastAnchorsOfSceneNotes(
    "SELECT NoteScriptPartUUID FROM (SELECT a.NoteScriptPartUUID, MAX(p.PageOrder) FROM "
    "tblNoteScriptPart a JOIN tblScriptPart p ON p.ScriptPartUUID = a.ScriptPartUUID JOIN tblNote "
    "n ON n.NoteUUID = a.NoteUUID WHERE n.EntityUUID = ? AND n.DeletedFlag = 0 AND (n.PrivateFlag "
    "= 0 OR (n.PrivateFlag = 1 AND n.NoteOwnerUUID = ?)) AND a.DeletedFlag = 0 GROUP BY "
    "a.NoteUUID)");
const FinderText kCountAnchorsOfNote(
    "SELECT COUNT(NoteScriptPartUUID) FROM tblNoteScriptPart WHERE NoteUUID = ?");

}  // namespace

void retainNoteScriptPartsForNoteUUID(Production& production, RecordList<NoteScriptPart>& list,
                                      const QString& noteUUID) {
    if (!noteUUID.isEmpty()) {
        retainRecordsFromRows(production, list, kAnchorsOfNote, {noteUUID});
    }
}

void retainLastNoteScriptPartsForNotesLinkedToSceneUUIDNoteOwnerUUID(
    Production& production, RecordList<NoteScriptPart>& list, const QString& sceneUUID,
    const QString& noteOwnerUUID) {
    retainRecordsFromRows(production, list, kLastAnchorsOfSceneNotes, {sceneUUID, noteOwnerUUID});
}

bool anyScriptPartsForNoteUUID(Production& production, const QString& noteUUID) {
    return integerForQuery(production, kCountAnchorsOfNote, {noteUUID}).value_or(0) > 0;
}

}  // namespace kestrin
