// Notes and shots of a scene.

#include "app/scenes/scene_notes_and_shots.h"

#include "kestrin/continuity/scene_shot_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/notes/note_repository.h"

namespace tarvo {

kestrin::RecordList<kestrin::Note> notesForScene(kestrin::Production& production,
                                                 const kestrin::Scene& scene,
                                                 const kestrin::Participant& user) {
    kestrin::RecordList<kestrin::Note> notes;
    // Matching is by the scene's and the user's UUIDs; the records found are added to the list
    // with a use that the caller has to release.
    kestrin::retainNotesForEntityUUIDNoteOwnerUUID(production, notes, scene.sceneUUID(),
                                                   user.participantUUID());
    // Callers rely on this sort for the order of the rows, not on the order the records were
    // retained in.
    kestrin::sortWithComparison(notes, kestrin::sortBySortOrder);
    return notes;
}

bool userMayDeleteNote(const kestrin::Note& note, const kestrin::Participant& user) {
    return user.fileOwnerFlag() == 1 || note.noteOwnerUUID() == user.participantUUID();
}

bool deleteNote(kestrin::Production& production, const kestrin::NotePtr& note) {
    // The null test has to stand first, since the delete reads the note's UUID. On false nothing
    // was released, so the caller still holds its use.
    if (!note || !kestrin::deleteNoteWithNoteUUID(production, note->noteUUID())) {
        return false;
    }
    // Released only after the delete succeeded. After true the caller must not release the note
    // again.
    kestrin::releaseRecords(production, kestrin::RecordList<kestrin::Note>{note}, true);
    return true;
}

kestrin::RecordList<kestrin::SceneShot> shotsForScene(kestrin::Production& production,
                                                      const kestrin::Scene& scene) {
    kestrin::RecordList<kestrin::SceneShot> shots;
    kestrin::retainSceneShotsForSceneUUID(production, shots, scene.sceneUUID());
    kestrin::sortWithComparison(shots, kestrin::sortBySortOrder);
    return shots;
}

}  // namespace tarvo
