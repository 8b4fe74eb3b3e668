// After a received file brings a new script revision: the strip and element links of the
// episode's previous latest revision are carried to the parts of the new one that follow them,
// and the strip links still on the old parts go. Pairs revisions of one episode only (a film is
// one episode with no key), so another episode's scenes and their links are never touched.
//
// Runs on the applying connection's own Production, in the apply's unit of work; its saves and
// deletes go through the records' own operations and are logged like any local edit.

#pragma once

#include "kestrin/sharing/change_record.h"

#include <QString>
#include <vector>

namespace kestrin {

class Production;
class UnitOfWork;

struct EpisodeLatestRevision {
    QString episodeUUID;
    QString scriptRevisionUUID;  // empty: the episode had no imported revision
};

// Read before the records are applied: the latest revision of each episode that the records
// insert a revision into.
std::vector<EpisodeLatestRevision> latestRevisionsOfArrivingEpisodes(
    Production& production, const std::vector<ChangeRecord>& records);

// Read after: for each episode whose latest revision is now another one, re-links its scenes by
// scene number. The production's caches must hold nothing read before the apply. False when a
// write failed (the unit is then doomed).
bool relinkScriptPartsOfNewRevisions(Production& production,
                                     const std::vector<EpisodeLatestRevision>& before,
                                     UnitOfWork& work);

}  // namespace kestrin
