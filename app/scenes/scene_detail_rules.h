// What the scene detail does with each header field the user leaves (the scene number is
// kestrin::changeSceneNumber's): the script
// day (passed to every strip of the scene), the length in eighths or as page text (passed to the
// scene's only strip), the act, the DAY/NIGHT chosen or typed, and omitting or including a scene.
// Every change is written at once, each as a unit of work of its own.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/strip.h"
#include "kestrin/scenes/scene_field_edits.h"
#include "kestrin/scenes/scene_renumbering.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tarvo {

// The eighths a page text gives: "1 4/8" 12, "3/8" 3, "2" 2, "" 0; none for three or more pieces
// split at single spaces (the text is then ignored). Each piece counts its leading integer.
std::optional<qint64> eighthsFromPagesText(const QString& text);
// What a header edit did: nothing to write (or, for the act, the list of acts stayed), written,
// or refused by the file (the unit rolled back: the records hold what the file holds).
enum class SceneWrite { Unchanged, Saved, Failed };

// The script day in the scene and each of the strips (kestrin::changeScriptDay), in one unit of
// work; false when a write failed.
bool changeScriptDay(kestrin::Production& production, const kestrin::ScenePtr& scene,
                     const QString& scriptDay, const kestrin::RecordList<kestrin::Strip>& strips);
// The scene's length, passed to the scene's only strip (kestrin::changeScriptedEighths), in one
// unit of work. With `onlyWhenChanged`, an equal length writes nothing.
SceneWrite changeScriptedEighths(kestrin::Production& production, const kestrin::ScenePtr& scene,
                                 qint64 eighths, bool onlyWhenChanged);

// The act typed or chosen: a listed act is stored as it stands, an empty text stores an empty act,
// any other text is stored upper-cased and joins the acts (Saved; Unchanged when the list stayed).
SceneWrite changeAct(kestrin::Production& production, const kestrin::ScenePtr& scene,
                     QStringList& acts, const QString& text);

// A DAY/NIGHT stored in the scene: the entry, or none; `failed` when a write was refused.
struct DayNightChange {
    kestrin::DayNightPtr dayNight;
    bool failed = false;
};
// The DAY/NIGHT of a typed title: the listed entry whose title equals it ignoring case, stored in
// the scene; no entry (nothing written) when the production has no such entry.
DayNightChange changeDayNightForTitle(kestrin::Production& production,
                                      const kestrin::ScenePtr& scene, const QString& title);
// Adds the typed title as a new DAY/NIGHT entry (the next sort order) and stores it in the scene;
// none when a write failed (the scene keeps its DAY/NIGHT; an entry written stays listed).
kestrin::DayNightPtr addDayNightToScene(kestrin::Production& production,
                                        const kestrin::ScenePtr& scene, const QString& title);
// One header column of the scene (kestrin::setSceneText) in a unit of work of its own; false when
// the file refused (the scene holds what the file holds).
bool changeSceneText(kestrin::Production& production, const kestrin::ScenePtr& scene,
                     kestrin::SceneTextColumn column, const QString& value);
// Omits (included false) or includes the scene; touches no other record. False when the file
// refused (the scene keeps its flag).
bool setSceneIncluded(kestrin::Production& production, const kestrin::ScenePtr& scene,
                      bool included);

}  // namespace tarvo
