// The derived texts of a strip (its short heading, the episode of its first scene) and the
// orders in which views sort strips. Each order answers -1 when the receiver sorts first, 1 when
// after and 0 for the same place; most never answer 0 and some are not consistent, so lists are
// sorted with the shared merge sort (sortWithComparison), never std::sort.
//
// "Ignoring case" compares texts without regard to letter case and without numeric ordering.
// A strip's scenes come from its live strip scenes in the order the database gives them (given
// back before the answer); its first scene is the scene of the first of them, and a first scene
// that is not found counts as a scene with sort order 0 and no set that is no other scene.
// Several orders read the transient sceneSortOrder, which views fill before they sort.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/strips/strip_schedule_dates.h"

#include <QDate>
#include <QString>
#include <optional>

namespace kestrin {

// The INT/EXT title, a separator, and the set's title: ". " between them, or one space when the
// INT/EXT title ends in a full stop or there is no set; "" with neither.
QString stripSceneHeadingShort(Production& production, const Strip& strip);
// The same of a strip's INT/EXT and set keys.
QString stripSceneHeadingShort(Production& production, const QString& intExtUUID,
                               const QString& sceneLocationUUID);
// The scene's number as the script writes it; a scene the script gave no number is told by its
// place in the script instead: "#7".
QString sceneNumberOrPlace(const Scene& scene);
// The same of a scene's number and SortOrder.
QString sceneNumberOrPlace(const QString& sceneNumber, qint64 sortOrder);
// The strip's title; a scene strip without one (its scenes have no numbers) is told by its scenes'
// places in the script, in link order ("#7", "#7,#8"); "" for any other strip without a title.
QString stripTitleOrScenePlaces(Production& production, const Strip& strip);
// The episode of the script revision of the strip's first scene; "" when a link of that chain is
// missing (a banner, a non-scene strip).
QString episodeUUID(Production& production, const Strip& strip);
QString episodeNumber(Production& production, const Strip& strip);

// Title numbers (after the first "." when both titles hold one), then part numbers when both hold
// "pt" (equal parts answer 1), then the titles ignoring case.
int sortByStripTitle(const Strip& receiver, const Strip& other);
// Phase order, then strips without a completion date first, the earlier date first, then titles.
int sortByPhaseCompletedTitle(Production& production, const Strip& receiver, const Strip& other);
// Phase order, unscheduled strips first, the earlier scheduled date first, on one date the day
// order on an approved board, then titles (plain numbers by value); two unscheduled strips by
// their first scenes' script order.
int sortByPhaseScheduledDateTitle(Production& production, const Strip& receiver,
                                  const Strip& other);
// What that order compares of one strip, read once: a list sorts on keys read once per strip.
struct StripScheduleKey {
    QString title;
    qint64 phaseSortOrder = 0;
    std::optional<QDate> scheduledDate;
    qint64 daySortOrder = -1;  // read only for a scheduled strip
    ScenePtr firstScene;       // none when the strip has no scene or its first scene is gone
};
// The strip's key from its schedule on approved boards.
StripScheduleKey stripScheduleKey(Production& production, const Strip& strip,
                                  const ApprovedSchedule& schedule);
// The same for a strip known by its key, title and phase.
StripScheduleKey stripScheduleKey(Production& production, const QString& stripUUID,
                                  const QString& title, const QString& phaseUUID,
                                  const ApprovedSchedule& schedule);
// The answer of sortByPhaseScheduledDateTitle for the two keys' strips.
int compareStripScheduleKeys(const StripScheduleKey& receiver, const StripScheduleKey& other);
// Strips without scenes first (two of them by sortByStripTitle); on one first scene the links'
// SceneSortOrder, else the first scenes' SortOrder, lower first (equal answers 1).
int sortBySceneStripSortOrder(Production& production, const Strip& receiver, const Strip& other);
// Sorts `strips` stably by sortBySceneStripSortOrder, reading each strip's scenes once.
void sortStripsBySceneStripSortOrder(Production& production, RecordList<Strip>& strips);
// Strips without a location first, then location names ignoring case; on one location (or none on
// both) sceneSortOrder, lower first (equal answers 1).
int sortByLocation(Production& production, const Strip& receiver, const Strip& other);
// Strips without DAY/NIGHT first, then the DAY/NIGHT titles; on one (or none on both)
// sceneSortOrder.
int sortByDayNight(Production& production, const Strip& receiver, const Strip& other);
// Strips without scenes first (two by title ignoring case), then the first scenes by set order.
int sortBySceneLocation(Production& production, const Strip& receiver, const Strip& other);
// By continuity day: empty first, flashbacks ("FB") first, D before N on one number, then
// sceneSortOrder.
int sortByScriptDay(const Strip& receiver, const Strip& other);
// Strips without scenes first (two by title ignoring case), then the scenes of the lowest
// SceneSortOrder of each strip in script order.
int sortByScene(Production& production, const Strip& receiver, const Strip& other);
// Set title, then INT/EXT title, then DAY/NIGHT title, a strip without the record first at each
// level; 0 when all three agree.
int sortBySet(Production& production, const Strip& receiver, const Strip& other);
// Strips without scenes first (two by sortByStripTitle); on one first scene the titles ignoring
// case, else the first scenes' SortOrder, lower first.
int sortBySceneStripTitle(Production& production, const Strip& receiver, const Strip& other);

// The two links' strips by sortByStripTitle; a link whose strip is gone sorts first.
int sortByStripTitle(Production& production, const StripScene& receiver, const StripScene& other);

}  // namespace kestrin
