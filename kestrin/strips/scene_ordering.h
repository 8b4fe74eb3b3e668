// The orderings of scene versions and of episodes. Each answers -1 when the first scene sorts
// first, 1 when it sorts after and 0 for the same place; several never answer 0 and some are not
// consistent ("12" before "A12" and "A12" before "12"), so lists are sorted with
// sortWithComparison (the shared merge sort), never with std::sort. Records named by a scene are
// looked up afresh.

#pragma once

#include "kestrin/core/merge_sort.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/scene.h"

namespace kestrin {

// SortOrder ascending; equal sort orders give 1.
int sortBySortOrder(const Scene& first, const Scene& second);
// Scene number (plain numbers by value, letters first by their trimmed value), then the import
// order of the scenes' revisions (equal import orders give 1).
int sortBySceneNumberRevision(const Scene& first, const Scene& second);
// Scene number split into prefix, number and suffix: A12 < 12 < 12A < 12B < 13; an empty number
// sorts last; 0 for numbers that differ only in case or in what follows the number (12, 12.1).
int compareSceneNumber(const Scene& first, const Scene& second);
// Set title ignoring case, then sortBySortOrder.
int sortByLocation(const Scene& first, const Scene& second);
// The scenes' INT/EXT entries by their sort order; 0 for the same entry or none on both.
int sortByIntExtSortOrder(const Scene& first, const Scene& second);
// Story day: "FB" days first, then by number with D before N on the same number.
int sortByScriptDay(const Scene& first, const Scene& second);
// DAY/NIGHT title ignoring case.
int sortByDayNight(const Scene& first, const Scene& second);
// The sort order of the scenes' episodes, then sortBySortOrder.
int sortByEpisodeSortOrder(const Scene& first, const Scene& second);
// Sorts scenes so, each revision's episode read once.
void sortScenesByEpisodeSortOrder(RecordList<Scene>& scenes);
// The sort order of the revision's episode; 0 for a revision or episode not found.
qint64 episodeSortOrderOfScriptRevisionUUID(Production& production,
                                            const QString& scriptRevisionUUID);
// Scenes without heading first, then INT/EXT sort order, set title, SortOrder.
int sortByIntExtLocation(const Scene& first, const Scene& second);
// Extension ignoring case, then sortByLocation.
int sortByExtensionSortOrder(const Scene& first, const Scene& second);
// sortByScriptDay, then INT/EXT title, set title, SortOrder.
int sortByScriptDayIntExtLocation(const Scene& first, const Scene& second);
// Story date, then story time (scenes without either first), then compareSceneNumber.
int sortByScriptDate(const Scene& first, const Scene& second);
// The episodes' sort orders, and within one episode sortBySortOrder.
int sortScenesByEpisode(const Scene& first, const Scene& second);

// The EpisodeUUID of the scene's live script revision; "" when there is none.
QString episodeUUID(const Scene& scene);

// 1 when the first's SortOrder is greater than or equal to the second's, else -1 (never 0).
int sortEpisodesBySortOrder(const Episode& first, const Episode& second);
// By the leading integer values of the numbers (1 when the first's is greater or equal, else -1);
// two numbers without one compare as texts ignoring case: "Pilot", "2B", "9", "10".
int sortByEpisodeNumber(const Episode& first, const Episode& second);

}  // namespace kestrin
