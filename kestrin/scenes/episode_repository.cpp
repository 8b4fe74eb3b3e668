/*
 * Answers questions about episodes from two sources: the counts and the stripboard search run SQL
 * on the file, while the proposed number and the size test in episodeCanBeDeleted read the
 * production's episode cache. Those two are therefore right only while the cache holds the live
 * episodes.
 */
#include "kestrin/scenes/episode_repository.h"

#include "kestrin/continuity/shot_repository.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/platform/logging.h"
#include "kestrin/scenes/scene_queries.h"

#include <algorithm>

namespace kestrin {

namespace {

const FinderText kEpisodeRows("SELECT COUNT(*) FROM tblEpisode WHERE EpisodeUUID=?");
const FinderText kTotalEpisodes("SELECT COUNT(*) FROM tblEpisode WHERE DeletedFlag = 0");
// The episode's own key is left out, so an episode that keeps its number does not clash with
// itself.
const FinderText kEpisodeNumberExists(
    "SELECT COUNT(*) FROM tblEpisode WHERE EpisodeNumber = ? AND EpisodeUUID <> ? AND "
    "DeletedFlag = 0");
// EXISTS gives an episode once however many of its scenes match; a plain join would repeat it for
// each match. The character is bound before the stripboard.
const FinderText kEpisodesOfCharacterOnStripBoard(
    "SELECT e.EpisodeUUID FROM tblEpisode e WHERE e.DeletedFlag = 0 AND EXISTS (SELECT 1 FROM "
    "tblScriptRevision r JOIN tblScene sn ON sn.ScriptRevisionUUID = r.ScriptRevisionUUID "
    "JOIN tblStripScene ss ON ss.SceneUUID = sn.SceneUUID "
    "JOIN tblStripBoardDayStrip ds ON ds.StripUUID = ss.StripUUID "
    "JOIN tblStripBoardDay d ON d.StripBoardDayUUID = ds.StripBoardDayUUID "
    "JOIN tblStripCharacter sc ON sc.StripUUID = ss.StripUUID "
    "WHERE r.EpisodeUUID = e.EpisodeUUID AND sc.CharacterUUID = ? AND d.StripBoardUUID = ? "
    "AND r.DeletedFlag = 0 AND sn.DeletedFlag = 0 AND ss.DeletedFlag = 0 AND ds.DeletedFlag = 0 "
    "AND d.DeletedFlag = 0 AND sc.DeletedFlag = 0) ORDER BY e.SortOrder");

}  // namespace

qint64 totalEpisodes(Production& production) {
    return integerForQuery(production, kTotalEpisodes, {}).value_or(0);
}

QString newEpisodeNumber(Production& production) {
    qint64 largest = 1;
    for (const RecordPtr& record : production.cache(Episode::tableDef()).records()) {
        // The cast holds because this cache is the one of Episode's table. Numbers "3" and "12A"
        // make 12 the largest, so "13" is proposed.
        largest =
            std::max(largest, longLongValue(static_cast<const Episode&>(*record).episodeNumber()));
    }
    return QString::number(largest + 1);
}

bool episodeNumberExistsExceptForEpisodeUUID(Production& production, const QString& number,
                                             const QString& episodeUUID) {
    const auto count = integerForQuery(production, kEpisodeNumberExists, {number, episodeUUID});
    // A count that can't be run is logged and answered like a number not in use.
    if (!count) {
        qCWarning(lcKestrinDatabase).noquote() << QStringLiteral("Error retainEpisodes:'%1'")
                                                      .arg(sqliteMessage(production.database()));
        return false;
    }
    return *count > 0;
}

bool episodeCanBeDeleted(Production& production, const QString& episodeUUID) {
    // Keeps the last episode from being deleted, and spares the shot query in that case.
    if (production.cache(Episode::tableDef()).size() < 2) {
        return false;
    }
    return !anyShotsForScenesInEpisode(production, episodeUUID);
}

void retainEpisodesForCharacterUUIDForStripBoardUUID(Production& production,
                                                     RecordList<Episode>& list,
                                                     const QString& characterUUID,
                                                     const QString& stripBoardUUID) {
    retainRecords(production, list,
                  Query(kEpisodesOfCharacterOnStripBoard, {characterUUID, stripBoardUUID}));
}

bool episodeRowExistsForUUID(Production& production, const QString& episodeUUID) {
    // The empty key is ruled out before a query is run.
    return !episodeUUID.isEmpty() && countIsPositive(production, kEpisodeRows, {episodeUUID});
}

}  // namespace kestrin
