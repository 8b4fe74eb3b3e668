// The scenes window's edits of an episode: its script manager and its number, each written in a
// unit of work of its own; a failed write leaves the episode as the file holds it.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/episode.h"

#include <QString>

namespace kestrin {

bool setEpisodeScriptManager(Production& production, const EpisodePtr& episode,
                             const QString& participantUUID);
// The new number, with the episode tied to the production.
bool setEpisodeNumber(Production& production, const EpisodePtr& episode, const QString& number);

}  // namespace kestrin
