/*
 * Creates episodes and changes them inside a unit of work that the caller owns and commits. Values
 * are set on a new record before it is inserted, while existing records are changed through
 * writeRecordChange. Failures come back as null or false without a rollback here, so the caller
 * must check the result before going on.
 */
#include "kestrin/scenes/episode_writes.h"

#include "kestrin/calendar/unit_repository.h"
#include "kestrin/core/record_change.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/script_revision.h"
#include "kestrin/scenes/episode_repository.h"

#include <algorithm>

namespace kestrin {

namespace {

// Every record of the table moves into the episode.
template <class R>
bool moveAllIntoEpisode(Production& production, UnitOfWork& work, const QString& episodeUUID) {
    // Stops at the first failed write; records moved before it stay changed until the caller's
    // unit is rolled back.
    RetainedRecords<R> records(production);
    records.retainAll();
    for (const auto& record : records) {
        if (!writeRecordChange(work, record,
                               [&](R& moved) { moved.setEpisodeUUID(episodeUUID); })) {
            return false;
        }
    }
    return true;
}

}  // namespace

qint64 nextEpisodeSortOrder(Production& production) {
    RetainedRecords<Episode> episodes(production);
    episodes.retainAll();
    // Starting from 0 makes the first order 1. Orders 1, 2 and 5 give 6: gaps are not filled.
    qint64 highest = 0;
    for (const auto& episode : episodes) {
        highest = std::max(highest, episode->sortOrder());
    }
    return highest + 1;
}

EpisodePtr addEpisode(Production& production, UnitOfWork& work, const QString& number,
                      const QString& unitUUID) {
    auto episode = std::make_shared<Episode>();
    episode->setProductionUUID(production.productionUUID());
    episode->setEpisodeNumber(number);
    episode->setUnitUUID(unitUUID);
    const auto user = production.currentUser();
    episode->setScriptManagerParticipantUUID(user ? user->participantUUID() : QString());
    // Worked out before the insert, so the new episode does not count itself.
    episode->setSortOrder(nextEpisodeSortOrder(production));
    episode->setShowUnscheduledStripsFlag(1);
    // An insert that found the file read-only writes nothing: the row must be there.
    if (!work.insert(episode) ||
        !work.check(episodeRowExistsForUUID(production, episode->episodeUUID()))) {
        return nullptr;
    }
    return episode;
}

// True covers both an episode made and one already there, so the result alone doesn't tell whether
// anything was written.
bool addDefaultEpisodeWhenNone(Production& production, UnitOfWork& work) {
    {
        RetainedRecords<Episode> episodes(production);
        episodes.retainAll();
        if (!episodes.empty()) {
            return true;
        }
    }
    auto episode = std::make_shared<Episode>();
    episode->setProductionUUID(production.productionUUID());
    episode->setEpisodeNumber(QStringLiteral("1"));
    episode->setUnitUUID(mainUnitUUID(production));
    episode->setSortOrder(1);
    // The moves go through their records, so each is logged like any other change, and nothing
    // moves into an episode that was not written.
    return work.insert(episode) &&
           moveAllIntoEpisode<ScriptRevision>(production, work, episode->episodeUUID()) &&
           moveAllIntoEpisode<Character>(production, work, episode->episodeUUID());
}

bool setEpisodeShowsUnscheduledStrips(UnitOfWork& work, const EpisodePtr& episode, bool shown) {
    return writeRecordChange(work, episode, [&](Episode& record) {
        record.setShowUnscheduledStripsFlag(shown ? 1 : 0);
    });
}

}  // namespace kestrin
