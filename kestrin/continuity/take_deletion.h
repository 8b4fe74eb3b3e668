// The delete of a take with what hangs on it, and its two steps that a shot's delete also takes:
// the take's note and dialogue-change links, and its scene-line links. Every step soft-deletes
// in the caller's grouped deletes (one unit of work, one delete group) and answers whether the
// unit is still whole; the caller commits.

#pragma once

#include "kestrin/continuity/grouped_deletes.h"
#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

// The take's live links to action notes and dialogue changes, then each note (not marked first
// shot) and each change left without a live link.
bool deleteActionNoteDialogChangesForTakeUUID(Production& production, const QString& takeUUID,
                                              GroupedDeletes& deletes);
// The take's live links to scene lines, then each line left without a live link.
bool deleteDrawingsForTakeUUID(Production& production, const QString& takeUUID,
                               GroupedDeletes& deletes);

// The take of a clip row (its take, and its clip and camera, either of which may be empty): the
// clip, each live link of the take to a camera setting with all its live clips and the setting
// when no other live take uses it, the note, change and line links, the take, and the take's
// camera line for the camera with its parts. The shot, camera, slate, photos and scene arrows
// stay.
bool deleteTakeUsingCompleteClip(Production& production, const QString& takeUUID,
                                 const QString& clipUUID, const QString& cameraUUID,
                                 GroupedDeletes& deletes);

}  // namespace kestrin
