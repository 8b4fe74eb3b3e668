// Which episode the scenes window shows: the episode remembered for the production on this
// computer (user default "TRLastSelectedEpisode<production key>"), the first one when none is
// remembered or the remembered one is gone, and the episode number the user types over the
// selected one.

#pragma once

#include "app/shell/application_defaults.h"  // the remembered episode's key
#include "kestrin/core/repository.h"
#include "kestrin/records/episode.h"

#include <QString>

namespace tarvo {

void rememberEpisode(const QString& productionUUID, const QString& episodeUUID);
// The position of the episode to show when the production opens: the remembered one (the first
// is remembered when none is), the first when the production has one episode or the remembered
// one is not listed; -1 for an empty list.
int episodeIndexToShow(const kestrin::RecordList<kestrin::Episode>& episodes,
                       const QString& productionUUID);

}  // namespace tarvo
