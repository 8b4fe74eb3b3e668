// The strips of a scene: the links listed under the scene (the main strips, then the user's
// department's), who may delete one, whether a strip made from the script selection covers part
// of the scene, the new strip of a scene with its cast, script ranges and departments, the link of
// a strip to further scenes, a strip's delete with the renaming of the scene's remaining strip, and
// the list a strip window steps through.

#pragma once

#include "app/common/script_selection.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/scenes/strip_edits.h"

#include <QString>
#include <QStringList>

namespace tarvo {

// The scene's links to main strips by strip title, then, for a user with a permissions
// department, its links to that department's strips by title; one use each (the caller gives them
// back).
kestrin::RecordList<kestrin::StripScene> stripLinksForScene(kestrin::Production& production,
                                                            const kestrin::Scene& scene,
                                                            const kestrin::Participant& user);
// The file owner may delete a main strip; anyone the strip of their own department they made.
bool userMayDeleteStrip(const kestrin::Strip& strip, const kestrin::Participant& user);
// Whether a strip made now from the selection covers part of the scene.
bool isPartialSceneStrip(kestrin::Production& production, const kestrin::Scene& scene,
                         const ScriptSelection& selection);

// The new strip of the scene (kestrin::addSceneStrip) from the selection's parts, in one unit of
// work: the link is cached with one use and returned, and the selection emptied. None when a
// write failed (nothing written, the unit rolled back).
kestrin::StripScenePtr saveSceneStrip(kestrin::Production& production, const kestrin::Scene& scene,
                                      const kestrin::NewStripValues& values,
                                      ScriptSelection& selection, const kestrin::Participant& user);
// The scenes the picker offers for a strip: the included current scenes of every episode by set
// title, except the shown one and those the strip carries already; one use each.
kestrin::RecordList<kestrin::Scene> scenesToLinkToStrip(kestrin::Production& production,
                                                        const QString& exceptSceneUUID,
                                                        const QString& stripUUID);
// The strips a strip window steps through: the scene strips of the strip's episode (a series) or
// of the production, by scene and title.
QStringList stripSteppingList(kestrin::Production& production, const kestrin::Strip& strip);

}  // namespace tarvo
