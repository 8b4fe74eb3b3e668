#include "kestrin/continuity/shot_repository.h"

#include "kestrin/core/statement.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/platform/logging.h"

#include <algorithm>

namespace kestrin {

namespace {

const FinderText kShotsForScene(
    "SELECT DISTINCT tblShotScene.ShotUUID FROM tblShotScene WHERE tblShotScene.SceneUUID = ? "
    "AND tblShotScene.DeletedFlag = 0");
const FinderText kShotsForStripBoardDay(
    "SELECT ShotUUID FROM tblShot WHERE StripBoardDayUUID = ? AND DeletedFlag = 0");
const FinderText kShotsForShotType(
    "SELECT ShotUUID FROM tblShot WHERE ShotType = ? AND DeletedFlag = 0");
const FinderText kShotScenesForShot(
    "SELECT ShotSceneUUID FROM tblShotScene WHERE ShotUUID = ? AND DeletedFlag = 0");
const FinderText kShotsForScenesInEpisode(
    "SELECT COUNT(*) FROM tblShotScene JOIN tblScene ON tblScene.SceneUUID = "
    "tblShotScene.SceneUUID JOIN tblScriptRevision ON tblScriptRevision.ScriptRevisionUUID = "
    "tblScene.ScriptRevisionUUID WHERE tblScriptRevision.EpisodeUUID = ? AND "
    "tblShotScene.DeletedFlag = 0 AND tblScene.DeletedFlag = 0 AND "
    "tblScriptRevision.DeletedFlag = 0");

}  // namespace

void retainShotsForSceneUUID(Production& production, RecordList<Shot>& list,
                             const QString& sceneUUID) {
    retainRecords(production, list, Query(kShotsForScene, {sceneUUID}));
}

void retainShotsForStripBoardDayUUID(Production& production, RecordList<Shot>& list,
                                     const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kShotsForStripBoardDay, {stripBoardDayUUID}));
}

void retainShotsForShotType(Production& production, RecordList<Shot>& list,
                            const QString& shotType) {
    retainRecords(production, list, Query(kShotsForShotType, {shotType}));
}

void retainShotScenesForShotUUID(Production& production, RecordList<ShotScene>& list,
                                 const QString& shotUUID) {
    retainRecords(production, list, Query(kShotScenesForShot, {shotUUID}));
}

bool anyShotsForScenesInEpisode(Production& production, const QString& episodeUUID) {
    return countOfRecordsIsPositive(production, Shot::tableDef(), kShotsForScenesInEpisode,
                                    {episodeUUID});
}

QString nextWildTrackSlate(Production& production) {
    RecordList<Shot> wildTracks;
    retainShotsForShotType(production, wildTracks, QStringLiteral("Wild Track"));
    qint64 largest = 0;
    for (const ShotPtr& shot : wildTracks) {
        largest = std::max<qint64>(largest, intValue(shot->slates()));
    }
    releaseRecords(production, wildTracks, false);
    // A 32-bit value plus one never overflows in 64 bits.
    return largest == 0 ? QStringLiteral("1001") : QString::number(largest + 1);
}

}  // namespace kestrin
