/*
 * Finds, tests and counts strips by running fixed SQL texts against the production's database.
 * Each text marks its inputs with ?, filled by position from the value list of the function that
 * uses it, so a text and its list have to change together. Apart from the one for deleted strips,
 * the finders pass StripUUID rows to retainRecords, which works on the caller's list, while most
 * tests and all totals read a single number through integerForQuery. Nothing but the constant
 * texts is kept here between calls. Soft-deleted rows stay in their tables, so a join has to test
 * DeletedFlag on each linked table whose deletion should matter.
 */
#include "kestrin/strips/strip_repository.h"

#include "kestrin/core/statement.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/platform/logging.h"
#include "kestrin/strips/strip_extra_repository.h"

namespace kestrin {

namespace {

// IFNULL makes a strip with a NULL DeletedFlag count as live. In SQL, NULL = 0 is not true, so a
// query that tests tblStrip.DeletedFlag = 0 directly passes such a strip over, and its result can
// be smaller than this count.
const FinderText kLiveStrips("SELECT COUNT(*) FROM tblStrip WHERE IFNULL(DeletedFlag,0)=0");

const FinderText kOfDepartmentAndPhase(
    "SELECT StripUUID FROM tblStrip WHERE DepartmentUUID = ? AND PhaseUUID = ? AND DeletedFlag = "
    "0");
const FinderText kOfDepartmentPhaseAndType(
    "SELECT StripUUID FROM tblStrip WHERE DepartmentUUID = ? AND PhaseUUID = ? AND StripType = ? "
    "AND DeletedFlag = 0");
// The literals 1 and 3 are kSceneStrip and kNonSceneStrip, so banners (2) stay out. They must keep
// in step with StripKind in the header.
const FinderText kOfPhase(
    "SELECT StripUUID FROM tblStrip WHERE PhaseUUID = ? AND StripType IN (1, 3) AND "
    "DeletedFlag = 0");
const FinderText kOfDepartmentGroup(
    "SELECT StripUUID FROM tblStrip WHERE DepartmentGroupUUID = ? AND DeletedFlag = 0");
// The test on DepartmentUUID drops main strips, including those where it is NULL, since NULL <> ''
// is not true. A main strip with an owner is therefore missing here, though kCountOwnedBy counts
// it.
const FinderText kPrivatelyOwned(
    "SELECT StripUUID FROM tblStrip WHERE DepartmentUUID <> '' AND StripOwnerUUID = ? AND "
    "DeletedFlag = 0");
const FinderText kWithBanner(
    "SELECT StripUUID FROM tblStrip WHERE BannerUUID = ? AND DeletedFlag = 0");
// The join gives one row for each live extra, so without DISTINCT a strip with three of them would
// come three times. An extra only has to exist: its QuantityRequired is not looked at.
const FinderText kWithExtrasExcept(
    "SELECT DISTINCT tblStrip.StripUUID FROM tblStrip INNER JOIN tblStripExtra ON "
    "tblStripExtra.StripUUID = tblStrip.StripUUID WHERE tblStripExtra.DeletedFlag = 0 AND "
    "tblStrip.StripUUID <> ? AND tblStrip.DeletedFlag = 0");
// Goes from the element row to its strip department and takes the strip key from there. tblStrip
// is not joined, so this text does not test the strip's own DeletedFlag. DISTINCT folds a strip
// that has the element in two departments into one row.
const FinderText kStripsForElement(
    "SELECT DISTINCT tblStripDepartment.StripUUID FROM tblStripDepartment INNER JOIN "
    "tblStripDepartmentElement ON tblStripDepartmentElement.StripDepartmentUUID = "
    "tblStripDepartment.StripDepartmentUUID WHERE tblStripDepartmentElement.ElementUUID = ? AND "
    "tblStripDepartmentElement.DeletedFlag = 0 AND tblStripDepartment.DeletedFlag = 0");
// The set is read from the scenes the strip is linked to, not from tblStrip.SceneLocationUUID, the
// column kOfSetOnDay compares. The two can therefore give different strips for the same set.
const FinderText kStripSceneForSet(
    "SELECT DISTINCT tblStripScene.StripUUID FROM tblStripScene INNER JOIN tblScene ON "
    "tblScene.SceneUUID = tblStripScene.SceneUUID WHERE tblScene.SceneLocationUUID = ? AND "
    "tblScene.DeletedFlag = 0 AND tblStripScene.DeletedFlag = 0");
const FinderText kSceneBased("SELECT DISTINCT StripUUID FROM tblStripScene");
// A scene reaches its episode only through its script revision, so the path is link, scene,
// revision, and all three must be live. Every live revision of the episode counts, so a strip
// linked to scenes in two of them would come twice without DISTINCT.
const FinderText kSceneBasedForEpisode(
    "SELECT DISTINCT tblStripScene.StripUUID FROM tblStripScene INNER JOIN tblScene ON "
    "tblScene.SceneUUID = tblStripScene.SceneUUID INNER JOIN tblScriptRevision ON "
    "tblScriptRevision.ScriptRevisionUUID = tblScene.ScriptRevisionUUID WHERE "
    "tblScriptRevision.EpisodeUUID = ? AND tblScriptRevision.DeletedFlag = 0 AND "
    "tblScene.DeletedFlag = 0 AND tblStripScene.DeletedFlag = 0");
// Starts from the placement because that row holds both the day and the SortOrder. The day row
// itself is not joined, so a deleted day is not filtered out here; kForCharacterOnBoard does join
// it and does filter.
const FinderText kForCharacterOnDay(
    "SELECT tblStripBoardDayStrip.StripUUID FROM tblStripBoardDayStrip INNER JOIN "
    "tblStripCharacter ON tblStripCharacter.StripUUID = tblStripBoardDayStrip.StripUUID WHERE "
    "tblStripCharacter.CharacterUUID = ? AND tblStripBoardDayStrip.StripBoardDayUUID = ? AND "
    "tblStripCharacter.DeletedFlag = 0 AND tblStripBoardDayStrip.DeletedFlag = 0 ORDER BY "
    "tblStripBoardDayStrip.SortOrder");
// The day table is needed to get from a placement to its board. Sorting is by SortOrder alone,
// with no day in the key: placements numbered 1 and 5 on one day and 3 on another come out as 1,
// 3, 5.
const FinderText kForCharacterOnBoard(
    "SELECT tblStripBoardDayStrip.StripUUID FROM tblStripBoardDayStrip INNER JOIN "
    "tblStripBoardDay ON tblStripBoardDay.StripBoardDayUUID = "
    "tblStripBoardDayStrip.StripBoardDayUUID "
    "INNER JOIN tblStripCharacter ON tblStripCharacter.StripUUID = tblStripBoardDayStrip.StripUUID "
    "WHERE tblStripCharacter.CharacterUUID = ? AND tblStripBoardDay.StripBoardUUID = ? AND "
    "tblStripBoardDay.DeletedFlag = 0 AND tblStripCharacter.DeletedFlag = 0 AND "
    "tblStripBoardDayStrip.DeletedFlag = 0 ORDER BY tblStripBoardDayStrip.SortOrder");
// Equipment hangs on a strip's department, not on the strip, hence the middle join. A strip with
// the same equipment in two departments gives two rows, as there is no DISTINCT; the same holds
// for elements in kForElementOnDay.
const FinderText kForSpecialEquipmentOnDay(
    "SELECT tblStripBoardDayStrip.StripUUID FROM tblStripBoardDayStrip INNER JOIN "
    "tblStripDepartment ON tblStripDepartment.StripUUID = tblStripBoardDayStrip.StripUUID INNER "
    "JOIN tblStripDepartmentSpecialEquipment ON "
    "tblStripDepartmentSpecialEquipment.StripDepartmentUUID = "
    "tblStripDepartment.StripDepartmentUUID "
    "WHERE tblStripDepartmentSpecialEquipment.SpecialEquipmentUUID = ? AND "
    "tblStripBoardDayStrip.StripBoardDayUUID = ? AND "
    "tblStripDepartmentSpecialEquipment.DeletedFlag = 0 AND tblStripDepartment.DeletedFlag = 0 AND "
    "tblStripBoardDayStrip.DeletedFlag = 0 ORDER BY tblStripBoardDayStrip.SortOrder");
const FinderText kForElementOnDay(
    "SELECT tblStripBoardDayStrip.StripUUID FROM tblStripBoardDayStrip INNER JOIN "
    "tblStripDepartment ON tblStripDepartment.StripUUID = tblStripBoardDayStrip.StripUUID INNER "
    "JOIN tblStripDepartmentElement ON tblStripDepartmentElement.StripDepartmentUUID = "
    "tblStripDepartment.StripDepartmentUUID WHERE tblStripDepartmentElement.ElementUUID = ? AND "
    "tblStripBoardDayStrip.StripBoardDayUUID = ? AND tblStripDepartmentElement.DeletedFlag = 0 AND "
    "tblStripDepartment.DeletedFlag = 0 AND tblStripBoardDayStrip.DeletedFlag = 0 ORDER BY "
    "tblStripBoardDayStrip.SortOrder");
// Compares the strip's own LocationUUID, so a location that is known only through some other table
// does not match. Both the strip and its placement must be live.
const FinderText kAtLocationOnDay(
    "SELECT tblStrip.StripUUID FROM tblStrip INNER JOIN tblStripBoardDayStrip ON "
    "tblStripBoardDayStrip.StripUUID = tblStrip.StripUUID WHERE tblStrip.LocationUUID = ? AND "
    "tblStripBoardDayStrip.StripBoardDayUUID = ? AND tblStripBoardDayStrip.DeletedFlag = 0 AND "
    "tblStrip.DeletedFlag = 0");
const FinderText kOfSetOnDay(
    "SELECT tblStrip.StripUUID FROM tblStrip INNER JOIN tblStripBoardDayStrip ON "
    "tblStripBoardDayStrip.StripUUID = tblStrip.StripUUID WHERE tblStrip.SceneLocationUUID = ? "
    "AND tblStripBoardDayStrip.StripBoardDayUUID = ? AND tblStripBoardDayStrip.DeletedFlag = 0 "
    "AND tblStrip.DeletedFlag = 0");
// The day comes first and the extra type second, the reverse of the other day queries, where the
// day is the last value. Both are UUID strings, so swapping them would raise no error and just
// find nothing.
const FinderText kForExtraTypeOnDay(
    "SELECT tblStripBoardDayStrip.StripUUID FROM tblStripBoardDayStrip INNER JOIN tblStripExtra ON "
    "tblStripExtra.StripUUID = tblStripBoardDayStrip.StripUUID WHERE "
    "tblStripBoardDayStrip.StripBoardDayUUID = ? AND tblStripExtra.ExtraTypeUUID = ? AND "
    "tblStripExtra.DeletedFlag = 0 AND tblStripBoardDayStrip.DeletedFlag = 0 ORDER BY "
    "tblStripBoardDayStrip.SortOrder");
// Two DepartmentUUID columns are in play: the section's must equal the first value, while the
// element row's own must be empty. IFNULL lets NULL pass as empty; a plain = '' would lose those
// rows.
const FinderText kWithCallSheetElementsOfDepartmentOnDay(
    "SELECT tblStripBoardDayStrip.StripUUID FROM tblStripBoardDayStrip INNER JOIN "
    "tblStripDepartment ON tblStripDepartment.StripUUID = tblStripBoardDayStrip.StripUUID INNER "
    "JOIN tblStripDepartmentElement ON tblStripDepartmentElement.StripDepartmentUUID = "
    "tblStripDepartment.StripDepartmentUUID WHERE tblStripDepartment.DepartmentUUID = ? AND "
    "tblStripBoardDayStrip.StripBoardDayUUID = ? AND "
    "IFNULL(tblStripDepartmentElement.DepartmentUUID, '') = '' AND "
    "tblStripDepartmentElement.IncludeOnCallSheetFlag = 1 AND "
    "tblStripDepartmentElement.DeletedFlag = 0 AND tblStripDepartment.DeletedFlag = 0 AND "
    "tblStripBoardDayStrip.DeletedFlag = 0 ORDER BY tblStripBoardDayStrip.SortOrder");
// Follows the actor to the characters played, to their strips, to the placements and to the days,
// each of which must be live. The board is not restricted, so a strip placed on two boards gives
// two rows.
const FinderText kPlacedWithActorsCharacter(
    "SELECT tblStripCharacter.StripUUID FROM tblStripCharacter INNER JOIN tblCharacter ON "
    "tblCharacter.CharacterUUID = tblStripCharacter.CharacterUUID INNER JOIN tblStripBoardDayStrip "
    "ON tblStripBoardDayStrip.StripUUID = tblStripCharacter.StripUUID INNER JOIN tblStripBoardDay "
    "ON tblStripBoardDay.StripBoardDayUUID = tblStripBoardDayStrip.StripBoardDayUUID WHERE "
    "tblCharacter.ActorUUID = ? AND tblCharacter.DeletedFlag = 0 AND "
    "tblStripCharacter.DeletedFlag = 0 AND tblStripBoardDayStrip.DeletedFlag = 0 AND "
    "tblStripBoardDay.DeletedFlag = 0");
// Matches by extra type alone: neither the day of the booking nor any placement of the strip is
// compared. An actor booked as one type on two days makes each strip needing that type come up
// twice in the rows.
const FinderText kNeedingActorsExtraType(
    "SELECT tblStripExtra.StripUUID FROM tblStripExtra INNER JOIN tblStripBoardDayExtraTypeActor "
    "ON "
    "tblStripBoardDayExtraTypeActor.ExtraTypeUUID = tblStripExtra.ExtraTypeUUID WHERE "
    "tblStripBoardDayExtraTypeActor.ActorUUID = ? AND tblStripBoardDayExtraTypeActor.DeletedFlag = "
    "0 AND tblStripExtra.DeletedFlag = 0");
// The department is the strip's own DepartmentUUID, not one of its tblStripDepartment sections. No
// placement is asked for, so a strip that stands on no day is found too.
const FinderText kOfDepartmentWithActorsCharacter(
    "SELECT tblStrip.StripUUID FROM tblStrip INNER JOIN tblStripCharacter ON "
    "tblStripCharacter.StripUUID = tblStrip.StripUUID INNER JOIN tblCharacter ON "
    "tblCharacter.CharacterUUID = tblStripCharacter.CharacterUUID WHERE tblCharacter.ActorUUID = ? "
    "AND tblStrip.DepartmentUUID = ? AND tblCharacter.DeletedFlag = 0 AND "
    "tblStripCharacter.DeletedFlag = 0 AND tblStrip.DeletedFlag = 0");
const FinderText kPlacedNeedingActorsExtraTypeOnLiveDay(
    "SELECT tblStripExtra.StripUUID FROM tblStripExtra INNER JOIN tblStripBoardDayExtraTypeActor "
    "ON "
    "tblStripBoardDayExtraTypeActor.ExtraTypeUUID = tblStripExtra.ExtraTypeUUID INNER JOIN "
    "tblStripBoardDay ON tblStripBoardDay.StripBoardDayUUID = "
    "tblStripBoardDayExtraTypeActor.StripBoardDayUUID INNER JOIN tblStripBoardDayStrip ON "
    "tblStripBoardDayStrip.StripUUID = tblStripExtra.StripUUID WHERE "
    "tblStripBoardDayExtraTypeActor.ActorUUID = ? AND tblStripBoardDayExtraTypeActor.DeletedFlag = "
    "0 AND tblStripBoardDay.DeletedFlag = 0 AND tblStripExtra.DeletedFlag = 0 AND "
    "tblStripBoardDayStrip.DeletedFlag = 0");
const FinderText kOnDayWithActorsCharacter(
    "SELECT tblStripBoardDayStrip.StripUUID FROM tblStripBoardDayStrip INNER JOIN "
    "tblStripCharacter ON tblStripCharacter.StripUUID = tblStripBoardDayStrip.StripUUID INNER JOIN "
    "tblCharacter ON tblCharacter.CharacterUUID = tblStripCharacter.CharacterUUID WHERE "
    "tblCharacter.ActorUUID = ? AND tblStripBoardDayStrip.StripBoardDayUUID = ? AND "
    "tblCharacter.DeletedFlag = 0 AND tblStripCharacter.DeletedFlag = 0 AND "
    "tblStripBoardDayStrip.DeletedFlag = 0");
// The join ties the booking to the placement's day as well as to the extra type, so the day is
// bound only once. If the actor is booked as a type on day A and a strip needing that type stands
// on day B, asking for either day does not return that strip on account of this booking.
const FinderText kOnDayNeedingActorsExtraTypeThatDay(
    "SELECT tblStripBoardDayStrip.StripUUID FROM tblStripBoardDayStrip INNER JOIN tblStripExtra ON "
    "tblStripExtra.StripUUID = tblStripBoardDayStrip.StripUUID INNER JOIN "
    "tblStripBoardDayExtraTypeActor ON tblStripBoardDayExtraTypeActor.ExtraTypeUUID = "
    "tblStripExtra.ExtraTypeUUID AND tblStripBoardDayExtraTypeActor.StripBoardDayUUID = "
    "tblStripBoardDayStrip.StripBoardDayUUID WHERE tblStripBoardDayExtraTypeActor.ActorUUID = ? "
    "AND tblStripBoardDayStrip.StripBoardDayUUID = ? AND "
    "tblStripBoardDayExtraTypeActor.DeletedFlag = 0 AND tblStripExtra.DeletedFlag = 0 AND "
    "tblStripBoardDayStrip.DeletedFlag = 0");
const FinderText kDeleted("SELECT StripUUID FROM tblStrip WHERE DeletedFlag = 1");
// The inner SELECT gathers the sets of the given strip's live scenes, and the outer one takes
// other strips with a live scene in one of those sets. NOT IN then drops strips that already have
// a live extra of the type. The given strip's key is needed twice, first to leave it out and then
// to find its sets. If it has no live scenes, the inner result is empty and nothing matches.
const FinderText kSharingSetWithoutExtraType(
    "SELECT DISTINCT tblStripScene.StripUUID FROM tblStripScene INNER JOIN tblScene ON "
    "tblScene.SceneUUID = tblStripScene.SceneUUID WHERE tblStripScene.StripUUID <> ? AND "
    "tblStripScene.DeletedFlag = 0 AND tblScene.DeletedFlag = 0 AND tblScene.SceneLocationUUID IN "
    "(SELECT own.SceneLocationUUID FROM tblStripScene AS ownLink INNER JOIN tblScene AS own ON "
    "own.SceneUUID = ownLink.SceneUUID WHERE ownLink.StripUUID = ? AND ownLink.DeletedFlag = 0 AND "
    "own.DeletedFlag = 0) AND tblStripScene.StripUUID NOT IN (SELECT StripUUID FROM tblStripExtra "
    "WHERE ExtraTypeUUID = ? AND DeletedFlag = 0)");

const FinderText kCountOwnedBy(
    "SELECT COUNT(StripUUID) FROM tblStrip WHERE StripOwnerUUID = ? AND DeletedFlag = 0");
const FinderText kCountOfDepartment(
    "SELECT COUNT(StripUUID) FROM tblStrip WHERE DepartmentUUID = ? AND DeletedFlag = 0");
const FinderText kCountOfDepartmentGroup(
    "SELECT COUNT(StripUUID) FROM tblStrip WHERE DepartmentGroupUUID = ? AND DeletedFlag = 0");
// Looks at placement rows only, without joining the day or the board. A placement on an inactive
// board therefore counts as much as one on an active board.
const FinderText kCountPlacements(
    "SELECT COUNT(StripBoardDayStripUUID) FROM tblStripBoardDayStrip WHERE StripUUID = ? AND "
    "DeletedFlag = 0");
// A script part is tied to the scene only through its strip. If a strip is linked to scenes A and
// B, a live part on it counts for both, whichever of the two it was picked from.
const FinderText kCountScriptPartsOfScenesStrips(
    "SELECT COUNT(tblStripScriptPart.StripScriptPartUUID) FROM tblStripScriptPart INNER JOIN "
    "tblStripScene ON tblStripScene.StripUUID = tblStripScriptPart.StripUUID WHERE "
    "tblStripScene.SceneUUID = ? AND tblStripScene.DeletedFlag = 0 AND "
    "tblStripScriptPart.DeletedFlag = 0");
// Both sides through UPPER: the stored title and the asked one fold the same letters.
const FinderText kCountStripTitle(
    "SELECT COUNT(StripUUID) FROM tblStrip WHERE UPPER(Title) = UPPER(?) AND DeletedFlag = 0");
// A board must differ from the given one both in its key and in its unit. With board B1 of unit U1
// given, an active B2 of U1 is not counted, but an active B3 of U2 is.
const FinderText kCountOnOtherActiveBoards(
    "SELECT COUNT(tblStripBoardDayStrip.StripBoardDayStripUUID) FROM tblStripBoardDayStrip INNER "
    "JOIN tblStripBoardDay ON tblStripBoardDay.StripBoardDayUUID = "
    "tblStripBoardDayStrip.StripBoardDayUUID INNER JOIN tblStripBoard ON "
    "tblStripBoard.StripBoardUUID = tblStripBoardDay.StripBoardUUID WHERE "
    "tblStripBoardDayStrip.StripUUID = ? AND tblStripBoard.StripBoardUUID <> ? AND "
    "tblStripBoard.UnitUUID <> ? AND tblStripBoard.ActiveFlag = 1 AND "
    "tblStripBoardDay.DeletedFlag = 0 AND tblStripBoardDayStrip.DeletedFlag = 0");
const FinderText kCountDepartments(
    "SELECT COUNT(StripDepartmentUUID) FROM tblStripDepartment WHERE StripUUID = ? AND "
    "DeletedFlag = 0");
// Counts assignment rows over all live departments of the strip. Two rows in one department and
// one in another give 3, without checking whether the same person stands behind more than one.
const FinderText kCountCrewOnBoard(
    "SELECT "
    "COUNT(tblStripBoardStripDepartmentParticipant.StripBoardStripDepartmentParticipantUUID) "
    "FROM tblStripBoardStripDepartmentParticipant INNER JOIN tblStripDepartment ON "
    "tblStripDepartment.StripDepartmentUUID = "
    "tblStripBoardStripDepartmentParticipant.StripDepartmentUUID WHERE "
    "tblStripDepartment.StripUUID "
    "= ? AND tblStripBoardStripDepartmentParticipant.StripBoardUUID = ? AND "
    "tblStripDepartment.DeletedFlag = 0 AND tblStripBoardStripDepartmentParticipant.DeletedFlag = "
    "0");
const FinderText kCountCast(
    "SELECT COUNT(StripCharacterUUID) FROM tblStripCharacter WHERE StripUUID = ? AND "
    "DeletedFlag = 0");
// SQLite's TOTAL gives 0.0 when no row matches, where SUM would give NULL. This adds up quantities
// and does not count rows: two extras needing 5 and 12 give 17, not 2.
const FinderText kTotalExtras(
    "SELECT TOTAL(QuantityRequired) FROM tblStripExtra WHERE StripUUID = ? AND DeletedFlag = 0");

// A missing number is read as 0, so a count that can't be had looks the same as no match. Callers
// get false in both cases and can't tell them apart.
bool anyFor(Production& production, const FinderText& count, const QVariantList& values) {
    return integerForQuery(production, count, values).value_or(0) > 0;
}

}  // namespace

void retainStripsForDepartmentUUIDForPhaseUUID(Production& production, RecordList<Strip>& list,
                                               const QString& departmentUUID,
                                               const QString& phaseUUID) {
    retainRecords(production, list, Query(kOfDepartmentAndPhase, {departmentUUID, phaseUUID}));
}

void retainStripsForDepartmentUUIDForPhaseUUIDForStripType(Production& production,
                                                           RecordList<Strip>& list,
                                                           const QString& departmentUUID,
                                                           const QString& phaseUUID,
                                                           qint64 stripType) {
    // The type is bound as given, with no check against StripKind. Passing kBannerStrip lists
    // banners, which retainStripsForPhaseUUID leaves out.
    retainRecords(production, list,
                  Query(kOfDepartmentPhaseAndType, {departmentUUID, phaseUUID, stripType}));
}

void retainStripsForPhaseUUID(Production& production, RecordList<Strip>& list,
                              const QString& phaseUUID) {
    retainRecords(production, list, Query(kOfPhase, {phaseUUID}));
}

void retainStripsForDepartmentGroupUUID(Production& production, RecordList<Strip>& list,
                                        const QString& departmentGroupUUID) {
    retainRecords(production, list, Query(kOfDepartmentGroup, {departmentGroupUUID}));
}

void retainStripsPrivatelyOwnedBy(Production& production, RecordList<Strip>& list,
                                  const QString& participantUUID) {
    retainRecords(production, list, Query(kPrivatelyOwned, {participantUUID}));
}

void retainStripsWithBannerUUID(Production& production, RecordList<Strip>& list,
                                const QString& bannerUUID) {
    retainRecords(production, list, Query(kWithBanner, {bannerUUID}));
}

void retainStripsWithExtrasExcludingStripUUID(Production& production, RecordList<Strip>& list,
                                              const QString& stripUUID) {
    retainRecords(production, list, Query(kWithExtrasExcept, {stripUUID}));
}

void retainStripsForElementUUID(Production& production, RecordList<Strip>& list,
                                const QString& elementUUID) {
    retainRecords(production, list, Query(kStripsForElement, {elementUUID}));
}

void retainStripsForSceneLocationUUID(Production& production, RecordList<Strip>& list,
                                      const QString& sceneLocationUUID) {
    retainRecords(production, list, Query(kStripSceneForSet, {sceneLocationUUID}));
}

void retainSceneBasedStrips(Production& production, RecordList<Strip>& list) {
    retainRecords(production, list, Query(kSceneBased));
}

void retainSceneBasedStripsForEpisodeUUID(Production& production, RecordList<Strip>& list,
                                          const QString& episodeUUID) {
    retainRecords(production, list, Query(kSceneBasedForEpisode, {episodeUUID}));
}

void retainStripsForCharacterUUIDForStripBoardDayUUID(Production& production,
                                                      RecordList<Strip>& list,
                                                      const QString& characterUUID,
                                                      const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kForCharacterOnDay, {characterUUID, stripBoardDayUUID}));
}

void retainStripsForCharacterUUIDForStripBoardUUID(Production& production, RecordList<Strip>& list,
                                                   const QString& characterUUID,
                                                   const QString& stripBoardUUID) {
    retainRecords(production, list, Query(kForCharacterOnBoard, {characterUUID, stripBoardUUID}));
}

void retainStripsForSpecialEquipmentUUIDForStripBoardDayUUID(Production& production,
                                                             RecordList<Strip>& list,
                                                             const QString& specialEquipmentUUID,
                                                             const QString& stripBoardDayUUID) {
    retainRecords(production, list,
                  Query(kForSpecialEquipmentOnDay, {specialEquipmentUUID, stripBoardDayUUID}));
}

void retainStripsForElementUUIDForStripBoardDayUUID(Production& production, RecordList<Strip>& list,
                                                    const QString& elementUUID,
                                                    const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kForElementOnDay, {elementUUID, stripBoardDayUUID}));
}

void retainStripsForLocationUUIDForStripBoardDayUUID(Production& production,
                                                     RecordList<Strip>& list,
                                                     const QString& locationUUID,
                                                     const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kAtLocationOnDay, {locationUUID, stripBoardDayUUID}));
}

void retainStripsForSceneLocationUUIDForStripBoardDayUUID(Production& production,
                                                          RecordList<Strip>& list,
                                                          const QString& sceneLocationUUID,
                                                          const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kOfSetOnDay, {sceneLocationUUID, stripBoardDayUUID}));
}

void retainStripsForStripBoardDayUUIDForExtraTypeUUID(Production& production,
                                                      RecordList<Strip>& list,
                                                      const QString& stripBoardDayUUID,
                                                      const QString& extraTypeUUID) {
    // The value order follows kForExtraTypeOnDay, day before extra type, and here also matches the
    // order of the parameters.
    retainRecords(production, list, Query(kForExtraTypeOnDay, {stripBoardDayUUID, extraTypeUUID}));
}

void retainStripsWithElementsForDepartmentUUIDForStripBoardDayUUID(
    Production& production, RecordList<Strip>& list, const QString& departmentUUID,
    const QString& stripBoardDayUUID) {
    retainRecords(
        production, list,
        Query(kWithCallSheetElementsOfDepartmentOnDay, {departmentUUID, stripBoardDayUUID}));
}

void retainStripsForActorUUID(Production& production, RecordList<Strip>& list,
                              const QString& actorUUID) {
    // The character query runs first so that its strips lead. If it finds A and B and the extra
    // type query finds B and C, the list gains A, B, C, with B keeping its earlier place.
    retainRecords(production, list, Query(kPlacedWithActorsCharacter, {actorUUID}));
    retainRecords(production, list, Query(kNeedingActorsExtraType, {actorUUID}));
}

void retainStripsForActorUUIDOwnedByDepartmentUUID(Production& production, RecordList<Strip>& list,
                                                   const QString& actorUUID,
                                                   const QString& departmentUUID) {
    retainRecords(production, list,
                  Query(kOfDepartmentWithActorsCharacter, {actorUUID, departmentUUID}));
    retainRecords(production, list, Query(kPlacedNeedingActorsExtraTypeOnLiveDay, {actorUUID}));
}

void retainStripsForActorUUIDInStripBoardDayUUID(Production& production, RecordList<Strip>& list,
                                                 const QString& actorUUID,
                                                 const QString& stripBoardDayUUID) {
    // Both queries are held to the same day: a strip qualifies by a character the actor plays or
    // by an extra type the actor is booked as on that day. The character matches go in first.
    retainRecords(production, list,
                  Query(kOnDayWithActorsCharacter, {actorUUID, stripBoardDayUUID}));
    retainRecords(production, list,
                  Query(kOnDayNeedingActorsExtraTypeThatDay, {actorUUID, stripBoardDayUUID}));
}

void retainDeletedStrips(Production& production, RecordList<Strip>& list) {
    // Uses retainDeletedRecords because the ordinary retain path adds live strips only, and the
    // rows of kDeleted are by definition not live.
    retainDeletedRecords(production, list, Query(kDeleted));
    flushUnretainedRecords<Strip>(production);
}

void retainStripsWithSameSceneLocationAsStripUUIDForExtraTypeUUID(Production& production,
                                                                  RecordList<Strip>& list,
                                                                  const QString& stripUUID,
                                                                  const QString& extraTypeUUID) {
    // stripUUID is passed twice on purpose, once for each of the first two ? marks. Dropping one
    // would shift the extra type into the wrong place.
    retainRecords(production, list,
                  Query(kSharingSetWithoutExtraType, {stripUUID, stripUUID, extraTypeUUID}));
    // The query has already kept out new strips that need the extra type, so this pass is there
    // for strips the list held on entry. If it held A and B, A needs the type and the query added
    // C, then needing ends as A and kept as B, C.
    RecordList<Strip> needing;
    RecordList<Strip> kept;
    for (const auto& strip : list) {
        (anyStripExtrasForStripUUIDForExtraTypeUUID(production, strip->key(), extraTypeUUID)
             ? needing
             : kept)
            .push_back(strip);
    }
    // Strips taken out of the list must give back the use the list had of them, or that use would
    // never be released. This is done while needing still holds them; kept strips are not
    // released, as their uses pass on with the list.
    releaseRecords(production, needing, false);
    // kept was filled from front to back, so the remaining strips stay in their former order.
    list = std::move(kept);
}

// Decides by the strip's type, not by its scene links as retainSceneBasedStrips does, so the two
// can disagree about a strip. Answers false when no record is found for the key.
bool isSceneBasedForStripUUID(Production& production, const QString& stripUUID) {
    const auto strip = getRecordForUUID<Strip>(production, stripUUID);
    return strip && strip->stripType() == kSceneStrip;
}

// Counts main strips as well as department strips, so it can be true for a participant for whom
// retainStripsPrivatelyOwnedBy adds nothing.
bool anyStripsOwnedByParticipantUUID(Production& production, const QString& participantUUID) {
    return anyFor(production, kCountOwnedBy, {participantUUID});
}

bool anyStripsForDepartmentUUID(Production& production, const QString& departmentUUID) {
    return anyFor(production, kCountOfDepartment, {departmentUUID});
}

// The UUID is compared with DepartmentGroupUUID and has nothing to do with the numeric StripType
// column or StripKind.
bool anyStripsForStripTypeUUID(Production& production, const QString& stripTypeUUID) {
    return anyFor(production, kCountOfDepartmentGroup, {stripTypeUUID});
}

bool isScheduledForStripUUID(Production& production, const QString& stripUUID) {
    return anyFor(production, kCountPlacements, {stripUUID});
}

bool anyStripsWithStripScripPartSelectionsForSceneUUID(Production& production,
                                                       const QString& sceneUUID) {
    return anyFor(production, kCountScriptPartsOfScenesStrips, {sceneUUID});
}

// The whole title has to match. No strip is left out of the search, so for a strip that is being
// renamed its own stored title also counts as existing.
bool stripTitleExists(Production& production, const QString& title) {
    return anyFor(production, kCountStripTitle, {title});
}

bool stripUUIDIsOnActiveStripboardOtherThanStripboard(Production& production,
                                                      const QString& stripUUID,
                                                      const StripBoard& stripBoard) {
    // The values are in the order strip, board, unit. The last two are both taken from the given
    // board, so it must carry its unit for the comparison to mean anything.
    return anyFor(production, kCountOnOtherActiveBoards,
                  {stripUUID, stripBoard.stripBoardUUID(), stripBoard.unitUUID()});
}

qint64 totalDepartmentsForStripUUID(Production& production, const QString& stripUUID) {
    // 0 stands both for a strip without live departments and for a number that could not be read.
    // The other three totals below behave the same way.
    return integerForQuery(production, kCountDepartments, {stripUUID}).value_or(0);
}

qint64 totalParticipantsForStripUUIDForStripBoardUUID(Production& production,
                                                      const QString& stripUUID,
                                                      const QString& stripBoardUUID) {
    // Only rows of the given board count, since crew is assigned per board: the same strip can
    // have different totals on two boards.
    return integerForQuery(production, kCountCrewOnBoard, {stripUUID, stripBoardUUID}).value_or(0);
}

qint64 totalCastForStripUUID(Production& production, const QString& stripUUID) {
    return integerForQuery(production, kCountCast, {stripUUID}).value_or(0);
}

qint64 totalExtrasForStripUUID(Production& production, const QString& stripUUID) {
    // The sum covers every extra type the strip needs, so it is a head count and not the number of
    // types.
    return integerForQuery(production, kTotalExtras, {stripUUID}).value_or(0);
}

// Passes the optional on as it is, unlike the totals above, so a caller can tell an empty
// production (0) from a failed count. Strips of all types are counted, whether or not they are
// placed on a day.
std::optional<qint64> numberOfLiveStrips(Production& production) {
    return integerForQuery(production, kLiveStrips);
}

}  // namespace kestrin
