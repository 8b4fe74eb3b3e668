// The strips of the open production (tblStrip): the finders, tests and counts that work across
// strips. A strip is placed on a shoot day by a live tblStripBoardDayStrip row; StripType is 1 for
// a scene strip, 2 a banner, 3 a non-scene strip; an empty DepartmentUUID makes a main strip.
//
// Every finder adds live strips only, one use each, none twice, in its query's order, and keeps
// what the list held; two-query finders append the second query's strips after the first's. The
// template operations (retain and get by key, release) are those of kestrin/core/repository.h.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace kestrin {

enum StripKind : qint64 { kSceneStrip = 1, kBannerStrip = 2, kNonSceneStrip = 3 };

void retainStripsForDepartmentUUIDForPhaseUUID(Production& production, RecordList<Strip>& list,
                                               const QString& departmentUUID,
                                               const QString& phaseUUID);
void retainStripsForDepartmentUUIDForPhaseUUIDForStripType(Production& production,
                                                           RecordList<Strip>& list,
                                                           const QString& departmentUUID,
                                                           const QString& phaseUUID,
                                                           qint64 stripType);
// Scene and non-scene strips of the phase, of any department.
void retainStripsForPhaseUUID(Production& production, RecordList<Strip>& list,
                              const QString& phaseUUID);
void retainStripsForDepartmentGroupUUID(Production& production, RecordList<Strip>& list,
                                        const QString& departmentGroupUUID);
// Department strips whose owner is the participant.
void retainStripsPrivatelyOwnedBy(Production& production, RecordList<Strip>& list,
                                  const QString& participantUUID);
void retainStripsWithBannerUUID(Production& production, RecordList<Strip>& list,
                                const QString& bannerUUID);
void retainStripsWithExtrasExcludingStripUUID(Production& production, RecordList<Strip>& list,
                                              const QString& stripUUID);
void retainStripsForElementUUID(Production& production, RecordList<Strip>& list,
                                const QString& elementUUID);
// Strips with a live link to a live scene of that set.
void retainStripsForSceneLocationUUID(Production& production, RecordList<Strip>& list,
                                      const QString& sceneLocationUUID);
// Strips with any strip scene, live or deleted.
void retainSceneBasedStrips(Production& production, RecordList<Strip>& list);
void retainSceneBasedStripsForEpisodeUUID(Production& production, RecordList<Strip>& list,
                                          const QString& episodeUUID);
// The finders below with a day or board order their strips by the placement's SortOrder.
void retainStripsForCharacterUUIDForStripBoardDayUUID(Production& production,
                                                      RecordList<Strip>& list,
                                                      const QString& characterUUID,
                                                      const QString& stripBoardDayUUID);
void retainStripsForCharacterUUIDForStripBoardUUID(Production& production, RecordList<Strip>& list,
                                                   const QString& characterUUID,
                                                   const QString& stripBoardUUID);
void retainStripsForSpecialEquipmentUUIDForStripBoardDayUUID(Production& production,
                                                             RecordList<Strip>& list,
                                                             const QString& specialEquipmentUUID,
                                                             const QString& stripBoardDayUUID);
void retainStripsForElementUUIDForStripBoardDayUUID(Production& production, RecordList<Strip>& list,
                                                    const QString& elementUUID,
                                                    const QString& stripBoardDayUUID);
// Strips placed on the day whose own LocationUUID, or SceneLocationUUID, is the argument.
void retainStripsForLocationUUIDForStripBoardDayUUID(Production& production,
                                                     RecordList<Strip>& list,
                                                     const QString& locationUUID,
                                                     const QString& stripBoardDayUUID);
void retainStripsForSceneLocationUUIDForStripBoardDayUUID(Production& production,
                                                          RecordList<Strip>& list,
                                                          const QString& sceneLocationUUID,
                                                          const QString& stripBoardDayUUID);
void retainStripsForStripBoardDayUUIDForExtraTypeUUID(Production& production,
                                                      RecordList<Strip>& list,
                                                      const QString& stripBoardDayUUID,
                                                      const QString& extraTypeUUID);
// Strips on the day with a live section of the department holding a production-wide element
// row (no department of its own: empty or NULL, as the printed call sheet reads it) marked for
// the call sheet.
void retainStripsWithElementsForDepartmentUUIDForStripBoardDayUUID(
    Production& production, RecordList<Strip>& list, const QString& departmentUUID,
    const QString& stripBoardDayUUID);
// Placed strips with a character the actor plays, then strips needing an extra type the actor is
// booked as on any day.
void retainStripsForActorUUID(Production& production, RecordList<Strip>& list,
                              const QString& actorUUID);
void retainStripsForActorUUIDOwnedByDepartmentUUID(Production& production, RecordList<Strip>& list,
                                                   const QString& actorUUID,
                                                   const QString& departmentUUID);
void retainStripsForActorUUIDInStripBoardDayUUID(Production& production, RecordList<Strip>& list,
                                                 const QString& actorUUID,
                                                 const QString& stripBoardDayUUID);
// Every soft-deleted strip, as fresh records outside the cache.
void retainDeletedStrips(Production& production, RecordList<Strip>& list);
// Strips other than the given one sharing a set with its scenes and not needing the extra type;
// then every strip of the list that needs the extra type is taken out (and given back).
void retainStripsWithSameSceneLocationAsStripUUIDForExtraTypeUUID(Production& production,
                                                                  RecordList<Strip>& list,
                                                                  const QString& stripUUID,
                                                                  const QString& extraTypeUUID);

bool isSceneBasedForStripUUID(Production& production, const QString& stripUUID);
bool anyStripsOwnedByParticipantUUID(Production& production, const QString& participantUUID);
bool anyStripsForDepartmentUUID(Production& production, const QString& departmentUUID);
// A live strip has that DepartmentGroupUUID (the strip type the user picked).
bool anyStripsForStripTypeUUID(Production& production, const QString& stripTypeUUID);
// A live placement of the strip, on any board (the day's own deletion not looked at).
bool isScheduledForStripUUID(Production& production, const QString& stripUUID);
// A live script part belongs to a strip with a live link to the scene.
bool anyStripsWithStripScripPartSelectionsForSceneUUID(Production& production,
                                                       const QString& sceneUUID);
// A live strip's title equals the text, ASCII letters compared without case.
bool stripTitleExists(Production& production, const QString& title);
// The strip stands on a live day of an active board of another unit than the given board's.
bool stripUUIDIsOnActiveStripboardOtherThanStripboard(Production& production,
                                                      const QString& stripUUID,
                                                      const StripBoard& stripBoard);

qint64 totalDepartmentsForStripUUID(Production& production, const QString& stripUUID);
qint64 totalParticipantsForStripUUIDForStripBoardUUID(Production& production,
                                                      const QString& stripUUID,
                                                      const QString& stripBoardUUID);
qint64 totalCastForStripUUID(Production& production, const QString& stripUUID);
qint64 totalExtrasForStripUUID(Production& production, const QString& stripUUID);

// The number of live strips; none when it can't be counted.
std::optional<qint64> numberOfLiveStrips(Production& production);

}  // namespace kestrin
