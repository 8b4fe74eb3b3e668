// Episodes of a series: the new one the add-episode sheet makes, the first episode of a file that
// has none yet (made when the file opens), which takes the script revisions and characters the
// file holds, and whether an episode's strips are listed among the unscheduled ones. Each runs in
// the caller's unit of work; records it changes are touched first, so a rollback puts them back as
// the file holds them.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/episode.h"

#include <QString>

namespace kestrin {

// One more than the highest SortOrder of the production's live episodes; 1 for none.
qint64 nextEpisodeSortOrder(Production& production);

// The episode of the number as typed on the unit: the current user's participant as script
// manager (empty without one), the next sort order and its unscheduled strips shown. Null when
// the row could not be written (the unit is doomed). It joins the cache once the caller has
// committed (addInsertedRecord).
EpisodePtr addEpisode(Production& production, UnitOfWork& work, const QString& number,
                      const QString& unitUUID);

// Without any episode, episode "1" of the main unit (sort order 1) with every script revision and
// character moved into it; true with nothing to do.
bool addDefaultEpisodeWhenNone(Production& production, UnitOfWork& work);

// Whether the unscheduled strips panel lists the episode's strips.
bool setEpisodeShowsUnscheduledStrips(UnitOfWork& work, const EpisodePtr& episode, bool shown);

}  // namespace kestrin
