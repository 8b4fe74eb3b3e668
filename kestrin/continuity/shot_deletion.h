// The deletes of a whole shot, and of one link of a shot to a scene, each one user action: one
// unit of work under one new delete group. A failed write rolls the action back, leaving the rows
// and the caches as they were, and is logged.

#pragma once

#include "kestrin/core/production.h"

#include <QString>

namespace kestrin {

// Soft-deletes the shot with everything recorded under it: its cameras with their camera lines
// and parts and their settings, its takes with their camera-setting links, clips, note,
// dialogue-change and scene-line links (and the notes, changes and lines left without a live
// link), its slates and its links to scenes. No when no live shot has the key or the action
// rolled back. Walked from the shot down, not from its clip rows: a shot with no slate text gives
// no rows, and would stay while the delete answered yes; a camera, slate or setting no row reaches
// would stay live under a deleted shot, still counted by rolls and clip lists; and a take's
// settings are read from the file, not from whichever records happen to be cached, so no live
// clip is left under a deleted setting.
bool deleteShot(Production& production, const QString& shotUUID);

// Soft-deletes the link of a shot to a scene, with, on each paragraph of the scene, the links of
// the shot's takes to action notes and dialogue changes, and the notes (not marked first shot)
// and changes then left without a live link. The shot, its takes and the scene stay; a link to a
// deleted scene goes alone. No when no live link has the key or the action rolled back.
bool deleteShotScene(Production& production, const QString& shotSceneUUID);

}  // namespace kestrin
