// The anchors of notes in a scene's script text: a note's live anchors, whether it has any, and
// for each note of a scene that a participant may see its anchor that comes last in the script.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/note_script_part.h"

#include <QString>

namespace kestrin {

// The note's live anchors, unordered; nothing for the empty key.
void retainNoteScriptPartsForNoteUUID(Production& production, RecordList<NoteScriptPart>& list,
                                      const QString& noteUUID);
// For each live note of the scene that is public or private to the owner, its live anchor in the
// script part of the highest page order (soft-deleted parts too): at most one per note, none for a
// note without a live anchor.
void retainLastNoteScriptPartsForNotesLinkedToSceneUUIDNoteOwnerUUID(
    Production& production, RecordList<NoteScriptPart>& list, const QString& sceneUUID,
    const QString& noteOwnerUUID);
// Whether the note has an anchor, soft-deleted ones included; no when the count can't be taken.
bool anyScriptPartsForNoteUUID(Production& production, const QString& noteUUID);

}  // namespace kestrin
