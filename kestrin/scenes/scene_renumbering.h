// A scene given another number: checked against the scene's own episode, and followed by the
// titles of the strips linked to the scene.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/scene.h"

#include <QString>

namespace kestrin {

// The title with each whole occurrence of the old scene number replaced by the new one: an
// occurrence counts only when no letter or digit stands right before or after it, so "12 pt1"
// becomes "13 pt1" and "12, 112" becomes "13, 112".
QString renumberedStripTitle(const QString& title, const QString& oldNumber,
                             const QString& newNumber);

enum class SceneNumberChange {
    Unchanged,  // the text equals the stored number: nothing is written
    Changed,
    InUse,   // a current scene of the scene's episode has the number: nothing written
    Failed,  // a write failed: the unit is doomed (logged)
};
// Whether editing the number to `text` (trimmed already) needs the user's confirmation: a stored
// number is replaced. A scene without a number takes one without a question.
bool sceneNumberNeedsConfirmation(const Scene& scene, const QString& text);
// Gives the scene the number (after the confirmation where one is needed): refused when a current
// scene of the scene's own episode has the number; otherwise the scene and the titles of the
// strips linked to it (for a scene that had a number) are saved in the unit.
SceneNumberChange changeSceneNumber(Production& production, const ScenePtr& scene,
                                    const QString& text, UnitOfWork& work);

}  // namespace kestrin
