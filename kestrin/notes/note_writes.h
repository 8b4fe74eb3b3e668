// The writes of the notes editors: a participant's new note on a record, a styled note an editor
// built, a note's new text and the renumbering of a record's notes after one was moved; the same
// for a saved record's notes (master database, no owner).

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/records/master_note.h"
#include "kestrin/records/note.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace kestrin {

// A new note of the owner on the record, dated today and placed after every note the record had
// (deleted ones included), or at `sortOrder` when one is given, written in one unit of work; it
// joins the cache with one use for the caller. None when the write failed.
NotePtr addNoteForEntityUUID(Production& production, const QString& entityUUID,
                             const QString& noteOwnerUUID, const QString& text, bool isPrivate,
                             std::optional<qint64> sortOrder = std::nullopt);
// An unsaved note on the entity for a styled note editor: the current user's, with the border
// colour given ("r|g|b|a") and a white background.
NotePtr newStyledNote(Production& production, const QString& entityUUID,
                      const QString& borderColor);
// Writes a new note an editor built (its entity, owner, text and look set), dated today and placed
// after every note its entity had, in one unit of work; it joins the cache with one use for the
// caller. False, nothing written, when the write failed.
bool insertNewNote(Production& production, const NotePtr& note);
// Saves the note's text and privacy; when the write fails the note keeps its old values.
bool changeNoteText(Production& production, const NotePtr& note, const QString& text,
                    bool isPrivate);
// What a renumbering did.
enum class NoteOrderEdit {
    Stored,     // written
    Unchanged,  // every note had its number already: nothing written
    NotFound,   // no live note of the record in the list
    Failed,     // a write failed: the unit rolled back
};
// Gives the record's notes SortOrder 1, 2, 3... in the given order, in one unit of work (notes of
// other records and deleted ones in the list are left out).
NoteOrderEdit renumberEntityNotes(Production& production, const QString& entityUUID,
                                  const QStringList& noteUUIDsInOrder);

// A new saved note of the record dated today; it joins the cache with one use for the caller.
// None when the write failed.
MasterNotePtr addMasterNoteForEntityUUID(MasterData& masterData, const QString& entityUUID,
                                         const QString& text, bool isPrivate);
bool changeMasterNoteText(MasterData& masterData, const MasterNotePtr& note, const QString& text,
                          bool isPrivate);

}  // namespace kestrin
