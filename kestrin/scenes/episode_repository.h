// Episodes of a production: the count, the proposal of a new number, the test of a number's
// uniqueness and of whether an episode may be deleted, and the episodes of a character on a
// stripboard. The production keeps every live episode in its cache while it is open.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/episode.h"

#include <QString>

namespace kestrin {

// The number of live episodes; 0 when the count can't be run.
qint64 totalEpisodes(Production& production);
// One more than the largest leading integer of the cached episodes' numbers, at least 2.
QString newEpisodeNumber(Production& production);
// Whether the file has a row of the key, deleted or not; no for an empty key or a failed count.
bool episodeRowExistsForUUID(Production& production, const QString& episodeUUID);
// Whether another live episode has exactly this number.
bool episodeNumberExistsExceptForEpisodeUUID(Production& production, const QString& number,
                                             const QString& episodeUUID);
// No when the cache holds fewer than two episodes or a scene of the episode is in a shot.
bool episodeCanBeDeleted(Production& production, const QString& episodeUUID);
// Appends the live episodes, by SortOrder, that have a scene on a strip placed on a day of the
// stripboard and carrying the character: episode, revision, scene, strip scene, placement, day
// and strip character all live (the strip row itself is not tested).
void retainEpisodesForCharacterUUIDForStripBoardUUID(Production& production,
                                                     RecordList<Episode>& list,
                                                     const QString& characterUUID,
                                                     const QString& stripBoardUUID);

}  // namespace kestrin
