// Notes attached to any record by its key: the finders of a record's notes (all of them, or those
// a participant may see), the copy of a note and the note orderings.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/note.h"

#include <QString>

namespace kestrin {

// Notes without a readable CreatedDate first, then earlier days, then the texts ignoring case.
int sortByCreatedDateNote(const Note& first, const Note& second);
// The lower SortOrder first; equal ones by sortByCreatedDateNote.
int sortBySortOrder(const Note& first, const Note& second);

// Takes the source's entity, owner, date, text, privacy, order and look through the setters and
// records the source's key as CopiedFromNoteUUID; the key and DeletedFlag stay.
void copyFromNote(Note& target, const Note& source);

// The live notes of the entity, of every owner; unordered.
void retainNotesForEntityUUID(Production& production, RecordList<Note>& list,
                              const QString& entityUUID);
// The live notes of the entity that are public or private to the owner; unordered.
void retainNotesForEntityUUIDNoteOwnerUUID(Production& production, RecordList<Note>& list,
                                           const QString& entityUUID, const QString& noteOwnerUUID);
// Whether the entity has a live note, private ones of any owner included; no when the count can't
// be taken.
bool anyNotesForEntityUUID(Production& production, const QString& entityUUID);
// The highest SortOrder among every note of the entity, soft-deleted ones included, so that a new
// note never takes the place of a deleted one; 0 for none or when it can't be read.
qint64 maxNoteSortOrderForEntityUUID(Production& production, const QString& entityUUID);
// The entity's soft-deleted notes as fresh records outside the cache, one use each (for bringing a
// deleted record back).
void retainDeletedNotesForEntityUUID(Production& production, RecordList<Note>& list,
                                     const QString& entityUUID);

}  // namespace kestrin
