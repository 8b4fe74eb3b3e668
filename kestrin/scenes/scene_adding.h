// Numbered placeholder scenes added to an episode by hand (a commercial has no script to import),
// each with a one-line heading paragraph, under a new revision at a generic set. The numbers, sort
// orders and page come from every current scene of the episode.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/scene.h"

#include <QString>

namespace kestrin {

// The page number of the new scenes after `lastPageNumber` (the last paragraph's page of the
// episode's last scene): the next integer when it reads as one other than 0, else the text itself;
// "1" for an episode without scenes.
QString pageNumberAfter(const QString& lastPageNumber, bool episodeHasScenes);

// Adds `count` scenes numbered from `firstNumber` at the end of the episode, in the unit, under a
// new revision titled `revisionTitle` at the set titled `setTitle` (made when the production has
// none). Answers the new scenes, which join no cache: the caller adds them once the unit is kept.
// Empty when a write failed.
RecordList<Scene> addScenesToEpisode(Production& production, const QString& episodeUUID,
                                     qint64 count, qint64 firstNumber, const QString& revisionTitle,
                                     const QString& setTitle, UnitOfWork& work);

}  // namespace kestrin
