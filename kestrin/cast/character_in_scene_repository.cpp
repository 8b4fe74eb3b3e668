/*
 * Finds, orders and counts the links between characters and scenes, and takes a character off
 * strips when its link goes. The finders each hand a fixed SQL text and its values to
 * retainRecords, which fills the caller's list. The three sorts share compareNamed, which looks up
 * the records that two links name and compares those. The clean-up of strips and the delete of a
 * link are separate calls, with the clean-up first. The grouped scene counts are kept in a memo on
 * the production and answered from there until the stamp of the two tables changes.
 */
#include "kestrin/cast/character_in_scene_repository.h"

#include "kestrin/cast/cast_changes.h"
#include "kestrin/core/file_write_stamp.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/transaction.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/platform/localized_strings.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/strips/character_record.h"
#include "kestrin/strips/scene_ordering.h"
#include "kestrin/strips/strip_character_repository.h"
#include "kestrin/strips/strip_scene_repository.h"

namespace kestrin {

namespace {

const FinderText kCharacterInSceneForScene(
    "SELECT CharacterInSceneUUID FROM tblCharacterInScene WHERE SceneUUID = ?");
// The 3 in the text is kCharacterNonSpeaking; SQL can't see the enum, so the two must change
// together.
const FinderText kNonSpeakingForScene(
    "SELECT CharacterInSceneUUID FROM tblCharacterInScene WHERE SceneUUID = ? AND "
    "CharacterInSceneType = 3 AND DeletedFlag = 0");
// The join is there for CurrentVersionFlag alone: a character linked to two versions of a scene,
// one of them current, gives only the link to the current one.
const FinderText kInScenesForCharacter(
    "SELECT tblCharacterInScene.CharacterInSceneUUID FROM tblCharacterInScene JOIN tblScene ON "
    "tblScene.SceneUUID = tblCharacterInScene.SceneUUID WHERE tblCharacterInScene.CharacterUUID "
    "= ? AND tblScene.CurrentVersionFlag = 1");
// CROSS JOIN starts from the character's rows: the current-scene flags, which every live scene
// has, would otherwise lead.
const FinderText kForCharacterInEpisode(
    "SELECT cis.CharacterInSceneUUID FROM tblCharacterInScene cis "
    "CROSS JOIN tblScene s ON s.SceneUUID = cis.SceneUUID "
    "JOIN tblScriptRevision r ON r.ScriptRevisionUUID = s.ScriptRevisionUUID "
    "WHERE cis.CharacterUUID = ? AND r.EpisodeUUID = ? AND s.CurrentVersionFlag = 1 AND "
    "cis.DeletedFlag = 0 AND s.DeletedFlag = 0 AND r.DeletedFlag = 0");
// DISTINCT counts scenes, not links: a character both on screen and off screen in scene A and on
// screen in scene B has three links but counts 2. The conditions match those of the grouped query
// below, so a change to one belongs in both.
const FinderText kCharacterInSceneScenesOfCharacter(
    "SELECT COUNT(DISTINCT cis.SceneUUID) FROM tblCharacterInScene cis "
    "JOIN tblScene s ON s.SceneUUID = cis.SceneUUID "
    "WHERE cis.CharacterUUID = ? AND cis.DeletedFlag = 0 AND s.CurrentVersionFlag = 1 AND "
    "s.DeletedFlag = 0");
// CROSS JOIN reads the links in character order from their index alone, each scene's flags from
// the current-scene index: led by the scenes, every link's row would be read.
const FinderText kScenesOfEveryCharacter(
    "SELECT cis.CharacterUUID, COUNT(DISTINCT cis.SceneUUID) FROM tblCharacterInScene cis "
    "CROSS JOIN tblScene s ON s.SceneUUID = cis.SceneUUID "
    "WHERE cis.DeletedFlag = 0 AND s.CurrentVersionFlag = 1 AND s.DeletedFlag = 0 "
    "GROUP BY cis.CharacterUUID");
// The scene counts of every character read last, kept while the write stamp of the links and the
// scenes stays: the characters list shows them at each refresh (most often after a write to other
// tables), and the grouped read goes through every link.
struct ScenesOfEveryCharacterMemo {
    // Taken before the counts were read, over the link and scene tables only.
    FileWriteStamp stamp;
    // Keyed by CharacterUUID; a character without a counted link has no entry.
    QHash<QString, qint64> counts;
};
// Live links of the character to live scenes of the strip other than the given scene.
const FinderText kCharacterInOtherScenesOfStrip(
    "SELECT COUNT(cis.CharacterInSceneUUID) FROM tblStripScene ss "
    "JOIN tblScene s ON s.SceneUUID = ss.SceneUUID "
    "JOIN tblCharacterInScene cis ON cis.SceneUUID = ss.SceneUUID "
    "WHERE ss.StripUUID = ? AND ss.SceneUUID <> ? AND cis.CharacterUUID = ? AND "
    "ss.DeletedFlag = 0 AND s.DeletedFlag = 0 AND cis.DeletedFlag = 0");

// R is the record type that the links name and key the getter of its UUID, so one body serves
// characters and scenes. The production comes from the first link and is used for both lookups. A
// 0 means "equal" to the sort, so links whose first record can't be read are left unordered rather
// than failing.
template <class R, class Compare>
int compareNamed(const CharacterInScene& first, const CharacterInScene& second,
                 const QString& (CharacterInScene::*key)() const, Compare compare) {
    Production* production = first.production();
    if (!production) {
        return 0;
    }
    const auto a = getRecordForUUID<R>(*production, (first.*key)());
    if (!a) {
        return 0;
    }
    const auto b = getRecordForUUID<R>(*production, (second.*key)());
    // A local empty record stands in for a missing second one, so the comparison needs no null
    // case.
    const R missing;
    return compare(*a, b ? *b : missing);
}

// Whether another live link of the link's scene names its character.
bool characterStaysInScene(Production& production, const CharacterInScene& link) {
    RetainedRecords<CharacterInScene> sceneLinks(production);
    retainCharacterInScenesForSceneUUID(production, sceneLinks.list(), link.sceneUUID());
    for (const auto& other : sceneLinks) {
        // The link itself is excluded by key, because it is still among the scene's links when the
        // clean-up runs before the delete. With an on-screen and an off-screen link to the same
        // scene, removing either one finds the other and the character stays.
        if (other->characterInSceneUUID() != link.characterInSceneUUID() &&
            other->characterUUID() == link.characterUUID()) {
            return true;
        }
    }
    return false;
}

}  // namespace

QString titleForCharacterInSceneType(qint64 characterInSceneType) {
    switch (characterInSceneType) {
        case kCharacterOnScreen:
            return localizedString(QStringLiteral("ONSCREEN"));
        case kCharacterOffScreen:
            return localizedString(QStringLiteral("OFFSCREEN"));
        case kCharacterNonSpeaking:
            return localizedString(QStringLiteral("NONSPEAKING"));
        default:
            return QString();
    }
}

int sortByCharacterNumber(const CharacterInScene& first, const CharacterInScene& second) {
    return compareNamed<Character>(
        first, second, &CharacterInScene::characterUUID,
        [](const Character& a, const Character& b) { return sortByCharacterNumber(a, b); });
}

int sortByCharacterName(const CharacterInScene& first, const CharacterInScene& second) {
    return compareNamed<Character>(
        first, second, &CharacterInScene::characterUUID,
        [](const Character& a, const Character& b) { return sortByCharacterName(a, b); });
}

int sortBySceneSortOrder(const CharacterInScene& first, const CharacterInScene& second) {
    return compareNamed<Scene>(
        first, second, &CharacterInScene::sceneUUID,
        [](const Scene& a, const Scene& b) { return sortBySortOrder(a, b); });
}

void copyFromCharacterInScene(CharacterInScene& target, const CharacterInScene& source) {
    target.setSceneUUID(source.sceneUUID());
    target.setCharacterUUID(source.characterUUID());
    target.setCharacterInSceneType(source.characterInSceneType());
}

void retainCharacterInScenesForSceneUUID(Production& production, RecordList<CharacterInScene>& list,
                                         const QString& sceneUUID) {
    retainRecords(production, list, Query(kCharacterInSceneForScene, {sceneUUID}));
}

void retainNonSpeakingCharacterInScenesForSceneUUID(Production& production,
                                                    RecordList<CharacterInScene>& list,
                                                    const QString& sceneUUID) {
    retainRecords(production, list, Query(kNonSpeakingForScene, {sceneUUID}));
}

void retainCharacterInScenesForCharacterUUID(Production& production,
                                             RecordList<CharacterInScene>& list,
                                             const QString& characterUUID) {
    retainRecords(production, list, Query(kInScenesForCharacter, {characterUUID}));
}

void retainCharacterInScenesForCharacterUUIDForEpisodeUUID(Production& production,
                                                           RecordList<CharacterInScene>& list,
                                                           const QString& characterUUID,
                                                           const QString& episodeUUID) {
    retainRecords(production, list, Query(kForCharacterInEpisode, {characterUUID, episodeUUID}));
}

qint64 totalScenesForCharacterUUID(Production& production, const QString& characterUUID) {
    // A failed count reads as 0 here and can't be told from a character without scenes;
    // totalScenesForCharacters does keep the two apart.
    return integerForQuery(production, kCharacterInSceneScenesOfCharacter, {characterUUID})
        .value_or(0);
}

std::optional<QHash<QString, qint64>> totalScenesForCharacters(Production& production) {
    // A reference into the production's memo, so the assignments below change what the next call
    // sees.
    ScenesOfEveryCharacterMemo& memo = production.memo<ScenesOfEveryCharacterMemo>();
    // Read before the query. Only these two tables matter, as the grouped query reads no others.
    const FileWriteStamp now =
        fileWriteStamp(production, {CharacterInScene::tableDef().name, Scene::tableDef().name});
    // Equal stamps mean neither table was written since the counts were read, so the grouped read
    // is skipped.
    if (now == memo.stamp) {
        return memo.counts;
    }
    QHash<QString, qint64> counts;
    Statement statement;
    if (!statement.prepare(production.database(), kScenesOfEveryCharacter.sql())) {
        return std::nullopt;
    }
    int result;
    while ((result = statement.step()) == SQLITE_ROW) {
        counts.insert(statement.columnText(0), statement.columnInteger(1));
    }
    // The loop ends on any result but a row, so an error midway looks like the end until it is
    // checked here. The partial counts are dropped and the memo is emptied, which makes a failure
    // an absent answer instead of counts that are too low.
    if (result != SQLITE_DONE) {
        memo = ScenesOfEveryCharacterMemo();
        return std::nullopt;
    }
    memo = ScenesOfEveryCharacterMemo{now, counts};
    return counts;
}

bool removeCharacterFromStripsForDeletedCharacterInScene(Production& production,
                                                         const CharacterInScene& link,
                                                         UnitOfWork& work) {
    // Another link still puts the character in this scene, so the strips stay as they are; having
    // nothing to do counts as success.
    if (characterStaysInScene(production, link)) {
        return true;
    }
    RetainedRecords<StripScene> stripScenes(production);
    retainStripScenesForSceneUUID(production, stripScenes.list(), link.sceneUUID());
    if (stripScenes.empty()) {
        return true;
    }
    // One transaction spans every strip of the scene, so the character doesn't go from some strips
    // and stay on others when a later write fails.
    Transaction transaction(production.database());
    // Collected during the loop and announced only once the transaction has committed, so a failed
    // run announces nothing.
    QStringList changedStrips;
    for (const auto& stripScene : stripScenes) {
        // A strip that carries another scene with the character keeps it: that scene still
        // needs the character on the strip. A count that fails keeps the row too.
        const std::optional<qint64> elsewhere =
            integerForQuery(production, kCharacterInOtherScenesOfStrip,
                            {stripScene->stripUUID(), link.sceneUUID(), link.characterUUID()});
        // For a strip with scenes 4 and 7 that both have the character, losing the link to scene 4
        // counts at least 1 through scene 7 and skips the strip; a strip with scene 4 alone counts
        // 0 and goes on to the removal.
        if (!elsewhere || *elsewhere > 0) {
            continue;
        }
        if (!deleteCharacterUUIDFromStrip(production, link.characterUUID(),
                                          stripScene->stripUUID())) {
            return false;
        }
        changedStrips.append(stripScene->stripUUID());
    }
    if (!transaction.commit()) {
        return false;
    }
    for (const QString& stripUUID : changedStrips) {
        // The inner commit doesn't end the caller's unit, so the signal is queued on the unit and
        // waits for that commit too.
        work.emitAfterCommit(&CastChanges::stripCharactersChanged, stripUUID);
    }
    return true;
}

bool deleteCharacterInScene(Production& production, const CharacterInScenePtr& link) {
    // The outcome is kept before the release, which runs whether or not the delete was written.
    const bool written = link->deleteFromDatabaseWithGroupUUID(QString());
    releaseRecords(production, RecordList<CharacterInScene>{link}, true);
    return written;
}

}  // namespace kestrin
