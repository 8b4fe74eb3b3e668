/*
 * Each edit passes writeRecordChangeAlone a lambda that sets the new values on the record, and
 * returns its result as the outcome.
 */
#include "kestrin/scenes/episode_edits.h"

#include "kestrin/core/record_change.h"

namespace kestrin {

bool setEpisodeScriptManager(Production& production, const EpisodePtr& episode,
                             const QString& participantUUID) {
    return writeRecordChangeAlone(production, episode, [&](Episode& record) {
        record.setScriptManagerParticipantUUID(participantUUID);
    });
}

bool setEpisodeNumber(Production& production, const EpisodePtr& episode, const QString& number) {
    return writeRecordChangeAlone(production, episode, [&](Episode& record) {
        // The number is stored as given; episodeNumberExistsExceptForEpisodeUUID is the separate
        // test for one already taken.
        record.setProductionUUID(production.productionUUID());
        record.setEpisodeNumber(number);
    });
}

}  // namespace kestrin
