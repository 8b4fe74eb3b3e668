// The notes and the planned shots of a scene: the notes the current user may read (the public
// ones and their own private ones) in their order, who may delete a note, a new note numbered
// after every note of the scene (deleted ones too), a note changed in place, and the scene's
// shots. Deleted records leave the cache.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/note.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/scene_shot.h"

#include <QString>

namespace tarvo {

// The scene's notes the user may read, by sort order; one use each.
kestrin::RecordList<kestrin::Note> notesForScene(kestrin::Production& production,
                                                 const kestrin::Scene& scene,
                                                 const kestrin::Participant& user);
// The file owner may delete any note, anyone their own.
bool userMayDeleteNote(const kestrin::Note& note, const kestrin::Participant& user);
// Soft-deletes the note (no delete group) and drops it from the cache.
bool deleteNote(kestrin::Production& production, const kestrin::NotePtr& note);

// The scene's shots by sort order; one use each.
kestrin::RecordList<kestrin::SceneShot> shotsForScene(kestrin::Production& production,
                                                      const kestrin::Scene& scene);

}  // namespace tarvo
