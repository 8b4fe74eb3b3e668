#include "kestrin/strips/strip_scene_repository.h"

#include "kestrin/core/row_retain.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_key.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/strips/scene_ordering.h"
#include "kestrin/strips/strip_script_part_repository.h"

#include <QSet>

namespace kestrin {

namespace {

const FinderText kStripScenesForScene(
    "SELECT StripSceneUUID FROM tblStripScene WHERE SceneUUID = ? AND DeletedFlag = 0");
const FinderText kStripScenesForStrip(
    "SELECT StripSceneUUID FROM tblStripScene WHERE StripUUID = ? AND DeletedFlag = 0");
const FinderText kStripScenesForSceneForDepartment(
    "SELECT tblStripScene.StripSceneUUID FROM tblStripScene INNER JOIN tblStrip ON "
    "tblStripScene.StripUUID = tblStrip.StripUUID WHERE tblStripScene.SceneUUID = ? AND "
    "tblStrip.DepartmentUUID = ? AND tblStrip.DeletedFlag = 0 AND tblStripScene.DeletedFlag = 0");
// The live strips of a department, then every live strip scene row in the file's order, joined
// in memory by the strip's key as stored: joined and sorted by SQLite they took twice as long.
const FinderText kLiveStripsOfDepartment(
    "SELECT StripUUID FROM tblStrip WHERE DepartmentUUID = ? AND DeletedFlag = 0 AND StripUUID IS "
    "NOT NULL");
// The main strips (of no department), most of the file's, in the table's order: through the
// department's index each would be fetched from the table.
const FinderText kLiveMainStrips(
    "SELECT StripUUID FROM tblStrip NOT INDEXED WHERE DepartmentUUID = '' AND DeletedFlag = 0 AND "
    "StripUUID IS NOT NULL");
const FinderText kLiveStripScenesInFileOrder(
    "SELECT SceneUUID, StripUUID FROM tblStripScene WHERE DeletedFlag = 0 AND StripUUID IS NOT "
    "NULL ORDER BY rowid");
const FinderText kStripScenesOfStripsOfDay(
    "SELECT tblStripScene.StripSceneUUID FROM tblStripBoardDayStrip INNER JOIN tblStripScene ON "
    "tblStripScene.StripUUID = tblStripBoardDayStrip.StripUUID WHERE "
    "tblStripBoardDayStrip.StripBoardDayUUID = ? AND tblStripBoardDayStrip.DeletedFlag = 0 AND "
    "tblStripScene.DeletedFlag = 0 ORDER BY tblStripScene.rowid");
const FinderText kStripScenesOfNamedStrips(
    "SELECT StripSceneUUID FROM tblStripScene WHERE StripUUID IN (SELECT value FROM json_each(?)) "
    "AND DeletedFlag = 0 ORDER BY rowid");
const FinderText kDeletedStripScenesForStrip(
    "SELECT StripSceneUUID FROM tblStripScene WHERE StripUUID = ? AND DeletedFlag = 1");
const FinderText kMaxStripSortOrderForScene(
    "SELECT Max(SceneSortOrder) FROM tblStripScene WHERE SceneUUID = ? AND "
    "tblStripScene.DeletedFlag = 0");
const FinderText kTotalStripsForScene(
    "SELECT COUNT(StripSceneUUID) FROM tblStripScene INNER JOIN tblStrip ON "
    "tblStripScene.StripUUID = tblStrip.StripUUID WHERE tblStripScene.SceneUUID = ? AND "
    "tblStrip.DepartmentUUID = '' AND tblStripScene.DeletedFlag = 0");

}  // namespace

void retainStripScenesForSceneUUID(Production& production, RecordList<StripScene>& list,
                                   const QString& sceneUUID) {
    retainRecords(production, list, Query(kStripScenesForScene, {sceneUUID}));
}

void retainStripScenesForStripUUID(Production& production, RecordList<StripScene>& list,
                                   const QString& stripUUID) {
    retainRecords(production, list, Query(kStripScenesForStrip, {stripUUID}));
}

void retainStripScenesForStripUUIDs(Production& production, RecordList<StripScene>& list,
                                    const QStringList& stripUUIDs) {
    if (stripUUIDs.isEmpty()) {
        return;
    }
    retainRecordsFromRows(production, list, kStripScenesOfNamedStrips,
                          {repository_detail::jsonArrayOfTexts(stripUUIDs)});
}

namespace {

const FinderText kStripSceneCountsOfNamedStrips(
    "SELECT StripUUID, COUNT(*) FROM tblStripScene WHERE DeletedFlag = 0 AND StripUUID IN (SELECT "
    "value FROM json_each(?)) GROUP BY StripUUID");

}  // namespace

std::optional<QHash<QString, qint64>> stripSceneCountsForStripUUIDs(Production& production,
                                                                    const QStringList& stripUUIDs) {
    QHash<QString, qint64> counts;
    if (!forEachRowOfQuery(production, kStripSceneCountsOfNamedStrips,
                           {repository_detail::jsonArrayOfTexts(stripUUIDs)},
                           [&counts](const Statement& row) {
                               counts.insert(row.columnText(0), row.columnInteger(1));
                           })) {
        return std::nullopt;
    }
    return counts;
}

namespace {

// The scene of the first link of each strip of the links, given in the order they were made.
QHash<QString, ScenePtr> firstScenesOfLinks(Production& production,
                                            const RecordList<StripScene>& links) {
    // Held while the links look them up.
    RetainedRecords<Scene> scenes(production);
    retainRecordsForKeys(production, scenes.list(), distinctKeysOf(links, &StripScene::sceneUUID));
    QHash<QString, ScenePtr> first;
    QSet<QString> linked;
    for (const auto& link : links) {
        if (linked.contains(link->stripUUID())) {
            continue;
        }
        linked.insert(link->stripUUID());
        if (ScenePtr scene = getRecordForUUID<Scene>(production, link->sceneUUID())) {
            first.insert(link->stripUUID(), std::move(scene));
        }
    }
    return first;
}

}  // namespace

QHash<QString, ScenePtr> firstScenesOfStripsForStripBoardDayUUID(Production& production,
                                                                 const QString& stripBoardDayUUID) {
    RetainedRecords<StripScene> links(production);
    retainRecords(production, links.list(), Query(kStripScenesOfStripsOfDay, {stripBoardDayUUID}));
    return firstScenesOfLinks(production, links.list());
}

QHash<QString, ScenePtr> firstScenesOfStripUUIDs(Production& production,
                                                 const QStringList& stripUUIDs) {
    if (stripUUIDs.isEmpty()) {
        return {};
    }
    RetainedRecords<StripScene> links(production);
    retainStripScenesForStripUUIDs(production, links.list(), stripUUIDs);
    return firstScenesOfLinks(production, links.list());
}

void retainStripScenesForSceneUUIDForDepartmentUUID(Production& production,
                                                    RecordList<StripScene>& list,
                                                    const QString& sceneUUID,
                                                    const QString& departmentUUID) {
    retainRecords(production, list,
                  Query(kStripScenesForSceneForDepartment, {sceneUUID, departmentUUID}));
}

QHash<QString, QStringList> stripUUIDsOfScenesForDepartmentUUID(Production& production,
                                                                const QString& departmentUUID) {
    QHash<QString, QStringList> strips;
    StoredKeyBytes keyBytes;
    QHash<StoredKey, QString> textOfStrip;  // the department's strips, one text each
    const auto failed = [&] {
        logSqliteError(production.database());
        return QHash<QString, QStringList>();
    };
    const bool main = departmentUUID.isEmpty();
    if (!forEachRowOfQuery(
            production, main ? kLiveMainStrips : kLiveStripsOfDepartment,
            main ? QVariantList() : QVariantList{departmentUUID}, [&](const Statement& row) {
                textOfStrip.insert(keyBytes.keep(row.columnUtf8(0)), row.columnText(0));
            })) {
        return failed();
    }
    if (textOfStrip.isEmpty()) {
        return strips;
    }
    if (!forEachRowOfQuery(production, kLiveStripScenesInFileOrder, {}, [&](const Statement& row) {
            const auto strip = textOfStrip.constFind(StoredKey::viewOf(row.columnUtf8(1)));
            if (strip != textOfStrip.cend()) {
                strips[row.columnText(0)].append(*strip);
            }
        })) {
        return failed();
    }
    return strips;
}

void retainStripScenesWithoutScriptPartsForSceneUUID(Production& production,
                                                     RecordList<StripScene>& list,
                                                     const QString& sceneUUID) {
    RetainedRecords<StripScene> links(production);
    retainStripScenesForSceneUUID(production, links.list(), sceneUUID);
    RecordList<StripScene> kept;
    for (const auto& link : links) {
        if (!anyStripScriptPartsForStripUUID(production, link->stripUUID()) &&
            !listContainsUUID(list, link->key())) {
            kept.push_back(link);
        }
    }
    // The kept links carry the use counted above into the caller's list.
    for (const auto& link : kept) {
        link->setUserCount(link->userCount() + 1);
        list.push_back(link);
    }
}

void retainDeletedStripScenesForStripUUID(Production& production, RecordList<StripScene>& list,
                                          const QString& stripUUID) {
    retainDeletedRecords(production, list, Query(kDeletedStripScenesForStrip, {stripUUID}));
}

qint64 maxStripSortOrderForSceneUUID(Production& production, const QString& sceneUUID) {
    return integerForQuery(production, kMaxStripSortOrderForScene, {sceneUUID}).value_or(0);
}

qint64 totalStripsForSceneUUID(Production& production, const QString& sceneUUID) {
    return integerForQuery(production, kTotalStripsForScene, {sceneUUID}).value_or(0);
}

bool copyFromStripScene(StripScene& receiver, const StripScene& source) {
    receiver.setStripUUID(source.stripUUID());
    receiver.setSceneUUID(source.sceneUUID());
    receiver.setSceneSortOrder(source.sceneSortOrder());
    return true;
}

int sortBySceneSortOrder(const StripScene& receiver, const StripScene& other) {
    return receiver.sceneSortOrder() < other.sceneSortOrder() ? -1 : 1;
}

int sortByActualSceneSortOrder(Production& production, const StripScene& receiver,
                               const StripScene& other) {
    const auto first = getRecordForUUID<Scene>(production, receiver.sceneUUID());
    const auto second = getRecordForUUID<Scene>(production, other.sceneUUID());
    if (!first || !second) {
        return first ? 1 : (second ? -1 : 0);
    }
    return sortBySortOrder(*first, *second);
}

RecordList<Scene> scenesForStripUUID(Production& production, const QString& stripUUID) {
    RetainedRecords<StripScene> links(production);
    retainStripScenesForStripUUID(production, links.list(), stripUUID);
    RecordList<Scene> scenes;
    for (const auto& link : links) {
        ScenePtr scene = getRecordForUUID<Scene>(production, link->sceneUUID());
        if (scene && scene->deletedFlag() == 0) {
            scenes.push_back(std::move(scene));
        }
    }
    sortWithComparison(scenes, &sortBySortOrder);
    return scenes;
}

}  // namespace kestrin
