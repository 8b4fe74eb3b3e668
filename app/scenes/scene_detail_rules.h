// What the scene detail does with each header field the user leaves (the scene number is
// kestrin::changeSceneNumber's): the script
// day (passed to every strip of the scene), the length in eighths or as page text (passed to the
// scene's only strip), the act, the DAY/NIGHT chosen or typed, and omitting or including a scene.
// Every change is written at once through the records.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/strip.h"
#include "kestrin/scenes/scene_renumbering.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tarvo {

// The eighths a page text gives: "1 4/8" 12, "3/8" 3, "2" 2, "" 0; none for three or more pieces
// split at single spaces (the text is then ignored). Each piece counts its leading integer.
std::optional<qint64> eighthsFromPagesText(const QString& text);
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
