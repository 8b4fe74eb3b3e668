// Action notes: the script supervisor's notes on the action of a script paragraph, anchored to a
// word of it and tied through take links to the takes where the action happened. Their finders,
// their order by anchor, the notes of the lined script, the take list a note shows, the stamping
// of a paragraph version and the delete of a note with its links.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/action_note.h"
#include "kestrin/records/action_note_take.h"
#include "kestrin/records/script_part.h"

#include <QString>

namespace kestrin {

// The paragraph's live notes, unordered.
void retainActionNotesForScriptPartUUID(Production& production, RecordList<ActionNote>& list,
                                        const QString& scriptPartUUID);
// The note's live take links, unordered; a link soft-deleted a moment ago is not among them.
void retainActionNoteTakesForActionNoteUUID(Production& production,
                                            RecordList<ActionNoteTake>& list,
                                            const QString& actionNoteUUID);
// The take's live links to notes, unordered.
void retainActionNoteTakesForTakeUUID(Production& production, RecordList<ActionNoteTake>& list,
                                      const QString& takeUUID);

// Sorts notes by their paragraph's page order (a paragraph not found counts as 0), then by
// LinkWordRangeLocation; notes equal in both keep no fixed order. Each paragraph is read once.
void sortByScriptPartLinkLocation(Production& production, RecordList<ActionNote>& notes);

// The notes the lined script shows for the paragraphs, paragraph by paragraph in the given order,
// each paragraph's by anchor, leaving out those not included on the lined script; none unless
// the setting OSKELARShowActionNotesOnLinedScriptFlag is 1. No use is counted for the caller.
RecordList<ActionNote> actionNotesForScriptParts(Production& production,
                                                 const RecordList<ScriptPart>& scriptParts);

// The note's text within the scene: its slate-and-take list (none for a first-shot note), then,
// for a note placed relative to its word (ChangeType 1), the text of "NOTEBEFORE", "NOTEAFTER" or
// "NOTEON" and ": ", then the link word. "" for a note whose linked takes have no keeper clip.
QString slatesTakesForActionNote(Production& production, const ActionNote& note,
                                 const QString& sceneUUID);

// Gives the paragraph's live notes that have no version yet (and a ChangeType other than -1) the
// version, saved in one unit of work. Answers whether every save happened; a failure changes
// nothing (logged).
bool setActionNoteVersionForScriptPartUUID(Production& production, qint64 version,
                                           const QString& scriptPartUUID);

// Soft-deletes the note, then its live links, under one new delete group in one unit of work.
// Answers whether that was kept (also when there was nothing to delete); a failure changes
// nothing, in the file or the caches (logged).
bool deleteActionNote(Production& production, const QString& actionNoteUUID);

}  // namespace kestrin
