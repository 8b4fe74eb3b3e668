// Finders of slates, the slate text of a camera's setup, and the tests the slate numbering rests
// on: whether a live shot of an episode (or of a shoot day) already has a slate text, the highest
// plain-number slate and the highest take number under a slate text. The tests read the shots'
// slate texts, not the slate rows.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/slate.h"

#include <QString>

namespace kestrin {

// The shot's live slates, in the table's row order.
void retainSlatesForShotUUID(Production& production, RecordList<Slate>& list,
                             const QString& shotUUID);

// The slate text of the camera's shot, as stored; empty when the key names no live camera or its
// shot no live shot.
QString descriptionForSetupWithCameraUUID(Production& production, const QString& cameraUUID);

// Whether a live shot of the episode has exactly this slate text.
bool slateExistsInEpisode(Production& production, const QString& slate, const QString& episodeUUID);
// The same, never counting the ignored shot.
bool slateExistsIgnoringShot(Production& production, const QString& slate,
                             const QString& ignoredShotUUID, const QString& episodeUUID);
// The same, among the shots of the shoot day.
bool slateExistsOnStripBoardDay(Production& production, const QString& slate,
                                const QString& ignoredShotUUID, const QString& stripBoardDayUUID,
                                const QString& episodeUUID);

// The highest leading number of the slate texts of regular and retake shots, deleted shots and
// every episode included; 0 when there is none or the query fails.
qint64 maxSlate(Production& production);
// The highest take number of the takes whose shot has this slate text, deleted ones included; 0
// when there is none.
qint64 maxTakeNumberForSlate(Production& production, const QString& slate);

}  // namespace kestrin
