/*
 * Finds scenes of the open production with fixed SQL texts and returns them as retained lists,
 * single scenes, column structs or plain values. A scene reaches its episode only through its
 * script revision, so the queries by episode join that table. Exact number matches are made in
 * SQL, while matches ignoring case load a list of candidates and compare them in memory, where the
 * list's order decides which one wins. The only write is the save that retires a scene number.
 */
#include "kestrin/scenes/scene_repository.h"

#include "kestrin/cast/character_in_scene_repository.h"
#include "kestrin/cast/character_repository.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/records/script_revision.h"
#include "kestrin/scenes/scene_queries.h"
#include "kestrin/scenes/script_revision_repository.h"
#include "kestrin/strips/scene_ordering.h"

#include <algorithm>

namespace kestrin {

namespace {

// A null DeletedFlag counts as live here, whereas a plain "DeletedFlag = 0" doesn't match a null.
const FinderText kLiveScenes("SELECT COUNT(*) FROM tblScene WHERE IFNULL(DeletedFlag,0)=0");

// Scenes joined to their script revision; every finder by episode starts here.
#define SCENES_OF_REVISIONS                                              \
    "SELECT tblScene.SceneUUID FROM tblScene JOIN tblScriptRevision ON " \
    "tblScriptRevision.ScriptRevisionUUID = tblScene.ScriptRevisionUUID WHERE "
// Pasted in by joining string literals. The trailing space lets "ORDER BY" or a further "AND"
// follow directly, so it has to stay.
#define LIVE_SCENE_AND_REVISION "tblScene.DeletedFlag = 0 AND tblScriptRevision.DeletedFlag = 0 "

const FinderText kScenesCurrent(
    "SELECT SceneUUID FROM tblScene WHERE CurrentVersionFlag = 1 AND DeletedFlag = 0 ORDER BY "
    "SortOrder");
// The column order is a contract with currentSceneColumnsByEpisodeSortOrder, which reads the key,
// number, sort order and revision by index 0 to 3.
const FinderText kColumnsOfScenesCurrent(
    "SELECT SceneUUID, SceneNumber, SortOrder, ScriptRevisionUUID FROM tblScene WHERE "
    "CurrentVersionFlag = 1 AND DeletedFlag = 0 ORDER BY SortOrder");
// The acts alone, so opening a list of acts reads no scene records.
const FinderText kActsOfCurrentScenes(
    "SELECT Act FROM tblScene WHERE CurrentVersionFlag = 1 AND DeletedFlag = 0 AND Act <> '' "
    "ORDER BY SortOrder");
const FinderText kScenesCurrentForEpisode(
    SCENES_OF_REVISIONS
    "tblScene.CurrentVersionFlag = 1 AND tblScriptRevision.EpisodeUUID = ? "
    "AND " LIVE_SCENE_AND_REVISION "ORDER BY tblScene.SortOrder");
const FinderText kScenesPrevious(
    "SELECT SceneUUID FROM tblScene WHERE CurrentVersionFlag = 0 AND DeletedFlag = 0");
const FinderText kScenesPreviousForEpisode(
    SCENES_OF_REVISIONS
    "tblScene.CurrentVersionFlag = 0 AND tblScriptRevision.EpisodeUUID = ? "
    "AND " LIVE_SCENE_AND_REVISION);
// The number has to be an empty string; a null number doesn't equal '' in SQL and isn't listed.
const FinderText kScenesWishListForEpisode(
    SCENES_OF_REVISIONS
    "tblScene.CurrentVersionFlag = 0 AND tblScene.SceneNumber = '' AND "
    "tblScriptRevision.EpisodeUUID = ? AND " LIVE_SCENE_AND_REVISION);
const FinderText kCurrentScenesForNumber(
    "SELECT SceneUUID FROM tblScene WHERE SceneNumber = ? AND CurrentVersionFlag = 1 AND "
    "DeletedFlag = 0");
const FinderText kScenesForNumberInEpisode(
    SCENES_OF_REVISIONS
    "tblScene.SceneNumber = ? AND tblScriptRevision.EpisodeUUID = ? AND " LIVE_SCENE_AND_REVISION);
const FinderText kCurrentScenesForNumberInEpisode(
    SCENES_OF_REVISIONS
    "tblScene.SceneNumber = ? AND tblScene.CurrentVersionFlag = 1 AND "
    "tblScriptRevision.EpisodeUUID = ? AND " LIVE_SCENE_AND_REVISION);
const FinderText kScenesForRevision(
    "SELECT SceneUUID FROM tblScene WHERE ScriptRevisionUUID = ? AND DeletedFlag = 0");
const FinderText kSceneForKey("SELECT SceneUUID FROM tblScene WHERE SceneUUID = ?");
// The revision is bound first and the number second, the reverse of the argument order of the
// function that uses this query.
const FinderText kScenesForNumberInRevision(
    "SELECT SceneUUID FROM tblScene WHERE ScriptRevisionUUID = ? AND SceneNumber = ? AND "
    "DeletedFlag = 0");
// The revision's own flag is not tested: a number stays in use while its scene is live.
const FinderText kSceneNumberInUse(
    "SELECT COUNT(*) FROM tblScene JOIN tblScriptRevision ON "
    "tblScriptRevision.ScriptRevisionUUID = tblScene.ScriptRevisionUUID WHERE "
    "tblScene.SceneNumber = ? AND tblScene.CurrentVersionFlag = 1 AND tblScene.DeletedFlag = 0 "
    "AND tblScriptRevision.EpisodeUUID = ?");
const FinderText kScenesForSet(
    "SELECT SceneUUID FROM tblScene WHERE SceneLocationUUID = ? AND CurrentVersionFlag = 1 AND "
    "IncludedFlag = 1 AND DeletedFlag = 0");
// The actor's characters lead (CROSS JOIN keeps the order): the current-scene flags, which every
// live scene has, would otherwise.
const FinderText kScenesForActor(
    "SELECT DISTINCT tblScene.SceneUUID FROM tblCharacter CROSS JOIN tblCharacterInScene ON "
    "tblCharacterInScene.CharacterUUID = tblCharacter.CharacterUUID CROSS JOIN tblScene ON "
    "tblScene.SceneUUID = tblCharacterInScene.SceneUUID WHERE tblCharacter.ActorUUID "
    "= ? AND tblScene.CurrentVersionFlag = 1 AND tblScene.DeletedFlag = 0 AND "
    "tblCharacterInScene.DeletedFlag = 0 AND tblCharacter.DeletedFlag = 0");
// DISTINCT keeps a scene to one row when the actor plays two characters in it. The actor is bound
// first, the episode second.
const FinderText kScenesForActorInEpisode(
    "SELECT DISTINCT tblScene.SceneUUID FROM tblCharacter CROSS JOIN tblCharacterInScene ON "
    "tblCharacterInScene.CharacterUUID = tblCharacter.CharacterUUID CROSS JOIN tblScene ON "
    "tblScene.SceneUUID = tblCharacterInScene.SceneUUID JOIN tblScriptRevision ON "
    "tblScriptRevision.ScriptRevisionUUID = tblScene.ScriptRevisionUUID WHERE "
    "tblCharacter.ActorUUID = ? AND tblScriptRevision.EpisodeUUID = ? AND "
    "tblScene.CurrentVersionFlag = 1 AND tblScene.DeletedFlag = 0 AND "
    "tblCharacterInScene.DeletedFlag = 0 AND tblCharacter.DeletedFlag = 0");
// A scene on two strips of the day is listed once, at its first place (the retain adds a
// record once).
const FinderText kScenesForStripBoardDay(
    "SELECT tblStripScene.SceneUUID FROM tblStripBoardDayStrip JOIN tblStripScene ON "
    "tblStripScene.StripUUID = tblStripBoardDayStrip.StripUUID WHERE "
    "tblStripBoardDayStrip.StripBoardDayUUID = ? AND tblStripBoardDayStrip.DeletedFlag = 0 AND "
    "tblStripScene.DeletedFlag = 0 ORDER BY tblStripBoardDayStrip.SortOrder, "
    "tblStripScene.SceneSortOrder");
// Placement on the day sorts first and the order within a strip second, so the scenes of one strip
// stay together as long as placements have different sort orders.
const FinderText kCoverSetScenesForStripBoardDay(
    "SELECT tblStripScene.SceneUUID FROM tblStripBoardDayCoverSetStrip JOIN tblStripScene ON "
    "tblStripScene.StripUUID = tblStripBoardDayCoverSetStrip.StripUUID WHERE "
    "tblStripBoardDayCoverSetStrip.StripBoardDayUUID = ? AND "
    "tblStripBoardDayCoverSetStrip.DeletedFlag = 0 AND tblStripScene.DeletedFlag = 0 ORDER BY "
    "tblStripBoardDayCoverSetStrip.SortOrder, tblStripScene.SceneSortOrder");
const FinderText kEpisodeOfScene(
    "SELECT tblScriptRevision.EpisodeUUID FROM tblScene JOIN tblScriptRevision ON "
    "tblScriptRevision.ScriptRevisionUUID = tblScene.ScriptRevisionUUID WHERE tblScene.SceneUUID "
    "= ? AND " LIVE_SCENE_AND_REVISION);
const FinderText kEpisodeNumberOfScene(
    "SELECT tblEpisode.EpisodeNumber FROM tblScene JOIN tblScriptRevision ON "
    "tblScriptRevision.ScriptRevisionUUID = tblScene.ScriptRevisionUUID JOIN tblEpisode ON "
    "tblEpisode.EpisodeUUID = tblScriptRevision.EpisodeUUID WHERE tblScene.SceneUUID = ? "
    "AND " LIVE_SCENE_AND_REVISION "AND tblEpisode.DeletedFlag = 0");
const FinderText kEpisodeNumbersOfRevisions(
    "SELECT tblScriptRevision.ScriptRevisionUUID, tblEpisode.EpisodeNumber FROM tblScriptRevision "
    "JOIN tblEpisode ON tblEpisode.EpisodeUUID = tblScriptRevision.EpisodeUUID WHERE "
    "tblScriptRevision.DeletedFlag = 0 AND tblEpisode.DeletedFlag = 0");
// MAX over no rows still yields one row, holding NULL, so the case without scenes shows up as a
// missing value and not as a missing row.
const FinderText kMaxSceneSortOrder(
    "SELECT MAX(SortOrder) FROM tblScene WHERE CurrentVersionFlag = 1 AND DeletedFlag = 0");
const FinderText kMaxSceneSortOrderForEpisode(
    "SELECT MAX(tblScene.SortOrder) FROM tblScene JOIN tblScriptRevision ON "
    "tblScriptRevision.ScriptRevisionUUID = tblScene.ScriptRevisionUUID WHERE "
    "tblScene.CurrentVersionFlag = 1 AND tblScriptRevision.EpisodeUUID = ? "
    "AND " LIVE_SCENE_AND_REVISION);

#undef SCENES_OF_REVISIONS
#undef LIVE_SCENE_AND_REVISION

// Makes "12a" equal to "12A". The finders that compare the number in SQL are described as exact,
// so the two kinds of lookup can answer differently for the same text.
bool sameNumberIgnoringCase(const Scene& scene, const QString& sceneNumber) {
    return QString::compare(scene.sceneNumber(), sceneNumber, Qt::CaseInsensitive) == 0;
}

// The first match in the list's order wins, so the caller chooses the winner by the order in which
// it fills the list.
ScenePtr firstWithNumber(const RecordList<Scene>& scenes, const QString& sceneNumber) {
    for (const auto& scene : scenes) {
        if (sameNumberIgnoringCase(*scene, sceneNumber)) {
            return scene;
        }
    }
    return nullptr;
}

// A new object of the last row the query selects, outside the cache.
ScenePtr copyOfLast(Production& production, const Query& query) {
    // The retained list serves only to find a key. The record is then loaded again as a separate
    // object, so changes to the copy don't appear in the scene that other holders of the cached
    // record see.
    RetainedRecords<Scene> scenes(production, query);
    return scenes.empty() ? nullptr : loadRecord<Scene>(production, scenes.list().back()->key());
}

// The scene's characters in number order, each as the text of `describe`, joined.
template <class Describe>
QString joinedCharacters(Production& production, const QString& sceneUUID, const QString& separator,
                         Describe describe) {
    RetainedRecords<CharacterInScene> links(production);
    retainCharacterInScenesForSceneUUID(production, links.list(), sceneUUID);
    // The links are sorted before any text is made, because the joined result can't be put into
    // number order afterwards.
    sortWithComparison(links.list(), sortByCharacterNumber);
    QStringList texts;
    for (const auto& link : links) {
        // A link whose character isn't found adds nothing, so no empty entry appears between two
        // separators.
        if (const auto character = getRecordForUUID<Character>(production, link->characterUUID())) {
            texts.append(describe(*character));
        }
    }
    return texts.join(separator);
}

// Sorts small keys instead of the structs with their strings, then moves each struct once into its
// final place.
void sortByEpisodeSortOrder(Production& production, std::vector<CurrentSceneColumns>& scenes) {
    struct Key {
        qint64 episode;
        qint64 sortOrder;
        std::size_t index;
    };
    // Many scenes share one revision, so the sort order of its episode is asked for once per
    // revision and kept here.
    QHash<QString, qint64> episodeOfRevision;
    std::vector<Key> keys;
    keys.reserve(scenes.size());
    for (std::size_t index = 0; index < scenes.size(); ++index) {
        const QString& revisionUUID = scenes[index].scriptRevisionUUID;
        auto found = episodeOfRevision.find(revisionUUID);
        if (found == episodeOfRevision.end()) {
            // insert() returns an iterator to the new entry, so `found` is valid below whether the
            // revision was known or not.
            found = episodeOfRevision.insert(
                revisionUUID, episodeSortOrderOfScriptRevisionUUID(production, revisionUUID));
        }
        keys.push_back(Key{*found, scenes[index].sortOrder, index});
    }
    // As sortScenesByEpisodeSortOrder orders the scenes' records.
    mergeSort(keys, [](const Key& later, const Key& earlier) {
        // Answers whether the later element must go before the earlier one. Equal keys give false,
        // so they are no reason to change places. As (episode, sort order), the keys (2,1), (1,5),
        // (1,3) end as (1,3), (1,5), (2,1).
        return later.episode != earlier.episode ? later.episode < earlier.episode
                                                : later.sortOrder < earlier.sortOrder;
    });
    std::vector<CurrentSceneColumns> sorted;
    sorted.reserve(scenes.size());
    for (const Key& key : keys) {
        // Moving out of `scenes` is sound because each index occurs in exactly one key, and the
        // emptied vector is replaced right after the loop.
        sorted.push_back(std::move(scenes[key.index]));
    }
    scenes = std::move(sorted);
}

}  // namespace

void retainScenesCurrent(Production& production, RecordList<Scene>& list) {
    // The rows come with their keys: every current scene in one statement.
    retainRecordsFromRows(production, list, kScenesCurrent, {});
}

std::optional<QStringList> currentSceneUUIDs(Production& production, const QString& episodeUUID) {
    // The optional keeps a failed read apart from an episode without scenes: the first gives no
    // value, the second an empty list. Callers should test it before using the keys.
    std::optional<QStringList> keys =
        episodeUUID.isEmpty() ? textsForQuery(production, kScenesCurrent)
                              : textsForQuery(production, kScenesCurrentForEpisode, {episodeUUID});
    if (!keys) {
        logSqliteError(production.database());
    }
    return keys;
}

std::vector<CurrentSceneColumns> currentSceneColumnsByEpisodeSortOrder(Production& production) {
    std::vector<CurrentSceneColumns> scenes;
    // The callback fills the list while the rows are still being read, so the list may already
    // hold scenes when a failure is reported.
    if (!forEachRowOfQuery(
            production, kColumnsOfScenesCurrent, {}, [&scenes](const Statement& row) {
                scenes.push_back(CurrentSceneColumns{row.columnText(0), row.columnText(1),
                                                     row.columnInteger(2), row.columnText(3)});
            })) {
        logSqliteError(production.database());
        // Rows read before the failure are dropped, so the caller gets the full list or an empty
        // one, never a part that looks complete. Sorting the empty list below does nothing.
        scenes.clear();
    }
    sortByEpisodeSortOrder(production, scenes);
    return scenes;
}

void retainScenesCurrentForEpisodeUUID(Production& production, RecordList<Scene>& list,
                                       const QString& episodeUUID) {
    // The rows come with their keys: the list of an episode's scenes is one statement.
    retainRecordsFromRows(production, list, kScenesCurrentForEpisode, {episodeUUID});
}

void retainScenesPrevious(Production& production, RecordList<Scene>& list) {
    retainRecords(production, list, Query(kScenesPrevious));
}

void retainScenesPreviousForEpisodeUUID(Production& production, RecordList<Scene>& list,
                                        const QString& episodeUUID) {
    retainRecordsFromRows(production, list, kScenesPreviousForEpisode, {episodeUUID});
}

void retainScenesWishListForEpisodeUUID(Production& production, RecordList<Scene>& list,
                                        const QString& episodeUUID) {
    retainRecords(production, list, Query(kScenesWishListForEpisode, {episodeUUID}));
}

void retainCurrentScenesForSceneNumber(Production& production, RecordList<Scene>& list,
                                       const QString& sceneNumber) {
    retainRecords(production, list, Query(kCurrentScenesForNumber, {sceneNumber}));
}

void retainScenesForSceneNumberInEpisodeUUID(Production& production, RecordList<Scene>& list,
                                             const QString& sceneNumber,
                                             const QString& episodeUUID) {
    retainRecords(production, list, Query(kScenesForNumberInEpisode, {sceneNumber, episodeUUID}));
}

void retainScenesForScriptRevisionUUID(Production& production, RecordList<Scene>& list,
                                       const QString& scriptRevisionUUID) {
    retainRecords(production, list, Query(kScenesForRevision, {scriptRevisionUUID}));
}

void retainSceneForSceneUUID(Production& production, RecordList<Scene>& list,
                             const QString& sceneUUID) {
    retainRecords(production, list, Query(kSceneForKey, {sceneUUID}));
}

ScenePtr sceneWithSceneNumberForScriptRevisionUUID(Production& production,
                                                   const QString& sceneNumber,
                                                   const QString& scriptRevisionUUID) {
    // The values follow the order of the placeholders in the SQL, revision before number. Both are
    // strings, so swapping them would compile and simply find nothing.
    const RetainedRecords<Scene> scenes(
        production, Query(kScenesForNumberInRevision, {scriptRevisionUUID, sceneNumber}));
    return scenes.empty() ? nullptr : scenes.front();
}

// Loads the current scenes of every episode, because the comparison ignores case and is made in
// memory. When two episodes both have a scene "12", the one with the lower SortOrder is returned;
// the form with an episode avoids that choice.
ScenePtr currentVersionOfScene(Production& production, const QString& sceneNumber) {
    RetainedRecords<Scene> scenes(production);
    retainScenesCurrent(production, scenes.list());
    return firstWithNumber(scenes.list(), sceneNumber);
}

ScenePtr currentVersionOfSceneFromEpisodeUUID(Production& production, const QString& sceneNumber,
                                              const QString& episodeUUID) {
    RetainedRecords<Scene> scenes(production);
    // Narrowing to the episode happens in SQL and the number is compared afterwards, so only this
    // episode's scenes are loaded.
    retainScenesCurrentForEpisodeUUID(production, scenes.list(), episodeUUID);
    return firstWithNumber(scenes.list(), sceneNumber);
}

ScenePtr copyOfCurrentVersionOfScene(Production& production, const QString& sceneNumber) {
    return copyOfLast(production, Query(kCurrentScenesForNumber, {sceneNumber}));
}

ScenePtr copyOfCurrentVersionOfSceneFromEpisodeUUID(Production& production,
                                                    const QString& sceneNumber,
                                                    const QString& episodeUUID) {
    // Unlike the lookup above, this one compares the number in SQL and takes the last row instead
    // of the first, so for a duplicated number the two can give different scenes.
    return copyOfLast(production,
                      Query(kCurrentScenesForNumberInEpisode, {sceneNumber, episodeUUID}));
}

// Collects the episode's revisions in import order and its older scenes once, then walks the
// revisions backwards from the newest. Nothing is considered until the given revision has been
// met; after that, the first revision holding the number supplies the answer.
ScenePtr previousVersionOfSceneThisScriptRevisionUUID(Production& production,
                                                      const QString& sceneNumber,
                                                      const QString& scriptRevisionUUID) {
    // The given revision is needed for its episode, which limits both lists below. If it can't be
    // found there is nothing to search.
    const auto revision = getRecordForUUID<ScriptRevision>(production, scriptRevisionUUID);
    if (!revision) {
        return nullptr;
    }
    const QString episode = revision->episodeUUID();
    RetainedRecords<ScriptRevision> revisions(production);
    retainScriptRevisionsForEpisodeUUID(production, revisions.list(), episode);
    // The backward walk relies on this order; without it, "before the given revision" would have
    // no meaning.
    sortWithComparison(revisions.list(), sortByImportOrder);
    // Only older versions of this episode's live revisions can match.
    RetainedRecords<Scene> olderScenes(production);
    retainScenesPreviousForEpisodeUUID(production, olderScenes.list(), episode);
    bool metGivenRevision = false;
    for (auto earlier = revisions.list().rbegin(); earlier != revisions.list().rend(); ++earlier) {
        if (!metGivenRevision) {
            // With revisions R1 to R4 and R3 given, R4 is passed over, R3 sets the flag and is
            // itself skipped by the continue, and then R2 and R1 are searched. If the given
            // revision isn't in the list, the flag stays false and the result is null.
            metGivenRevision = (*earlier)->scriptRevisionUUID() == scriptRevisionUUID;
            continue;
        }
        // Revisions form the outer loop so that the nearest earlier one wins. With the loops
        // exchanged, the unordered list of scenes would decide which version is returned.
        for (const auto& scene : olderScenes) {
            if (scene->scriptRevisionUUID() == (*earlier)->scriptRevisionUUID() &&
                sameNumberIgnoringCase(*scene, sceneNumber)) {
                return scene;
            }
        }
    }
    return nullptr;
}

// Looks only at current scenes, so a number held just by older versions is free to be used again.
bool sceneNumberInUseInEpisodeUUID(Production& production, const QString& sceneNumber,
                                   const QString& episodeUUID) {
    return integerForQuery(production, kSceneNumberInUse, {sceneNumber, episodeUUID}).value_or(0) >
           0;
}

bool retireSceneNumberInEpisodeUUID(Production& production, const QString& sceneNumber,
                                    const QString& episodeUUID) {
    const ScenePtr scene =
        currentVersionOfSceneFromEpisodeUUID(production, sceneNumber, episodeUUID);
    if (!scene) {
        return false;
    }
    // Retiring only clears the flag and leaves the row in place. Once saved, the scene drops out
    // of the current finders and turns up in those for older versions, including the search for a
    // previous version.
    scene->setCurrentVersionFlag(0);
    return scene->save();
}

void retainScenesForSceneLocationUUID(Production& production, RecordList<Scene>& list,
                                      const QString& sceneLocationUUID) {
    retainRecords(production, list, Query(kScenesForSet, {sceneLocationUUID}));
}

void retainScenesForActorUUID(Production& production, RecordList<Scene>& list,
                              const QString& actorUUID) {
    retainRecords(production, list, Query(kScenesForActor, {actorUUID}));
}

void retainScenesForActorUUIDForEpisodeUUID(Production& production, RecordList<Scene>& list,
                                            const QString& actorUUID, const QString& episodeUUID) {
    retainRecords(production, list, Query(kScenesForActorInEpisode, {actorUUID, episodeUUID}));
}

void retainScenesForStripBoardDayUUID(Production& production, RecordList<Scene>& list,
                                      const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kScenesForStripBoardDay, {stripBoardDayUUID}));
}

void retainCoverSetScenesForStripBoardDayUUID(Production& production, RecordList<Scene>& list,
                                              const QString& stripBoardDayUUID) {
    retainRecords(production, list, Query(kCoverSetScenesForStripBoardDay, {stripBoardDayUUID}));
}

QString episodeUUIDForSceneUUID(Production& production, const QString& sceneUUID) {
    return textForQuery(production, kEpisodeOfScene, {sceneUUID}).value_or(QString());
}

QString episodeNumberForSceneUUID(Production& production, const QString& sceneUUID) {
    return textForQuery(production, kEpisodeNumberOfScene, {sceneUUID}).value_or(QString());
}

QHash<QString, QString> episodeNumbersOfScriptRevisions(Production& production) {
    QHash<QString, QString> numbers;
    forEachRowOfQuery(production, kEpisodeNumbersOfRevisions, {}, [&numbers](const Statement& row) {
        // The first row of a revision, as a scene's own query gives it.
        const QString revision = row.columnText(0);
        // QHash::insert replaces the value of an existing key, so without this test the last row
        // would win instead of the first.
        if (!numbers.contains(revision)) {
            numbers.insert(revision, row.columnText(1));
        }
    });
    return numbers;
}

QString characterNumbersInSceneUUID(Production& production, const QString& sceneUUID) {
    // No space follows the comma here, so the numbers read "1,4,7", while the names below are
    // joined with a comma and a space.
    return joinedCharacters(production, sceneUUID, QStringLiteral(","),
                            [](const Character& character) { return character.characterNumber(); });
}

QString characterNamesInSceneUUID(Production& production, const QString& sceneUUID) {
    return joinedCharacters(production, sceneUUID, QStringLiteral(", "), characterNumberName);
}

// Works from the number texts, not from SortOrder, so it tells which number comes next and not
// where a new scene is placed.
qint64 highestSceneNumberForEpisode(Production& production, const QString& episodeUUID) {
    RetainedRecords<Scene> scenes(production);
    retainScenesCurrentForEpisodeUUID(production, scenes.list(), episodeUUID);
    qint64 highest = 0;
    for (const auto& scene : scenes) {
        // Scenes numbered "9", "12A" and "A1" count as 9, 12 and 0, which gives 12. Starting from
        // 0 also covers an episode without scenes.
        highest = std::max(highest, longLongValue(scene->sceneNumber()));
    }
    return highest;
}

qint64 maxSceneSortOrder(Production& production) {
    return integerForQuery(production, kMaxSceneSortOrder, {}).value_or(0);
}

qint64 newSceneSortOrderForEpisodeUUID(Production& production, const QString& episodeUUID) {
    // The order counts within one episode, so scenes of two episodes can have the same SortOrder.
    // That is why lists across episodes compare the episode first.
    return integerForQuery(production, kMaxSceneSortOrderForEpisode, {episodeUUID}).value_or(0) + 1;
}

// Adds to the caller's list and doesn't clear it, so entries that were there before stay in front.
void loadActs(Production& production, QStringList& acts) {
    Statement statement;
    if (!statement.prepare(production.database(), kActsOfCurrentScenes.sql())) {
        return;
    }
    // Any result other than a row ends the loop, and the acts gathered up to then stay in the
    // list.
    while (statement.step() == SQLITE_ROW) {
        const QString act = statement.columnText(0);
        // Tests against the caller's entries as well as those just added. A list holding "1" and
        // rows "1", "2", "1" end as "1", "2", in order of first appearance.
        if (!acts.contains(act)) {
            acts.append(act);
        }
    }
}

std::optional<qint64> numberOfLiveScenes(Production& production) {
    // The optional is passed on without a default of 0, so a caller can tell a production without
    // scenes from a count that couldn't be made.
    return integerForQuery(production, kLiveScenes);
}

}  // namespace kestrin
