// Notes attached to any record by its key: the finders of a record's notes (all of them, the
// public ones, those a participant may see, those without an anchor in the script), the sort
// orders of new notes, the delete of a note with its anchors, the copies of a note and the note
// orderings.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/master_note.h"
#include "kestrin/records/note.h"

#include <QString>

namespace kestrin {

// Notes without a readable CreatedDate first, then earlier days, then the texts ignoring case.
int sortByCreatedDateNote(const Note& first, const Note& second);
int sortByCreatedDateNote(const MasterNote& first, const MasterNote& second);
// The lower SortOrder first; equal ones by sortByCreatedDateNote.
int sortBySortOrder(const Note& first, const Note& second);
int sortBySortOrder(const MasterNote& first, const MasterNote& second);

// Notes written on strip departments: by episode order, then scene order, then sortBySortOrder
// within one scene; of two episodes or scenes of one sort order the first stands after the second.
// A note whose department, scene, revision or episode is missing goes last, equal to every other
// such note.
int sortNotesByStripDepartmentScene(Production& production, const Note& first, const Note& second);

// Takes the source's entity, owner, date, text, privacy, order and look through the setters and
// records the source's key as CopiedFromNoteUUID; the key and DeletedFlag stay.
void copyFromNote(Note& target, const Note& source);
// Takes the master note's key, entity, date, text and privacy; order, owner and look stay.
void copyFromMasterNote(Note& target, const MasterNote& source);

// The live notes of the entity, of every owner; unordered.
void retainNotesForEntityUUID(Production& production, RecordList<Note>& list,
                              const QString& entityUUID);
// The live notes of the entity that are public or private to the owner; unordered.
void retainNotesForEntityUUIDNoteOwnerUUID(Production& production, RecordList<Note>& list,
                                           const QString& entityUUID, const QString& noteOwnerUUID);
// The live public notes of the entity; unordered.
void retainPublicNotesForEntityUUID(Production& production, RecordList<Note>& list,
                                    const QString& entityUUID);
// The live notes written on the department's breakdown lines (its live strip departments) in
// every scene, of every owner; unordered.
void retainNotesInScenesForDepartmentUUID(Production& production, RecordList<Note>& list,
                                          const QString& departmentUUID);
// The notes retainNotesForEntityUUIDNoteOwnerUUID gives that have no live anchor in the script.
void retainNotesWithoutScriptPartsForEntityUUIDNoteOwnerUUID(Production& production,
                                                             RecordList<Note>& list,
                                                             const QString& entityUUID,
                                                             const QString& noteOwnerUUID);
// One above the highest SortOrder of the entity's live notes; 1 for none or when it can't be read.
qint64 nextNoteSortOrderForEntityUUID(Production& production, const QString& entityUUID);
// Soft-deletes the note and its live anchors under one new delete group, in one savepoint; they
// leave their caches. Links to the note elsewhere stay. A key of no live note deletes only its
// anchors; the empty key deletes nothing. Gives whether every delete was written.
bool deleteNoteWithNoteUUID(Production& production, const QString& noteUUID);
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
