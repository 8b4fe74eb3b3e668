/*
 * Loads records for the length of one call and works out episode totals, credit sums and scene and
 * page look-ups from them in memory; SQL text of its own serves just the character and page
 * look-ups. The episode totals share episodeTotals, the credit sums share creditSums and the
 * look-ups of scenes by page share appendScenesOfPages, so a rule changed in such a helper changes
 * for all its callers. Nothing is kept between calls: each call loads its records again. Functions
 * that fill a list add to what the caller passes in and do not clear it first.
 */
#include "kestrin/scenes/scene_totals.h"

#include "kestrin/core/merge_sort.h"
#include "kestrin/records/scene_credited.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/scenes/eighths_changed_repository.h"
#include "kestrin/scenes/scene_credited_repository.h"
#include "kestrin/scenes/scene_credits.h"
#include "kestrin/scenes/scene_queries.h"
#include "kestrin/scenes/scene_record.h"
#include "kestrin/scenes/scene_repository.h"
#include "kestrin/scenes/script_part_repository.h"
#include "kestrin/strips/scene_ordering.h"

#include <QSet>

namespace kestrin {

namespace {

// A CROSS JOIN keeps the keyed rows (a character's, a page's) first: the current-scene flags,
// which every live scene has, would otherwise lead.
const FinderText kSceneScenesOfCharacter(
    "SELECT DISTINCT tblScene.SceneUUID FROM tblCharacterInScene CROSS JOIN tblScene ON "
    "tblScene.SceneUUID = tblCharacterInScene.SceneUUID WHERE tblCharacterInScene.CharacterUUID = "
    "? AND tblScene.CurrentVersionFlag = 1 AND tblScene.DeletedFlag = 0 AND "
    "tblCharacterInScene.DeletedFlag = 0");
// The page number is bound first and the scope second, an order that appendScenesOfPages relies on
// for all three page queries. DISTINCT is needed because a scene with several paragraphs on the
// page would otherwise come back once for each.
const FinderText kScenesOfPageInRevision(
    "SELECT DISTINCT tblScene.SceneUUID FROM tblScene JOIN tblScriptPart ON "
    "tblScriptPart.SceneUUID = tblScene.SceneUUID JOIN tblScriptRevision ON "
    "tblScriptRevision.ScriptRevisionUUID = tblScene.ScriptRevisionUUID WHERE "
    "tblScriptPart.PageNumber = ? AND tblScene.ScriptRevisionUUID = ? AND "
    "tblScene.CurrentVersionFlag = 1 AND tblScene.DeletedFlag = 0 AND tblScriptPart.DeletedFlag = "
    "0 AND tblScriptRevision.DeletedFlag = 0 ORDER BY tblScene.SortOrder");
// Unlike the query for a page's own episode, this one leaves out scenes whose script revision is
// marked deleted.
const FinderText kScenesOfPageInEpisode(
    "SELECT DISTINCT tblScene.SceneUUID FROM tblScriptPart CROSS JOIN tblScene ON "
    "tblScene.SceneUUID = tblScriptPart.SceneUUID JOIN tblScriptRevision ON "
    "tblScriptRevision.ScriptRevisionUUID = tblScene.ScriptRevisionUUID WHERE "
    "tblScriptPart.PageNumber = ? AND tblScriptRevision.EpisodeUUID = ? AND "
    "tblScene.CurrentVersionFlag = 1 AND tblScene.DeletedFlag = 0 AND tblScriptPart.DeletedFlag = "
    "0 AND tblScriptRevision.DeletedFlag = 0 ORDER BY tblScene.SortOrder");
// The page's own episode; the revision's flag is not tested.
const FinderText kScenesOfPageOfEpisode(
    "SELECT DISTINCT tblScene.SceneUUID FROM tblScriptPart CROSS JOIN tblScene ON "
    "tblScene.SceneUUID = tblScriptPart.SceneUUID JOIN tblScriptRevision ON "
    "tblScriptRevision.ScriptRevisionUUID = tblScene.ScriptRevisionUUID WHERE "
    "tblScriptPart.PageNumber = ? AND tblScriptRevision.EpisodeUUID = ? AND "
    "tblScene.CurrentVersionFlag = 1 AND tblScene.DeletedFlag = 0 AND tblScriptPart.DeletedFlag = "
    "0 ORDER BY tblScene.SortOrder");
// Has no DeletedFlag test, so paragraphs marked deleted count too.
const FinderText kSceneOnPage(
    "SELECT COUNT(*) FROM tblScriptPart WHERE SceneUUID = ? AND PageNumber = ?");

// Filled in one pass over the episode's scenes. The public functions each run the whole pass and
// return one field, so asking for all three loads the scenes three times.
struct EpisodeTotals {
    qint64 scenes = 0;
    qint64 eighths = 0;
    qint64 seconds = 0;
};

// Only an includedFlag of exactly 1 counts, for all three sums alike. With two included scenes of
// 12 and 5 eighths and a third of 8 that is not included, scenes is 2 and eighths is 17.
EpisodeTotals episodeTotals(Production& production, const QString& episodeUUID) {
    RetainedRecords<Scene> scenes(production);
    retainScenesCurrentForEpisodeUUID(production, scenes.list(), episodeUUID);
    EpisodeTotals totals;
    for (const auto& scene : scenes) {
        if (scene->includedFlag() == 1) {
            ++totals.scenes;
            totals.eighths += scene->scriptedEighths();
            totals.seconds += scene->estimatedRunningTime();
        }
    }
    return totals;
}

// Sums of the scene's credits on the day, or on every day for an empty day key.
struct CreditSums {
    qint64 eighths = 0;
    qint64 seconds = 0;
};

// The empty key works as a wildcard, also when it arrives through the shoot-day functions below.
// With credits of 3 eighths on one day and 4 on another, the first day's key gives 3 and an empty
// key gives 7. A scene without credits gives zeros.
CreditSums creditSums(Production& production, const QString& sceneUUID,
                      const QString& stripBoardDayUUID) {
    RetainedRecords<SceneCredited> credits(production);
    retainSceneCreditedsForSceneUUID(production, credits.list(), sceneUUID);
    CreditSums sums;
    for (const auto& credit : credits) {
        if (stripBoardDayUUID.isEmpty() || credit->stripBoardDayUUID() == stripBoardDayUUID) {
            sums.eighths += credit->eighthsCredited();
            sums.seconds += credit->secondsCredited();
        }
    }
    return sums;
}

// A non-null scope replaces the episode of every page; with a null scope each page is looked up in
// its own episode. The test is on the pointer, not on the text, so an empty scope is still bound
// as given.
void appendScenesOfPages(Production& production, RecordList<Scene>& list,
                         const QList<ScriptPage>& pages, const FinderText& finder,
                         const QString* scope) {
    for (const ScriptPage& page : pages) {
        retainRecords(production, list,
                      Query(finder, {page.pageNumber, scope ? *scope : page.episodeUUID}));
    }
}

}  // namespace

qint64 totalScenesForEpisodeUUID(Production& production, const QString& episodeUUID) {
    return episodeTotals(production, episodeUUID).scenes;
}

qint64 totalEighthsForEpisodeUUID(Production& production, const QString& episodeUUID) {
    return episodeTotals(production, episodeUUID).eighths;
}

qint64 totalEstimatedRunningTimeSecondsForEpisodeUUID(Production& production,
                                                      const QString& episodeUUID) {
    return episodeTotals(production, episodeUUID).seconds;
}

qint64 eighthsCreditedForSceneUUID(Production& production, const QString& sceneUUID) {
    return creditSums(production, sceneUUID, QString()).eighths;
}

qint64 eighthsCreditedForSceneUUIDOnShootDayUUID(Production& production, const QString& sceneUUID,
                                                 const QString& stripBoardDayUUID) {
    return creditSums(production, sceneUUID, stripBoardDayUUID).eighths;
}

qint64 secondsCreditedForSceneUUID(Production& production, const QString& sceneUUID) {
    return creditSums(production, sceneUUID, QString()).seconds;
}

qint64 secondsCreditedForSceneUUIDOnShootDayUUID(Production& production, const QString& sceneUUID,
                                                 const QString& stripBoardDayUUID) {
    return creditSums(production, sceneUUID, stripBoardDayUUID).seconds;
}

// Completion rests on the flag of a single credit, on whichever day, and not on comparing credited
// with scripted eighths. A scene without credits is not completed.
bool isSceneFullyCredited(Production& production, const QString& sceneUUID) {
    RetainedRecords<SceneCredited> credits(production);
    retainSceneCreditedsForSceneUUID(production, credits.list(), sceneUUID);
    for (const auto& credit : credits) {
        if (credit->fullyCreditedThisDay() == 1) {
            return true;
        }
    }
    return false;
}

RecordList<Scene> partiallyCreditedScenesForStripBoardDayUUIDIncludeOtherUnitsInEpisode(
    Production& production, const QString& stripBoardDayUUID, bool includeOtherUnits,
    const QString& episodeUUID) {
    // The asked day is in the set from the start, so its own credits count even when its record
    // cannot be found below.
    QSet<QString> days{stripBoardDayUUID};
    if (includeOtherUnits) {
        const auto day = getRecordForUUID<StripBoardDay>(production, stripBoardDayUUID);
        RetainedRecords<StripBoardDay> allDays(production);
        allDays.retainAll();
        for (const auto& other : allDays) {
            // Without the day's record there is no report group to compare, and no other day joins
            // the set.
            if (day && other->reportGroup() == day->reportGroup()) {
                days.insert(other->stripBoardDayUUID());
            }
        }
    }
    RetainedRecords<Scene> scenes(production);
    retainScenesCurrentForEpisodeUUID(production, scenes.list(), episodeUUID);
    RecordList<Scene> listed;
    for (const auto& scene : scenes) {
        RetainedRecords<SceneCredited> credits(production);
        retainSceneCreditedsForSceneUUID(production, credits.list(), scene->sceneUUID());
        bool completed = false;
        bool onDay = false;
        for (const auto& credit : credits) {
            completed = completed || credit->fullyCreditedThisDay() == 1;
            onDay = onDay || days.contains(credit->stripBoardDayUUID());
        }
        // Both completed and credits.size() look at the scene's credits of all days, not just
        // those in the set. A scene completed by its only credit is left out. One credited in part
        // on the asked day and completed on a later day has two credits and is listed, for either
        // day.
        if (onDay && (!completed || credits.size() >= 2)) {
            listed.push_back(scene);
        }
    }
    return listed;
}

bool retainScenesOwedForEpisodeUUID(Production& production, RecordList<Scene>& list,
                                    const QString& episodeUUID) {
    RetainedRecords<Scene> scenes(production);
    retainScenesCurrentForEpisodeUUID(production, scenes.list(), episodeUUID);
    for (const auto& scene : scenes) {
        // The scene must not be in the list yet, or it would stand there twice and have its use
        // counted twice.
        if (scene->includedFlag() == 1 && scene->oweInsertsFlag() == 1 &&
            !listContainsUUID(list, scene->sceneUUID())) {
            // The scene is pushed directly instead of through a retain function, so the use that
            // the caller's list makes of it has to be counted by hand.
            scene->setUserCount(scene->userCount() + 1);
            list.push_back(scene);
        }
    }
    // True on every path, also when no scene owes inserts; the list itself shows whether something
    // was added.
    return true;
}

// The query picks current, live scenes from all episodes; whether a scene is included and still
// open is decided here. An empty credited day in the scene's credit totals is what marks it as not
// completed.
void retainRemainingScenesForCharacter(Production& production, RecordList<Scene>& list,
                                       const QString& characterUUID) {
    RetainedRecords<Scene> scenes(production, Query(kSceneScenesOfCharacter, {characterUUID}));
    for (const auto& scene : scenes) {
        if (scene->includedFlag() == 1 && !listContainsUUID(list, scene->sceneUUID()) &&
            sceneCreditTotals(production, *scene).stripBoardDayCreditedUUID.isEmpty()) {
            scene->setUserCount(scene->userCount() + 1);
            list.push_back(scene);
        }
    }
    // Sorts the whole list, including scenes it held on entry, so positions taken before the call
    // no longer hold.
    sortWithComparison(list, sortByEpisodeSortOrder);
}

// Changes are found by scene number, not by UUID. Day and type must match on the same change: a
// scene added on one day and changed in another way on the asked day gives false.
bool sceneIsNewOnStripBoardDayUUID(Production& production, const QString& sceneNumber,
                                   const QString& stripBoardDayUUID) {
    RetainedRecords<EighthsChanged> changes(production);
    retainEighthsChangedsForSceneNumber(production, changes.list(), sceneNumber);
    for (const auto& change : changes) {
        if (change->stripBoardDayUUID() == stripBoardDayUUID &&
            change->changeType() == kSceneAdded) {
            return true;
        }
    }
    return false;
}

// Pages keep the order in which they are first met. Two scenes of one episode on pages 1, 2 and 2,
// 3 give 1, 2, 3. The episode is part of the comparison, so page 2 of another episode is a
// separate entry.
void scriptPagesForScenes(Production& production, QList<ScriptPage>& pages,
                          const RecordList<Scene>& scenes) {
    for (const auto& scene : scenes) {
        if (scene->includedFlag() != 1) {
            continue;
        }
        const QString episode = episodeUUID(*scene);
        RetainedRecords<ScriptPart> parts(production);
        retainScriptPartsForSceneUUID(production, parts.list(), scene->sceneUUID());
        // Needed for the order of the result, since a page is placed by the first paragraph that
        // carries it.
        sortScriptPartsByPageOrder(parts.list());
        for (const auto& part : parts) {
            const ScriptPage page{episode, part->pageNumber()};
            if (!pages.contains(page)) {
                pages.append(page);
            }
        }
    }
}

// Matches a page by its number alone; the episode stored in the page plays no part here, nor in
// the episode form below.
void retainScenesForScriptPagesInScriptRevisionUUID(Production& production, RecordList<Scene>& list,
                                                    const QList<ScriptPage>& pages,
                                                    const QString& scriptRevisionUUID) {
    appendScenesOfPages(production, list, pages, kScenesOfPageInRevision, &scriptRevisionUUID);
}

void retainScenesForScriptPagesInEpisodeUUID(Production& production, RecordList<Scene>& list,
                                             const QList<ScriptPage>& pages,
                                             const QString& episodeUUID) {
    appendScenesOfPages(production, list, pages, kScenesOfPageInEpisode, &episodeUUID);
}

void retainScenesForScriptPages(Production& production, RecordList<Scene>& list,
                                const QList<ScriptPage>& pages) {
    appendScenesOfPages(production, list, pages, kScenesOfPageOfEpisode, nullptr);
}

// A count query that yields no value is taken as 0, so the answer is then false.
bool sceneUUIDIsOnPage(Production& production, const QString& sceneUUID,
                       const QString& pageNumber) {
    return integerForQuery(production, kSceneOnPage, {sceneUUID, pageNumber}).value_or(0) > 0;
}

// Scenes that are not included count here, unlike in the episode totals. If the last scene has no
// paragraphs the result is empty; the search does not fall back to the scene before it.
std::optional<QString> lastPageNumberForEpisodeUUID(Production& production,
                                                    const QString& episodeUUID) {
    RetainedRecords<Scene> scenes(production);
    retainScenesCurrentForEpisodeUUID(production, scenes.list(), episodeUUID);
    // The last scene is taken with back(), so the list must be in script order first, and the
    // empty check must come before that access.
    sortWithComparison(scenes.list(), sortBySortOrder);
    if (scenes.empty()) {
        return std::nullopt;
    }
    RetainedRecords<ScriptPart> parts(production);
    retainScriptPartsForSceneUUID(production, parts.list(), scenes.list().back()->sceneUUID());
    sortScriptPartsByPageOrder(parts.list());
    if (parts.empty()) {
        return std::nullopt;
    }
    return parts.list().back()->pageNumber();
}

}  // namespace kestrin
