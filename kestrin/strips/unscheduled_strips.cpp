/*
 * Builds lists of strips in two ways, leaving the choice of rows to SQL and appending to a list
 * the caller passes in. The unscheduled functions take the phase from the board and bind it to a
 * query that leaves out strips already placed; the one that knows the current user also passes its
 * candidates through retainOfEpisode. The two nearby functions differ in their candidate query and
 * share retainNearby, which splits the candidates by set, sorts both groups and joins them.
 */
#include "kestrin/strips/unscheduled_strips.h"

#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/strips/strip_ordering.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/strip_scene_repository.h"

#include <QSet>

namespace kestrin {

namespace {

// Candidates not placed on the board (no live placement on a live day of it) are chosen in the
// query, so only the strips handed out are loaded.
const FinderText kOfDepartmentPhaseAndTypeNotOnBoard(
    "SELECT StripUUID FROM tblStrip WHERE DepartmentUUID = ? AND PhaseUUID = ? AND StripType = ? "
    "AND DeletedFlag = 0 AND StripUUID NOT IN (SELECT tblStripBoardDayStrip.StripUUID FROM "
    "tblStripBoardDayStrip INNER JOIN tblStripBoardDay ON tblStripBoardDay.StripBoardDayUUID = "
    "tblStripBoardDayStrip.StripBoardDayUUID WHERE tblStripBoardDay.StripBoardUUID = ? AND "
    "tblStripBoardDay.DeletedFlag = 0 AND tblStripBoardDayStrip.DeletedFlag = 0)");
const FinderText kPrivatelyOwnedNotOnBoard(
    "SELECT StripUUID FROM tblStrip WHERE DepartmentUUID <> '' AND StripOwnerUUID = ? AND "
    "DeletedFlag = 0 AND StripUUID NOT IN (SELECT tblStripBoardDayStrip.StripUUID FROM "
    "tblStripBoardDayStrip INNER JOIN tblStripBoardDay ON tblStripBoardDay.StripBoardDayUUID = "
    "tblStripBoardDayStrip.StripBoardDayUUID WHERE tblStripBoardDay.StripBoardUUID = ? AND "
    "tblStripBoardDay.DeletedFlag = 0 AND tblStripBoardDayStrip.DeletedFlag = 0)");
// Placements are matched by the day's key alone, so a strip on another day of the same board still
// qualifies, as does one whose placement on this day was deleted.
const FinderText kMainOfPhaseAndTypeNotOnDay(
    "SELECT StripUUID FROM tblStrip WHERE DepartmentUUID = '' AND PhaseUUID = ? AND StripType = ? "
    "AND DeletedFlag = 0 AND StripUUID NOT IN (SELECT StripUUID FROM tblStripBoardDayStrip WHERE "
    "StripBoardDayUUID = ? AND DeletedFlag = 0)");
// The episode is reached through the script revision, hence the joins from strip to scene to
// revision. A strip with three scenes of the episode would come back three times without DISTINCT.
// A deleted link, scene or revision does not count.
const FinderText kStripsOfEpisode(
    "SELECT DISTINCT tblStripScene.StripUUID FROM tblStripScene INNER JOIN tblScene ON "
    "tblScene.SceneUUID = tblStripScene.SceneUUID INNER JOIN tblScriptRevision ON "
    "tblScriptRevision.ScriptRevisionUUID = tblScene.ScriptRevisionUUID WHERE "
    "tblScriptRevision.EpisodeUUID = ? AND tblScriptRevision.DeletedFlag = 0 AND "
    "tblScene.DeletedFlag = 0 AND tblStripScene.DeletedFlag = 0");
const FinderText kNearbyCandidates(
    "SELECT StripUUID FROM tblStrip WHERE StripUUID <> ? AND (DepartmentUUID = '' OR "
    "DepartmentUUID = ?) AND DeletedFlag = 0");
// The department and element rows' own DeletedFlag is not looked at.
const FinderText kNearbyCandidatesWithElements(
    "SELECT DISTINCT tblStrip.StripUUID FROM tblStrip INNER JOIN tblStripDepartment ON "
    "tblStripDepartment.StripUUID = tblStrip.StripUUID INNER JOIN tblStripDepartmentElement ON "
    "tblStripDepartmentElement.StripDepartmentUUID = tblStripDepartment.StripDepartmentUUID WHERE "
    "tblStrip.StripUUID <> ? AND (tblStrip.DepartmentUUID = '' OR tblStrip.DepartmentUUID = ?) AND "
    "(tblStripDepartmentElement.DepartmentUUID = '' OR tblStripDepartmentElement.DepartmentUUID = "
    "?) "
    "AND tblStrip.DeletedFlag = 0");

// Retains the strips of the query into the list, or only those of the episode when one is given.
void retainOfEpisode(Production& production, RecordList<Strip>& list, const Query& query,
                     const QString& episodeUUID) {
    if (episodeUUID.isEmpty()) {
        retainRecords(production, list, query);
        return;
    }
    const std::optional<QStringList> keys =
        textsForQuery(production, kStripsOfEpisode, {episodeUUID});
    // If the query gives no value the set stays empty and no candidate passes, so a failed look-up
    // shortens the list instead of dropping the filter.
    const QSet<QString> ofEpisode =
        keys ? QSet<QString>(keys->begin(), keys->end()) : QSet<QString>();
    RetainedRecords<Strip> candidates(production, query);
    for (const auto& candidate : candidates) {
        // The caller's list counts its own use of the strip, apart from candidates, which ends
        // with this function. A strip already listed is skipped, so its count is not raised again.
        if (ofEpisode.contains(candidate->key()) && !listContainsUUID(list, candidate->key())) {
            candidate->setUserCount(candidate->userCount() + 1);
            list.push_back(candidate);
        }
    }
}

// Both nearby lists: the candidates near the strip's sets first, then the others.
void retainNearby(Production& production, RecordList<Strip>& list, const QString& stripUUID,
                  const Query& candidatesQuery) {
    RetainedRecords<Strip> candidates(production, candidatesQuery);
    // The sets of the given strip's scenes. If it has no scenes, or none of them can be found,
    // this stays empty and every candidate lands in others.
    QSet<QString> referenceSets;
    {
        RetainedRecords<StripScene> links(production);
        retainStripScenesForStripUUID(production, links.list(), stripUUID);
        for (const auto& link : links) {
            const auto scene = getRecordForUUID<Scene>(production, link->sceneUUID());
            if (scene) {
                referenceSets.insert(scene->sceneLocationUUID());
            }
        }
    }
    RecordList<Strip> near;
    RecordList<Strip> others;
    for (const auto& candidate : candidates) {
        bool isNear = false;
        RetainedRecords<StripScene> links(production);
        retainStripScenesForStripUUID(production, links.list(), candidate->key());
        for (const auto& link : links) {
            const auto scene = getRecordForUUID<Scene>(production, link->sceneUUID());
            // One shared set is enough. If the given strip plays in sets A and B, a candidate with
            // scenes in C and B is near at its second scene; one with scenes in C alone is not.
            if (scene && referenceSets.contains(scene->sceneLocationUUID())) {
                isNear = true;
                break;
            }
        }
        (isNear ? near : others).push_back(candidate);
    }
    // True only when the first argument sorts strictly before the second; two strips that compare
    // as 0 give false either way round.
    auto byScene = [&](const StripPtr& later, const StripPtr& earlier) {
        return sortBySceneStripTitle(production, *later, *earlier) < 0;
    };
    mergeSort(near, byScene);
    mergeSort(others, byScene);
    // The groups are sorted separately and never merged, so a near strip precedes one of the
    // others even where sortBySceneStripTitle would put it after.
    for (const auto& group : {near, others}) {
        for (const auto& strip : group) {
            if (!listContainsUUID(list, strip->key())) {
                strip->setUserCount(strip->userCount() + 1);
                list.push_back(strip);
            }
        }
    }
}

// Empty without a current user, which leaves the nearby queries no department to match beyond the
// main strips.
QString currentUserDepartment(Production& production) {
    const auto user = production.currentUser();
    return user ? user->departmentUUID() : QString();
}

}  // namespace

// Picks one of three queries by the user's standing in the board's unit and stops at the first
// test that holds: a schedule owner who is also a department head gets the main strips, not his
// department's.
void retainUnscheduledStripsOfTypeForStripBoardUUIDForEpisodeUUID(Production& production,
                                                                  RecordList<Strip>& list,
                                                                  qint64 stripType,
                                                                  const QString& stripBoardUUID,
                                                                  const QString& episodeUUID) {
    const auto user = production.currentUser();
    if (!user) {
        return;
    }
    const auto board = getRecordForUUID<StripBoard>(production, stripBoardUUID);
    const QString userUUID = user->participantUUID();
    const QString unitUUID = board ? board->unitUUID() : QString();
    auto hasRole = [&](qint64 role) {
        return participantUUIDHasRoleInUnitUUID(production, userUUID, unitUUID, role);
    };
    if (user->fileOwnerFlag() == 1 || hasRole(kUnitRoleScheduleOwner) ||
        hasRole(kUnitRolePaperworkPA)) {
        // Without a board there is no phase to bind, so this case and the next add nothing. The
        // last case needs just the board's key and runs even then.
        if (board) {
            retainOfEpisode(production, list,
                            Query(kOfDepartmentPhaseAndTypeNotOnBoard,
                                  {QString(), board->phaseUUID(), stripType, stripBoardUUID}),
                            episodeUUID);
        }
    } else if (hasRole(kUnitRoleDepartmentHead)) {
        if (board) {
            retainOfEpisode(
                production, list,
                Query(kOfDepartmentPhaseAndTypeNotOnBoard,
                      {user->departmentUUID(), board->phaseUUID(), stripType, stripBoardUUID}),
                episodeUUID);
        }
    } else {
        retainOfEpisode(production, list,
                        Query(kPrivatelyOwnedNotOnBoard, {userUUID, stripBoardUUID}), episodeUUID);
    }
}

void retainUnscheduledStripsForStripBoardUUID(Production& production, RecordList<Strip>& list,
                                              const QString& stripBoardUUID) {
    const auto board = getRecordForUUID<StripBoard>(production, stripBoardUUID);
    if (!board) {
        return;
    }
    // One query for each type, in this order, puts scene strips ahead of non-scene ones. The
    // current user plays no part here, unlike in the function above.
    for (const qint64 type : {kSceneStrip, kNonSceneStrip}) {
        retainRecords(production, list,
                      Query(kOfDepartmentPhaseAndTypeNotOnBoard,
                            {QString(), board->phaseUUID(), type, stripBoardUUID}));
    }
}

void retainUnscheduledStripsForStripBoardDayUUID(Production& production, RecordList<Strip>& list,
                                                 const QString& stripBoardDayUUID) {
    const auto day = getRecordForUUID<StripBoardDay>(production, stripBoardDayUUID);
    const auto board =
        day ? getRecordForUUID<StripBoard>(production, day->stripBoardUUID()) : nullptr;
    if (!board) {
        return;
    }
    for (const qint64 type : {kSceneStrip, kNonSceneStrip}) {
        retainRecords(
            production, list,
            Query(kMainOfPhaseAndTypeNotOnDay, {board->phaseUUID(), type, stripBoardDayUUID}));
    }
}

void retainStripsExceptStripUUID(Production& production, RecordList<Strip>& list,
                                 const QString& stripUUID) {
    retainNearby(production, list, stripUUID,
                 Query(kNearbyCandidates, {stripUUID, currentUserDepartment(production)}));
}

void retainStripsWithElementsExceptStripUUID(Production& production, RecordList<Strip>& list,
                                             const QString& stripUUID) {
    // Bound twice, for the strip's own department and for that of its element row. Both must be
    // shared or the user's, so a main strip whose elements all belong to another department is
    // left out.
    const QString department = currentUserDepartment(production);
    retainNearby(production, list, stripUUID,
                 Query(kNearbyCandidatesWithElements, {stripUUID, department, department}));
}

// Builds the list the user would be offered and tests it for emptiness, so the answer depends on
// the user's roles. The strips are held just for the length of the call.
bool stripBoardHasUnscheduledStrips(Production& production, const StripBoard& board) {
    RetainedRecords<Strip> strips(production);
    retainUnscheduledStripsOfTypeForStripBoardUUIDForEpisodeUUID(production, strips.list(), 1,
                                                                 board.stripBoardUUID(), QString());
    return !strips.empty();
}

}  // namespace kestrin
