// The writes of the notes editors: a participant's new note on a record, and a note's new text;
// the same for a saved record's notes (master database, no owner).

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/records/master_note.h"
#include "kestrin/records/note.h"

#include <QString>

namespace kestrin {

// A new note of the owner on the record, dated today and placed after every note the record had
// (deleted ones included), written in one unit of work; it joins the cache with one use for the
// caller. None when the write failed.
NotePtr addNoteForEntityUUID(Production& production, const QString& entityUUID,
                             const QString& noteOwnerUUID, const QString& text, bool isPrivate);
// Saves the note's text and privacy; when the write fails the note keeps its old values.
bool changeNoteText(Production& production, const NotePtr& note, const QString& text,
                    bool isPrivate);
// A new saved note of the record dated today; it joins the cache with one use for the caller.
// None when the write failed.
MasterNotePtr addMasterNoteForEntityUUID(MasterData& masterData, const QString& entityUUID,
                                         const QString& text, bool isPrivate);
bool changeMasterNoteText(MasterData& masterData, const MasterNotePtr& note, const QString& text,
                          bool isPrivate);

}  // namespace kestrin
