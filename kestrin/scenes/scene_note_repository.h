// Scene notes: a Note filed under a scene as one of eight kinds of script-supervisor note, in an
// order. Their finders, the test for a kind, and the delete of a scene note with its Note.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scene_note.h"

#include <QString>

namespace kestrin {

// The kind of a scene note (SceneNoteType), 1 to 8.
enum SceneNoteKind : int {
    kSetNotes = 1,
    kEffectsNotes = 2,
    kTransitionNotes = 3,
    kTrackingNotes = 4,
    kEditorNotes = 5,
    kQuestionNotes = 6,
    kExtrasNotes = 7,
    kOweNotes = 8,
};

// The label of a kind ("Set Notes" ... "Owe Notes"); "" outside 1 to 8.
QString labelForSceneNoteType(qint64 sceneNoteType);

// -1 when the first's SortOrder is lower, else 1 (never 0).
int sortBySortOrder(const SceneNote& first, const SceneNote& second);

// The scene's live scene notes by SortOrder: of every kind, of one kind, or of one kind whose
// Note is live and public.
void retainSceneNotesForSceneUUID(Production& production, RecordList<SceneNote>& list,
                                  const QString& sceneUUID);
void retainSceneNotesForSceneUUIDForSceneNoteType(Production& production,
                                                  RecordList<SceneNote>& list,
                                                  const QString& sceneUUID, int sceneNoteType);
void retainPublicSceneNotesForSceneUUIDForSceneNoteType(Production& production,
                                                        RecordList<SceneNote>& list,
                                                        const QString& sceneUUID,
                                                        int sceneNoteType);
// Whether the scene has a live scene note of the kind; NO (logged) when the count can't be run.
bool anyNotesForSceneUUIDForSceneNoteType(Production& production, const QString& sceneUUID,
                                          int sceneNoteType);
// Soft-deletes the scene note and, under the same new delete group, its Note unless another live
// scene note (of a copied scene) still files that Note. One transaction; false (nothing deleted)
// when a write failed.
bool deleteSceneNoteUUID(Production& production, const QString& sceneNoteUUID);

}  // namespace kestrin
