/*
 * Finds shots and their scene links by running fixed queries that yield keys, which retainRecords
 * turns into records in the caller's list. The yes-or-no and total functions run COUNT queries
 * instead and load no records. Values are bound by position, so each function must list them in
 * the order of the question marks in its query. The finders that take a selection word share one
 * helper that turns the word into two shot types. The wild track slate is worked out in memory
 * from the shots of that type.
 */
#include "kestrin/continuity/shot_repository.h"

#include "kestrin/core/statement.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/platform/logging.h"

#include <algorithm>

namespace kestrin {

namespace {

// DISTINCT keeps a shot with two live links to the scene from being listed twice. Only the link's
// DeletedFlag is tested here.
const FinderText kShotsForScene(
    "SELECT DISTINCT tblShotScene.ShotUUID FROM tblShotScene WHERE tblShotScene.SceneUUID = ? "
    "AND tblShotScene.DeletedFlag = 0");
const FinderText kShotsForStripBoardDay(
    "SELECT ShotUUID FROM tblShot WHERE StripBoardDayUUID = ? AND DeletedFlag = 0");
const FinderText kShotsForShotType(
    "SELECT ShotUUID FROM tblShot WHERE ShotType = ? AND DeletedFlag = 0");
// Tests the EpisodeUUID on the shot's own row, unlike the report group queries, which reach the
// episode through scenes and script revisions.
const FinderText kShotsForShotTypeInEpisode(
    "SELECT ShotUUID FROM tblShot WHERE ShotType = ? AND EpisodeUUID = ? AND DeletedFlag = 0");
// From the episode's script revisions down to the shots, so that each step finds its rows by
// index.
const FinderText kShotsBeforeReportGroup(
    "SELECT DISTINCT tblShot.ShotUUID FROM tblScriptRevision CROSS JOIN tblScene ON "
    "tblScene.ScriptRevisionUUID = tblScriptRevision.ScriptRevisionUUID CROSS JOIN tblShotScene "
    "ON tblShotScene.SceneUUID = tblScene.SceneUUID CROSS JOIN tblShot ON tblShot.ShotUUID = "
    "tblShotScene.ShotUUID CROSS JOIN tblStripBoardDay ON tblStripBoardDay.StripBoardDayUUID = "
    "tblShot.StripBoardDayUUID WHERE tblShot.ShotType IN (?, ?) AND "
    "tblScriptRevision.EpisodeUUID = ? AND tblStripBoardDay.ReportGroup < ? AND "
    "tblShot.DeletedFlag = 0 AND tblStripBoardDay.DeletedFlag = 0 AND tblShotScene.DeletedFlag = 0 "
    "AND tblScene.DeletedFlag = 0 AND tblScriptRevision.DeletedFlag = 0");
// The same walk with the stripboard as one more step, so the unit can be tested. A shot linked to
// three scenes of the episode would come out three times without DISTINCT.
const FinderText kShotsBeforeReportGroupOfUnit(
    "SELECT DISTINCT tblShot.ShotUUID FROM tblScriptRevision CROSS JOIN tblScene ON "
    "tblScene.ScriptRevisionUUID = tblScriptRevision.ScriptRevisionUUID CROSS JOIN tblShotScene "
    "ON tblShotScene.SceneUUID = tblScene.SceneUUID CROSS JOIN tblShot ON tblShot.ShotUUID = "
    "tblShotScene.ShotUUID CROSS JOIN tblStripBoardDay ON tblStripBoardDay.StripBoardDayUUID = "
    "tblShot.StripBoardDayUUID CROSS JOIN tblStripBoard ON tblStripBoard.StripBoardUUID = "
    "tblStripBoardDay.StripBoardUUID WHERE tblShot.ShotType IN (?, ?) AND "
    "tblScriptRevision.EpisodeUUID = ? AND tblStripBoardDay.ReportGroup < ? AND "
    "tblStripBoard.UnitUUID = ? AND tblShot.DeletedFlag = 0 AND tblStripBoardDay.DeletedFlag = 0 "
    "AND tblStripBoard.DeletedFlag = 0 AND tblShotScene.DeletedFlag = 0 AND "
    "tblScene.DeletedFlag = 0 AND tblScriptRevision.DeletedFlag = 0");
// Compares the type letter for letter, while the query for any day puts the column in upper case
// first: a shot typed "retake" counts there but not here.
const FinderText kRegularShotsOfDay(
    "SELECT COUNT(*) FROM tblShot WHERE StripBoardDayUUID = ? AND ShotType IN ('Regular', "
    "'Retake') AND DeletedFlag = 0");
const FinderText kRegularShotsOfAnyDay(
    "SELECT COUNT(*) FROM tblShot WHERE UPPER(ShotType) IN ('REGULAR', 'RETAKE') AND "
    "DeletedFlag = 0");
const FinderText kLiveShots("SELECT COUNT(*) FROM tblShot WHERE DeletedFlag = 0");
const FinderText kShotScenesForShot(
    "SELECT ShotSceneUUID FROM tblShotScene WHERE ShotUUID = ? AND DeletedFlag = 0");
// Counts links rather than shots, so a shot in two scenes adds 2; that does no harm, as only
// whether the count is positive is used. The shot's own row is not joined.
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

void retainShotsForShotTypeInEpisode(Production& production, RecordList<Shot>& list,
                                     const QString& shotType, const QString& episodeUUID) {
    retainRecords(production, list, Query(kShotsForShotTypeInEpisode, {shotType, episodeUUID}));
}

namespace {

// The two types a selection word takes, as bound values: "SHOT" regular and retake shots, any
// other word wild tracks.
QVariantList typesOfShotWord(const QString& shotWord) {
    // The query always has two places for types, so the single wild track type is given twice. The
    // match is exact: "shot" in small letters selects wild tracks.
    if (shotWord == QLatin1String("SHOT")) {
        return {QStringLiteral("Regular"), QStringLiteral("Retake")};
    }
    return {QStringLiteral("Wild Track"), QStringLiteral("Wild Track")};
}

}  // namespace

void retainShotsForShotTypeBeforeReportGroup(Production& production, RecordList<Shot>& list,
                                             const QString& shotWord, const QString& episodeUUID,
                                             qint64 reportGroup) {
    QVariantList values = typesOfShotWord(shotWord);
    // The types fill the first two places, then come the episode and the report group. The group
    // is compared with "<", so for group 4 the days of group 4 itself are left out.
    values << episodeUUID << reportGroup;
    retainRecords(production, list, Query(kShotsBeforeReportGroup, values));
}

void retainShotsForShotTypeBeforeReportGroupOfUnit(Production& production, RecordList<Shot>& list,
                                                   const QString& shotWord,
                                                   const QString& episodeUUID, qint64 reportGroup,
                                                   const QString& unitUUID) {
    QVariantList values = typesOfShotWord(shotWord);
    // The unit must come last, after the report group, to match its place in the query.
    values << episodeUUID << reportGroup << unitUUID;
    retainRecords(production, list, Query(kShotsBeforeReportGroupOfUnit, values));
}

bool anyShotsForStripBoardDayUUID(Production& production, const QString& stripBoardDayUUID) {
    // An empty key widens the question to all days instead of asking for shots without a day,
    // which is what the same key means to the shoot day finder above.
    if (stripBoardDayUUID.isEmpty()) {
        return countIsPositive(production, kRegularShotsOfAnyDay);
    }
    return countIsPositive(production, kRegularShotsOfDay, {stripBoardDayUUID});
}

qint64 totalShotsAndWildTracks(Production& production) {
    return integerForQuery(production, kLiveShots).value_or(0);
}

void retainShotScenesForShotUUID(Production& production, RecordList<ShotScene>& list,
                                 const QString& shotUUID) {
    retainRecords(production, list, Query(kShotScenesForShot, {shotUUID}));
}

bool anyShotsForScenesInEpisode(Production& production, const QString& episodeUUID) {
    return countOfRecordsIsPositive(production, Shot::tableDef(), kShotsForScenesInEpisode,
                                    {episodeUUID});
}

// Compares the slates as numbers, not as text, where "999" would beat "1000". Live wild tracks
// with slates 1004 and 1010 give "1011", and a single one with slate 5 gives "6": 1001 is a
// starting value, not a minimum.
QString nextWildTrackSlate(Production& production) {
    RecordList<Shot> wildTracks;
    retainShotsForShotType(production, wildTracks, QStringLiteral("Wild Track"));
    // Starting at 0 means that negative slates never win, and a result still 0 tells that no
    // positive one was found.
    qint64 largest = 0;
    for (const ShotPtr& shot : wildTracks) {
        largest = std::max<qint64>(largest, intValue(shot->slates()));
    }
    // A plain RecordList is filled here, not a RetainedRecords, so the records must be given back
    // by hand; the result needs only `largest`.
    releaseRecords(production, wildTracks, false);
    // A 32-bit value plus one never overflows in 64 bits.
    return largest == 0 ? QStringLiteral("1001") : QString::number(largest + 1);
}

}  // namespace kestrin
