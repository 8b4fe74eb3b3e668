// Script revisions: the issues of an episode's script in their import order. A revision is
// imported once its ImportDate is set; the first of an episode has the lowest ImportOrder, the
// latest is the imported one with the highest. Finders that answer one revision answer it without
// a use counted for the caller.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/script_revision.h"

#include <QString>

namespace kestrin {

// A new revision dated today ("MM/dd/yyyy"), not imported, clean.
ScriptRevisionPtr newScriptRevision();

// 1 when the first's ImportOrder is greater than or equal to the second's, else -1 (never 0).
int sortByImportOrder(const ScriptRevision& first, const ScriptRevision& second);

// The episode's live revisions, in table order.
void retainScriptRevisionsForEpisodeUUID(Production& production, RecordList<ScriptRevision>& list,
                                         const QString& episodeUUID);
// Whether a live revision exists; NO (logged) when the count can't be run.
bool anyScriptRevisions(Production& production);
// The first revision of the revision cache (what callers hold now) that is not imported.
ScriptRevisionPtr firstUnimportedRevision(Production& production);
// The episode's first revision by import order that is not imported.
ScriptRevisionPtr firstUnimportedRevisionForEpisodeUUID(Production& production,
                                                        const QString& episodeUUID);
// The imported live revision with the highest import order, of the production or the episode.
ScriptRevisionPtr latestScriptRevision(Production& production);
ScriptRevisionPtr latestScriptRevisionForEpisodeUUID(Production& production,
                                                     const QString& episodeUUID);
// Whether the revision is the episode's first by import order.
bool scriptRevisionUUIDIsFirstRevisionForEpisode(Production& production,
                                                 const QString& scriptRevisionUUID,
                                                 const QString& episodeUUID);
// Whether the revision is the episode's latest imported revision.
bool isLatestScriptRevisionUUIDForEpisodeUUID(Production& production,
                                              const QString& scriptRevisionUUID,
                                              const QString& episodeUUID);

}  // namespace kestrin
