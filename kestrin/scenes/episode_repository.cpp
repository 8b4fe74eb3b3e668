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
const FinderText kEpisodeNumberExists(
    "SELECT COUNT(*) FROM tblEpisode WHERE EpisodeNumber = ? AND EpisodeUUID <> ? AND "
    "DeletedFlag = 0");
const FinderText kEpisodesForCharacterOnStripBoard(
    "SELECT DISTINCT tblEpisode.EpisodeUUID FROM tblEpisode JOIN tblScriptRevision ON "
    "tblScriptRevision.EpisodeUUID = tblEpisode.EpisodeUUID JOIN tblScene ON "
    "tblScene.ScriptRevisionUUID = tblScriptRevision.ScriptRevisionUUID JOIN tblStripScene ON "
    "tblStripScene.SceneUUID = tblScene.SceneUUID JOIN tblStripBoardDayStrip ON "
    "tblStripBoardDayStrip.StripUUID = tblStripScene.StripUUID JOIN tblStripBoardDay ON "
    "tblStripBoardDay.StripBoardDayUUID = tblStripBoardDayStrip.StripBoardDayUUID JOIN "
    "tblStripCharacter ON tblStripCharacter.StripUUID = tblStripScene.StripUUID WHERE "
    "tblStripCharacter.CharacterUUID = ? AND tblStripBoardDay.StripBoardUUID = ? AND "
    "tblEpisode.DeletedFlag = 0 AND tblScriptRevision.DeletedFlag = 0 AND tblScene.DeletedFlag = "
    "0 AND tblStripScene.DeletedFlag = 0 AND tblStripBoardDayStrip.DeletedFlag = 0 AND "
    "tblStripBoardDay.DeletedFlag = 0 AND tblStripCharacter.DeletedFlag = 0 ORDER BY "
    "tblEpisode.SortOrder");

}  // namespace

int sortEpisodesBySortOrder(const Episode& first, const Episode& second) {
    return first.sortOrder() >= second.sortOrder() ? 1 : -1;
}

int sortByEpisodeNumber(const Episode& first, const Episode& second) {
    const qint64 firstValue = longLongValue(first.episodeNumber());
    const qint64 secondValue = longLongValue(second.episodeNumber());
    if (firstValue == 0 && secondValue == 0) {
        const int result =
            QString::compare(first.episodeNumber(), second.episodeNumber(), Qt::CaseInsensitive);
        return (result > 0) - (result < 0);
    }
    return firstValue >= secondValue ? 1 : -1;
}

qint64 totalEpisodes(Production& production) {
    return integerForQuery(production, kTotalEpisodes, {}).value_or(0);
}

QString newEpisodeNumber(Production& production) {
    qint64 largest = 1;
    for (const RecordPtr& record : production.cache(Episode::tableDef()).records()) {
        largest =
            std::max(largest, longLongValue(static_cast<const Episode&>(*record).episodeNumber()));
    }
    return QString::number(largest + 1);
}

bool episodeNumberExistsExceptForEpisodeUUID(Production& production, const QString& number,
                                             const QString& episodeUUID) {
    const auto count = integerForQuery(production, kEpisodeNumberExists, {number, episodeUUID});
    if (!count) {
        qCWarning(lcKestrinDatabase).noquote() << QStringLiteral("Error retainEpisodes:'%1'")
                                                      .arg(sqliteMessage(production.database()));
        return false;
    }
    return *count > 0;
}

bool episodeCanBeDeleted(Production& production, const QString& episodeUUID) {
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
                  Query(kEpisodesForCharacterOnStripBoard, {characterUUID, stripBoardUUID}));
}

bool episodeRowExistsForUUID(Production& production, const QString& episodeUUID) {
    return !episodeUUID.isEmpty() && countIsPositive(production, kEpisodeRows, {episodeUUID});
}

}  // namespace kestrin
