// What the scene detail does with each header field the user leaves: the scene number (checked
// against the scene's own episode, and followed by the titles of the scene's strips), the script
// day (passed to every strip of the scene), the length in eighths or as page text (passed to the
// scene's only strip), the act, the DAY/NIGHT chosen or typed, and omitting or including a scene.
// Every change is written at once through the records.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/strip.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tarvo {

// The eighths a page text gives: "1 4/8" 12, "3/8" 3, "2" 2, "" 0; none for three or more pieces
// split at single spaces (the text is then ignored). Each piece counts its leading integer.
std::optional<qint64> eighthsFromPagesText(const QString& text);
// The title with each whole occurrence of the old scene number replaced by the new one: an
// occurrence counts only when no letter or digit stands right before or after it, so "12 pt1"
// becomes "13 pt1" and "12, 112" becomes "13, 112".
QString renumberedStripTitle(const QString& title, const QString& oldNumber,
                             const QString& newNumber);

enum class SceneNumberChange {
    Unchanged,  // the stored number is empty or equals the text: nothing is asked or written
    Changed,
    InUse,   // a current scene of the scene's episode has the number: nothing written
    Failed,  // a write failed: nothing written (logged)
};
// Whether editing the number to `text` (trimmed already) needs the user's confirmation.
bool sceneNumberNeedsConfirmation(const kestrin::Scene& scene, const QString& text);
// Renumbers the scene after the confirmation: refused when a current scene of the scene's own
// episode has the number; otherwise the scene and the titles of the strips linked to it are saved
// in one transaction.
SceneNumberChange changeSceneNumber(kestrin::Production& production, kestrin::Scene& scene,
                                    const QString& text);

// Stores the script day in the scene and in each of the strips, and posts
// TRStripContinuityDayChangedNotification for each strip; written even when unchanged.
void changeScriptDay(kestrin::Production& production, kestrin::Scene& scene,
                     const QString& scriptDay, const kestrin::RecordList<kestrin::Strip>& strips);
// Sets the scene's length and passes it on to the scene's strip when exactly one strip (any
// department) carries the scene. With `onlyWhenChanged`, an equal length writes nothing; answers
// whether the scene was written.
bool changeScriptedEighths(kestrin::Production& production, kestrin::Scene& scene, qint64 eighths,
                           bool onlyWhenChanged);

// The act typed or chosen: a listed act is stored as it stands, an empty text stores an empty act,
// any other text joins the acts upper-cased and is stored. Answers whether the acts list grew.
bool changeAct(kestrin::Scene& scene, QStringList& acts, const QString& text);
// The DAY/NIGHT of a typed title: the listed entry whose title equals it ignoring case, stored in
// the scene; none (nothing written) when the production has no such entry.
kestrin::DayNightPtr changeDayNightForTitle(kestrin::Production& production, kestrin::Scene& scene,
                                            const QString& title);
// Adds the typed title as a new DAY/NIGHT entry (the next sort order) and stores it in the scene.
kestrin::DayNightPtr addDayNightToScene(kestrin::Production& production, kestrin::Scene& scene,
                                        const QString& title);
// Omits (included false) or includes the scene; touches no other record.
bool setSceneIncluded(kestrin::Scene& scene, bool included);

}  // namespace tarvo
