/*
 * Answers questions about slates through fixed SQL texts handed to the shared query helpers. Only
 * the finder of a shot's slates reads tblSlate; the existence tests and maxima match or read
 * tblShot.Slates. Values are bound by position, so each argument list must keep the order of the
 * question marks in its query.
 */
#include "kestrin/continuity/slate_repository.h"

#include "kestrin/core/value_queries.h"
#include "kestrin/records/camera.h"
#include "kestrin/records/shot.h"

namespace kestrin {

namespace {

const FinderText kSlatesForShot("SELECT SlateUUID FROM tblSlate WHERE ShotUUID = ?");
const FinderText kSlateInEpisode(
    "SELECT COUNT(*) FROM tblShot WHERE Slates = ? AND EpisodeUUID = ? AND DeletedFlag = 0");
// Leaving out one ShotUUID lets a shot be tested against the others without its own text counting
// as a duplicate.
const FinderText kSlateIgnoringShot(
    "SELECT COUNT(*) FROM tblShot WHERE Slates = ? AND ShotUUID <> ? AND EpisodeUUID = ? AND "
    "DeletedFlag = 0");
const FinderText kSlateOnStripBoardDay(
    "SELECT COUNT(*) FROM tblShot WHERE Slates = ? AND ShotUUID <> ? AND StripBoardDayUUID = ? "
    "AND EpisodeUUID = ? AND DeletedFlag = 0");
// The cast makes the maximum numeric: as text "9" would beat "10". "12A" counts as 12. UPPER lets
// any capitalisation of the two shot types match.
const FinderText kMaxSlate(
    "SELECT MAX(CAST(Slates as integer)) FROM tblShot WHERE UPPER(ShotType) = 'REGULAR' or "
    "UPPER(ShotType) = 'RETAKE' ");
// Joined by slate text alone, so takes of different shots, even in different episodes, count
// together when their shots share the text.
const FinderText kMaxTakeNumberForSlate(
    "SELECT MAX(tblTake.TakeNumber) FROM tblTake JOIN tblShot ON tblShot.ShotUUID = "
    "tblTake.ShotUUID WHERE tblShot.Slates = ?");

}  // namespace

void retainSlatesForShotUUID(Production& production, RecordList<Slate>& list,
                             const QString& shotUUID) {
    retainRecords(production, list, Query(kSlatesForShot, {shotUUID}));
}

QString descriptionForSetupWithCameraUUID(Production& production, const QString& cameraUUID) {
    const auto camera = getRecordForUUID<Camera>(production, cameraUUID);
    // The second lookup needs the camera's shot key, so the search ends here without a camera.
    if (!camera) {
        return {};
    }
    const auto shot = getRecordForUUID<Shot>(production, camera->shotUUID());
    return shot ? shot->slates() : QString();
}

bool slateExistsInEpisode(Production& production, const QString& slate,
                          const QString& episodeUUID) {
    return countOfRecordsIsPositive(production, Slate::tableDef(), kSlateInEpisode,
                                    {slate, episodeUUID});
}

bool slateExistsIgnoringShot(Production& production, const QString& slate,
                             const QString& ignoredShotUUID, const QString& episodeUUID) {
    return countOfRecordsIsPositive(production, Slate::tableDef(), kSlateIgnoringShot,
                                    {slate, ignoredShotUUID, episodeUUID});
}

bool slateExistsOnStripBoardDay(Production& production, const QString& slate,
                                const QString& ignoredShotUUID, const QString& stripBoardDayUUID,
                                const QString& episodeUUID) {
    return countOfRecordsIsPositive(production, Slate::tableDef(), kSlateOnStripBoardDay,
                                    {slate, ignoredShotUUID, stripBoardDayUUID, episodeUUID});
}

qint64 maxSlate(Production& production) {
    // MAX over no rows is NULL, not a missing row; value_or turns the absent number into 0.
    return integerForQuery(production, kMaxSlate).value_or(0);
}

qint64 maxTakeNumberForSlate(Production& production, const QString& slate) {
    // A failed query also reads as 0, so the result can't tell failure from a slate without takes.
    return integerForQuery(production, kMaxTakeNumberForSlate, {slate}).value_or(0);
}

}  // namespace kestrin
